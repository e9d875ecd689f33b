#pragma once

#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

struct xcb_connection_t;

// Reads the PRIMARY selection without waiting for its owner: the request
// goes out on a connection of its own, the owner's answer comes back as an
// event, and an owner that does not answer in time (a stopped program) is
// given up on while the window goes on.
class X11SelectionReader
{
public:
    // The text, empty when nothing is selected or it is not text; nothing
    // when the owner did not answer in time.
    using Done = std::function<void(std::optional<QString>)>;

    static constexpr int answerTimeoutMs = 300;

    X11SelectionReader();
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader &) = delete;
    X11SelectionReader &operator=(const X11SelectionReader &) = delete;

    // Calls `done` once, later, on this thread. A read still waiting is
    // given up on.
    void read(Done done);

private:
    void readEvents();
    QString takeText();
    void finish(std::optional<QString> text);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_window = 0;
    quint32 m_utf8String = 0;
    quint32 m_incremental = 0;
    quint32 m_property = 0;
    std::unique_ptr<QSocketNotifier> m_events;
    QTimer m_timeout;
    Done m_done;
};
