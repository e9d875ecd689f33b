#include "SettingsWriter.h"

#include "settings/SettingsStore.h"

#include <exception>

SettingsWriter::SettingsWriter(QString uygulama) : m_uygulama(std::move(uygulama))
{
    m_eşitleyici.setMaxThreadCount(1);
}

SettingsWriter::~SettingsWriter()
{
    bekle();
}

void SettingsWriter::sakla(const QString &bölüm, const QList<QPair<QString, QString>> &çiftler)
{
    try {
        ReplaceSettings(m_uygulama, bölüm, çiftler);
    } catch (const std::exception &) {
        // The recent searches are a convenience: a write that fails is skipped without a word.
        return;
    }
    // One sync covers every write before it, so a burst of keystrokes asks for one.
    if (m_eşitlemeBekliyor.exchange(true))
        return;
    m_eşitleyici.start([this] {
        m_eşitlemeBekliyor = false; // a write from now on needs a sync of its own
        SyncSettings(m_uygulama);
    });
}

void SettingsWriter::bekle()
{
    m_eşitleyici.waitForDone();
}
