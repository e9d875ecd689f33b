/*
 * Builds on QtDesktopSession with the X connection. Selection reads go to an X11SelectionReader
 * made on first use. The three volume keys become XF86 audio keysyms handed to the key injector.
 * Activation adds a _NET_ACTIVE_WINDOW request to Qt's own activation when the window manager
 * lists that atom in _NET_SUPPORTED. Atoms are interned on each use, one round trip apiece.
 */
#include "X11DesktopSession.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <X11/XF86keysym.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

template<typename T>
using XcbReply = std::unique_ptr<T, decltype(&free)>;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, strlen(name), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// _NET_ACTIVE_WINDOW's source indication: a pager acts on the user's
// direct request, which focus-stealing prevention lets through.
constexpr quint32 sourceIsPager = 2;

} // namespace

X11DesktopSession::X11DesktopSession(const X11Connection &x11)
    : m_x11(x11)
    , m_injector(x11)
{
}

void X11DesktopSession::readSelectedText(SelectedText done)
{
    // Made lazily, so a session that never reads the selection never creates the reader.
    if (!m_selection)
        m_selection = std::make_unique<X11SelectionReader>();
    m_selection->read(std::move(done));
}

void X11DesktopSession::sendVolumeKey(GlobalKey key)
{
    switch (key) {
    case GlobalKey::VolumeUp:
        m_injector.tapWhenKeyboardIdle(XF86XK_AudioRaiseVolume);
        break;
    case GlobalKey::VolumeDown:
        m_injector.tapWhenKeyboardIdle(XF86XK_AudioLowerVolume);
        break;
    case GlobalKey::Mute:
        m_injector.tapWhenKeyboardIdle(XF86XK_AudioMute);
        break;
    // Capture and Shutdown send nothing here.
    case GlobalKey::Capture:
    case GlobalKey::Shutdown:
        break;
    }
}

void X11DesktopSession::activateWindow(QWidget *window)
{
    QtDesktopSession::activateWindow(window);
    // Qt's raise comes first. The window manager is asked as well only when it advertises the
    // request, and only for a real window.
    if (window && windowManagerActivatesWindows())
        askWindowManagerToActivate(static_cast<quint32>(window->winId()));
}

bool X11DesktopSession::windowManagerActivatesWindows() const
{
    const xcb_atom_t supported = atomNamed(m_x11.connection, "_NET_SUPPORTED");
    const xcb_atom_t activeWindow = atomNamed(m_x11.connection, "_NET_ACTIVE_WINDOW");
    // Reads up to 4096 32-bit units of the root window's _NET_SUPPORTED list: the atoms the window
    // manager declares it handles.
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_x11.connection,
                               xcb_get_property(m_x11.connection, false, m_x11.rootWindow, supported, XCB_ATOM_ATOM, 0,
                                                4096),
                               nullptr),
        &free);
    // No list, or one whose items are not 32-bit, counts as no support.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so a 40-byte list holds 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, activeWindow) != atoms + count;
}

void X11DesktopSession::askWindowManagerToActivate(quint32 window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atomNamed(m_x11.connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = sourceIsPager;
    // No user timestamp is given; XCB_CURRENT_TIME is sent in its place.
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root window with the substructure masks that the window manager listens on; the
    // event's window field names the window to activate.
    xcb_send_event(m_x11.connection, false, m_x11.rootWindow,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // Flushed so the request leaves now, rather than waiting for the next one.
    xcb_flush(m_x11.connection);
}
