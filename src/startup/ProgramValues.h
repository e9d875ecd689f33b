#pragma once

#include "settings/ProgramSettings.h" // SettingsApplication, FontSizes, backgroundColour

#include <QColor>
#include <QString>
#include <memory>

class DictionaryDatabase;

// "Pev Yazılım - Mirsel 2.18": text 10, a blank, major "." minor revision.
// Window caption, tray tooltip and the single-instance key.
QString ProgramTitle();
QString programTitleFor(int major, int minor, int revision);

// The title of message boxes that are given none.
QString ApplicationTitle();

// Labels of the lookup window that have the keyboard focus.
inline const QColor FocusLabelColour(160, 40, 140);

// The dictionary opened at start-up, for the whole run; null when the open
// failed (every search then reports its own error).
DictionaryDatabase *dictionaryDatabase();
void setDictionaryDatabase(std::unique_ptr<DictionaryDatabase> database);
