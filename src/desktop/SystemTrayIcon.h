#pragma once

#include "lookup/TrayIcon.h"

#include <QPointer>

class MainWindow;
class QSystemTrayIcon;

// The lookup window's icon in the system tray, made on its first showing.
// The right button opens the window's tray menu through the tray itself,
// with "Göster" as its default entry; a click shows the window.
class SystemTrayIcon : public TrayIcon
{
public:
    explicit SystemTrayIcon(MainWindow &window) : m_window(window) {}

    void show(const QString &toolTip) override;
    void hide() override;
    bool isAvailable() const override;

private:
    MainWindow &m_window;
    QPointer<QSystemTrayIcon> m_icon; // a child of the window
};
