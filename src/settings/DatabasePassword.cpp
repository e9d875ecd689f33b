/*
 * Returns the stored database password, read through the settings table's entry.
 */
#include "DatabasePassword.h"

#include "SettingsTable.h"

QString databasePassword()
{
    return readSetting(Settings::databasePassword).toString();
}
