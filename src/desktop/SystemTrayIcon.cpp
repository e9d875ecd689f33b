#include "SystemTrayIcon.h"

#include "lookup/MainWindow.h"
#include "platform/TrayHost.h"

#include <QMenu>
#include <QSystemTrayIcon>

SystemTrayIcon::SystemTrayIcon(MainWindow &window, TrayHost &host) : m_window(window), m_host(host)
{
    m_hostAppeared = QObject::connect(&host, &TrayHost::appeared, &window, [this] { trayAppeared(); });
}

SystemTrayIcon::~SystemTrayIcon()
{
    QObject::disconnect(m_hostAppeared);
}

void SystemTrayIcon::show(const QString &toolTip)
{
    m_toolTip = toolTip;
    m_wanted = true;
    // Qt's tray is not touched before there is a tray: Qt would settle for
    // good on having none (see SessionTrayHost).
    if (m_host.isAvailable())
        showIcon();
}

void SystemTrayIcon::hide()
{
    m_wanted = false;
    if (m_icon)
        m_icon->hide();
}

bool SystemTrayIcon::isAvailable() const
{
    return m_host.isAvailable();
}

void SystemTrayIcon::trayAppeared()
{
    if (m_wanted)
        showIcon();
    m_window.trayAppeared();
}

void SystemTrayIcon::showIcon()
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
    m_icon->setToolTip(m_toolTip);
    m_icon->show();
}
