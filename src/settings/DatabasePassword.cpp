#include "DatabasePassword.h"

#include "ProgramAyarlari.h"
#include "SettingsStore.h"
#include "store/DatabaseFormat.h"

QString databasePassword()
{
    const QString stored = GetSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::VeritabanıParolası);
    return stored.isEmpty() ? QString::fromLatin1(DatabaseFormat::defaultPassword) : stored;
}
