/*
 * Picks at run time which implementation of global keys, tray host and desktop session the program
 * gets. A connection to an X server comes first. Otherwise a Wayland platform plugin gets the
 * portal keys, but only when the portal on the session bus offers global shortcuts, and the
 * Wayland session. Anything else falls back to keys that grab nothing and to what Qt alone can do.
 */
#include "DesktopSession.h"
#include "GlobalKeys.h"
#include "PortalGlobalKeys.h"
#include "QtDesktopSession.h"
#include "SessionTrayHost.h"
#include "UnavailableGlobalKeys.h"
#include "WaylandDesktopSession.h"
#include "X11Connection.h"
#include "X11DesktopSession.h"
#include "X11GlobalKeys.h"

#include <QGuiApplication>

namespace {

// Qt's Wayland platform plugins all carry this prefix, for example "wayland" or "wayland-egl".
bool isWaylandSession()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

std::unique_ptr<GlobalKeys> createGlobalKeys(QObject *parent)
{
    if (const auto x11 = X11Connection::ofApplication())
        return std::make_unique<X11GlobalKeys>(*x11, parent);
    // isOffered blocks for up to two seconds waiting on the portal's answer.
    if (isWaylandSession() && PortalGlobalKeys::isOffered(QDBusConnection::sessionBus()))
        return std::make_unique<PortalGlobalKeys>(QDBusConnection::sessionBus(), parent);
    return std::make_unique<UnavailableGlobalKeys>(parent);
}

std::unique_ptr<TrayHost> createTrayHost(QObject *parent)
{
    // The X11 connection is passed as it is, including when there is none.
    return std::make_unique<SessionTrayHost>(QDBusConnection::sessionBus(), X11Connection::ofApplication(), parent);
}

std::unique_ptr<DesktopSession> createDesktopSession()
{
    if (const auto x11 = X11Connection::ofApplication())
        return std::make_unique<X11DesktopSession>(*x11);
    if (isWaylandSession())
        return std::make_unique<WaylandDesktopSession>();
    return std::make_unique<QtDesktopSession>();
}
