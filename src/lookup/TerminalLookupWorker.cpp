#include "TerminalLookupWorker.h"

#include "TerminalLookup.h"
#include "store/DictionaryDatabase.h"

#include <QThread>

// The thread and what only it touches: the connection it opened.
class TerminalLookupWorker::Thread : public QThread
{
public:
    explicit Thread(const DictionaryDatabase *resident) : m_resident(resident)
    {
        m_inside.moveToThread(this);
        start();
    }

    ~Thread() override
    {
        quit();
        wait();
    }

    QObject *inside() { return &m_inside; }

    Reply reply(const QStringList &arguments)
    {
        // Another file is not opened here: a path from the command line could
        // name a pipe or a slow disk. The connection is cut without a reply,
        // and mirsel-ara works that answer out itself.
        struct NotServed
        {
        };
        const QString ownDatabase = m_resident ? m_resident->path() : QString();
        const auto databaseAt = [&](const QString &path) -> DictionaryDatabase & {
            if (!m_resident || path != ownDatabase)
                throw NotServed();
            if (!m_database)
                m_database = m_resident->openAgain();
            return *m_database;
        };
        try {
            return TerminalWire::reply(TerminalLookup::answer(arguments, ownDatabase, databaseAt));
        } catch (const NotServed &) {
            return std::nullopt;
        }
    }

protected:
    void run() override
    {
        exec();
        m_database.reset(); // closed on the thread that used it
    }

private:
    const DictionaryDatabase *m_resident;
    std::unique_ptr<DictionaryDatabase> m_database;
    QObject m_inside;
};

TerminalLookupWorker::TerminalLookupWorker(const DictionaryDatabase *resident, QObject *parent)
    : QObject(parent), m_thread(std::make_unique<Thread>(resident))
{
}

TerminalLookupWorker::~TerminalLookupWorker() = default;

void TerminalLookupWorker::answer(const QStringList &arguments, QObject *context, std::function<void(Reply)> done)
{
    Thread *thread = m_thread.get();
    QMetaObject::invokeMethod(thread->inside(), [thread, arguments, context, done = std::move(done)] {
        Reply reply = thread->reply(arguments);
        QMetaObject::invokeMethod(context, [done, reply = std::move(reply)] { done(reply); });
    });
}
