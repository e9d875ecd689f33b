/*
 * Copies Qt's own X connection and display, together with the default root window. Empty when
 * there is no application or Qt has no X interface.
 */
#include "X11Connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

std::optional<X11Connection> X11Connection::ofApplication()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !x11->display())
        return std::nullopt;
    return X11Connection{x11->connection(), x11->display(),
                         static_cast<quint32>(DefaultRootWindow(x11->display()))};
}
