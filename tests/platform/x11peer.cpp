// A second X client for the tests: grabs the keys named on its command
// line before the program under test can, reports what reaches it, and
// reports the _NET_ACTIVE_WINDOW requests a window manager would get.
//
//   x11peer ctrl+F1 any+XF86AudioMute ...
//
// Prints "held ctrl+F1" for a grab another client has, then "ready", then
// "pressed KEYSYM" per key press and "activate WINDOW source N" per request.

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The X protocol error code BadAccess, which a grab request gets when another client already holds
// the same key and modifiers.
constexpr uint8_t badAccess = 10;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the atom is created if it is missing; on failure XCB_ATOM_NONE is
    // returned.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

bool grab(xcb_connection_t *connection, xcb_window_t root, xcb_key_symbols_t *symbols, const std::string &combination)
{
    const size_t plus = combination.find('+');
    if (plus == std::string::npos)
        return false;
    const std::string modifier = combination.substr(0, plus);
    // "ctrl" selects the Control mask and any other prefix selects AnyModifier; for example,
    // "any+XF86AudioMute" grabs the key under every modifier state.
    const uint16_t modifiers = modifier == "ctrl" ? uint16_t(XCB_MOD_MASK_CONTROL) : uint16_t(XCB_MOD_MASK_ANY);
    const KeySym keysym = XStringToKeysym(combination.substr(plus + 1).c_str());
    // The keycode list ends at a 0 entry; a keysym with no key gives null or an empty list, and
    // then grab returns false.
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
    bool grabbed = codes && *codes != XCB_NO_SYMBOL;
    for (const xcb_keycode_t *code = codes; code && *code != XCB_NO_SYMBOL; ++code) {
        // Each grab is checked one by one, so a BadAccess is reported against the combination it
        // belongs to.
        xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_grab_key_checked(connection, 0, root, modifiers, *code, XCB_GRAB_MODE_ASYNC,
                                             XCB_GRAB_MODE_ASYNC));
        if (error && error->error_code == badAccess)
            std::printf("held %s\n", combination.c_str());
        // grabbed stays true only if there was at least one code and none of its grabs failed.
        grabbed = grabbed && !error;
        free(error);
    }
    free(codes);
    return grabbed;
}

} // namespace

int main(int argc, char **argv)
{
    // Line buffering sends each line through the pipe as it is printed, so the test sees "ready"
    // at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x11peer: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);

    for (int i = 1; i < argc; ++i) {
        if (!grab(connection, root, symbols, argv[i]))
            std::fprintf(stderr, "x11peer: could not grab %s\n", argv[i]);
    }
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure-notify on the root window is what lets this client receive the
    // _NET_ACTIVE_WINDOW client messages that applications send to the root.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    const xcb_atom_t activeWindow = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    xcb_flush(connection);
    // Printed only after the flush, so every grab is in place when the test reads "ready".
    std::printf("ready\n");

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // The high bit marks events delivered by SendEvent; masking it lets sent client messages
        // match the case labels.
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            // Column 0 is the unshifted keysym, so Ctrl+K reports "k".
            const char *name = XKeysymToString(xcb_key_symbols_get_keysym(symbols, press->detail, 0));
            std::printf("pressed %s\n", name ? name : "?");
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == activeWindow)
                std::printf("activate %u source %u\n", message->window, message->data.data32[0]);
            break;
        }
        }
        free(event);
    }
    xcb_key_symbols_free(symbols);
    xcb_disconnect(connection);
    return 0;
}
