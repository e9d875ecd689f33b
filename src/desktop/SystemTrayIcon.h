#pragma once

#include "lookup/TrayIcon.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

class MainWindow;
class QSystemTrayIcon;
class TrayHost;

// The lookup window's icon in the system tray, made on its first showing
// once the desktop has a tray, which may be later than asked: a panel may
// start after the program. The right button opens the window's tray menu
// through the tray itself, with "Göster" as its default entry; a click
// shows the window.
class SystemTrayIcon : public TrayIcon
{
public:
    SystemTrayIcon(MainWindow &window, TrayHost &host);
    ~SystemTrayIcon() override;
    SystemTrayIcon(const SystemTrayIcon &) = delete;
    SystemTrayIcon &operator=(const SystemTrayIcon &) = delete;

    void show(const QString &toolTip) override;
    void hide() override;
    bool isAvailable() const override;

private:
    void trayAppeared();
    void showIcon();

    MainWindow &m_window;
    TrayHost &m_host;
    QMetaObject::Connection m_hostAppeared;
    QPointer<QSystemTrayIcon> m_icon; // a child of the window
    QString m_toolTip;
    bool m_wanted = false; // shown, maybe before the tray was there
};
