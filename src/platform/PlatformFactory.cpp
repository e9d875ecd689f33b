#include "DesktopSession.h"
#include "GlobalKeys.h"
#include "QtDesktopSession.h"
#include "UnavailableGlobalKeys.h"
#include "X11Connection.h"
#include "X11DesktopSession.h"
#include "X11GlobalKeys.h"

std::unique_ptr<GlobalKeys> createGlobalKeys(QObject *parent)
{
    if (const auto x11 = X11Connection::ofApplication())
        return std::make_unique<X11GlobalKeys>(*x11, parent);
    return std::make_unique<UnavailableGlobalKeys>(parent);
}

std::unique_ptr<DesktopSession> createDesktopSession()
{
    if (const auto x11 = X11Connection::ofApplication())
        return std::make_unique<X11DesktopSession>(*x11);
    return std::make_unique<QtDesktopSession>();
}
