#include "SettingsWriter.h"

#include "settings/SettingsStore.h"

#include <exception>

SettingsWriter::SettingsWriter(QString uygulama) : m_uygulama(std::move(uygulama))
{
    m_sıra.setMaxThreadCount(1);
}

SettingsWriter::~SettingsWriter()
{
    bekle();
}

void SettingsWriter::sakla(const QString &bölüm, const QList<QPair<QString, QString>> &çiftler)
{
    m_sıra.start([uygulama = m_uygulama, bölüm, çiftler] {
        try {
            SaveSettings(uygulama, bölüm, çiftler);
        } catch (const std::exception &) {
            // The recent searches are a convenience: a write that fails is skipped without a word.
        }
    });
}

void SettingsWriter::bekle()
{
    m_sıra.waitForDone();
}
