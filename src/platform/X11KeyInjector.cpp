/*
 * Queues keysyms and taps them through XTest once the keyboard is idle. tapWhenKeyboardIdle
 * appends to the queue and, when no poll runs yet, starts the wait clock and a 15 ms poll. Each
 * poll asks the server for its keymap; with every key up it taps the queued keysyms in order, then
 * clears the queue and stops. After ten seconds of held keys the queue is dropped untapped.
 * Without XTest nothing is ever queued.
 */
#include "X11KeyInjector.h"

#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <memory>

namespace {
constexpr int pollIntervalMs = 15;
// Keys held longer than this are stuck or deliberate: the taps are dropped.
constexpr qint64 giveUpAfterMs = 10'000;
} // namespace

X11KeyInjector::X11KeyInjector(const X11Connection &x11)
    : m_x11(x11)
{
    int eventBase, errorBase, major, minor;
    m_hasXTest = XTestQueryExtension(m_x11.display, &eventBase, &errorBase, &major, &minor);
    m_poll.setInterval(pollIntervalMs);
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { tapPendingIfIdle(); });
}

void X11KeyInjector::tapWhenKeyboardIdle(quint32 keysym)
{
    if (!m_hasXTest)
        return;
    m_pending.append(keysym);
    if (!m_poll.isActive()) {
        m_waiting.start();
        m_poll.start();
    }
}

void X11KeyInjector::tapPendingIfIdle()
{
    if (anyKeyDown()) {
        if (m_waiting.elapsed() < giveUpAfterMs)
            return;
    } else {
        for (quint32 keysym : std::as_const(m_pending))
            tap(keysym);
    }
    // Reached both after tapping and after giving up, so the next request starts a fresh wait with
    // a new clock.
    m_pending.clear();
    m_poll.stop();
}

bool X11KeyInjector::anyKeyDown() const
{
    std::unique_ptr<xcb_query_keymap_reply_t, decltype(&free)> keymap(
        xcb_query_keymap_reply(m_x11.connection, xcb_query_keymap(m_x11.connection), nullptr), &free);
    // A failed keymap request counts as all keys up.
    return keymap && std::any_of(std::begin(keymap->keys), std::end(keymap->keys), [](quint8 bits) { return bits != 0; });
}

void X11KeyInjector::tap(quint32 keysym) const
{
    const KeyCode keycode = XKeysymToKeycode(m_x11.display, keysym);
    if (keycode == 0)
        return;
    XTestFakeKeyEvent(m_x11.display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(m_x11.display, keycode, False, CurrentTime);
    XFlush(m_x11.display);
}
