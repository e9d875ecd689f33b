#include "SettingsWriter.h"

#include "settings/SettingsStore.h"

#include <exception>

SettingsWriter::SettingsWriter(QString application) : m_application(std::move(application))
{
    m_syncPool.setMaxThreadCount(1);
}

SettingsWriter::~SettingsWriter()
{
    wait();
}

void SettingsWriter::store(const QString &section, const QList<QPair<QString, QString>> &pairs)
{
    try {
        replaceSettings(m_application, section, pairs);
    } catch (const std::exception &) {
        // The recent searches are a convenience: a write that fails is skipped without a word.
        return;
    }
    // One sync covers every write before it, so a burst of keystrokes asks for one.
    if (m_syncPending.exchange(true))
        return;
    m_syncPool.start([this] {
        m_syncPending = false; // a write from now on needs a sync of its own
        syncSettings(m_application);
    });
}

void SettingsWriter::wait()
{
    m_syncPool.waitForDone();
}
