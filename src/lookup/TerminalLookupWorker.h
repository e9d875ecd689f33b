#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DictionaryDatabase;

// Works mirsel-ara's answers out on a thread of its own, with its own
// connection to the program's dictionary: many clients at once never hold
// up the window's thread, and the window's connection is never shared.
class TerminalLookupWorker : public QObject
{
    Q_OBJECT

public:
    // The reply to send, or nothing when this program does not serve the request.
    using Reply = std::optional<std::string>;

    // `resident` is the program's open dictionary, or null when it has none;
    // its file is opened again, on the worker thread, at the first request.
    explicit TerminalLookupWorker(const DictionaryDatabase *resident, QObject *parent = nullptr);
    ~TerminalLookupWorker() override;

    // Answers on the worker thread, then calls `done` on `context`'s thread;
    // `context` must outlive the worker.
    void answer(const QStringList &arguments, QObject *context, std::function<void(Reply)> done);

private:
    class Thread;

    std::unique_ptr<Thread> m_thread;
};
