#include "X11SelectionReader.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

template<typename T>
using XcbPointer = std::unique_ptr<T, decltype(&free)>;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    XcbPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Far more than any word looked up; a longer selection is cut here.
constexpr uint32_t longestSelectionWords = 64 * 1024;

} // namespace

// A connection of its own: Qt's connection hands every event to Qt, and
// Qt's own selection read waits for the owner with the event loop stopped.
X11SelectionReader::X11SelectionReader()
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(answerTimeoutMs);
    QObject::connect(&m_timeout, &QTimer::timeout, &m_timeout, [this] { finish(std::nullopt); });

    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(std::exchange(m_connection, nullptr));
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    m_utf8String = atomNamed(m_connection, "UTF8_STRING");
    m_incremental = atomNamed(m_connection, "INCR");
    m_property = atomNamed(m_connection, "MIRSEL_SECIM");
    m_events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    QObject::connect(m_events.get(), &QSocketNotifier::activated, m_events.get(), [this] { readEvents(); });
}

X11SelectionReader::~X11SelectionReader()
{
    m_events.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11SelectionReader::read(Done done)
{
    finish(std::nullopt);
    if (!m_connection) {
        QTimer::singleShot(0, &m_timeout, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    m_done = std::move(done);
    xcb_delete_property(m_connection, m_window, m_property);
    xcb_convert_selection(m_connection, m_window, XCB_ATOM_PRIMARY, m_utf8String, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_timeout.start();
}

void X11SelectionReader::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        const XcbPointer<xcb_generic_event_t> owned(event, &free);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY || !m_done)
            continue;
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        // No owner, or one that cannot give text: nothing is selected.
        finish(notify->property == XCB_ATOM_NONE ? QString() : takeText());
    }
}

// The owner has put the text on our window; the server, not the owner,
// answers this.
QString X11SelectionReader::takeText()
{
    XcbPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, true, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                longestSelectionWords),
                               nullptr),
        &free);
    // A selection sent in pieces is far longer than a word: not looked up.
    if (!reply || reply->type == m_incremental || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

void X11SelectionReader::finish(std::optional<QString> text)
{
    m_timeout.stop();
    if (Done done = std::exchange(m_done, {}))
        done(std::move(text));
}
