#include "SystemTrayIcon.h"

#include "lookup/MainWindow.h"

#include <QMenu>
#include <QSystemTrayIcon>

void SystemTrayIcon::show(const QString &toolTip)
{
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_window.windowIcon(), &m_window);
        m_icon->setContextMenu(m_window.menus().trayMenu);
        MainWindow *window = &m_window;
        // Panels that speak StatusNotifierItem report a click as Trigger and
        // never as a double click; an old X11 tray sends Trigger first.
        QObject::connect(m_icon, &QSystemTrayIcon::activated, window, [window](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                window->showWindow();
        });
    }
    m_icon->setToolTip(toolTip);
    m_icon->show();
}

void SystemTrayIcon::hide()
{
    if (m_icon)
        m_icon->hide();
}

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
