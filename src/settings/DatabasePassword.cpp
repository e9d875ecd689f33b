#include "DatabasePassword.h"

#include "ProgramSettings.h"
#include "SettingsStore.h"
#include "store/DatabaseFormat.h"

QString databasePassword()
{
    const QString stored = GetSetting(SettingsApplication, SettingKey::section, SettingKey::databasePassword);
    return stored.isEmpty() ? QString::fromLatin1(DatabaseFormat::defaultPassword) : stored;
}
