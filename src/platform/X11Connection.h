#pragma once

#include <QtGui/qguiapplication_platform.h>

#include <optional>

// The application's own connection to the X server, shared with Qt.
struct X11Connection
{
    xcb_connection_t *connection = nullptr;
    Display *display = nullptr;
    quint32 rootWindow = 0;

    // Empty unless the application runs on an X server (not under
    // Wayland or the offscreen platform, where Qt has no connection).
    static std::optional<X11Connection> ofApplication();
};
