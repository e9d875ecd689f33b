#pragma once

#include "SettingsTable.h"

#include <QColor>
#include <QFlags>
#include <QString>
#include <array>
#include <optional>

// The seven preferences the settings dialog edits, held for the whole run.
struct Preferences
{
    int startWithSession = 0;
    int runInBackground = 0;
    int keepRecentSearches = 0;
    int hotkey = 0;
    QString fontName;
    qint16 fontSize = 0;
    qint16 background = 0;
};

extern Preferences programSettings;

// The preferences as the settings table's defaults give them: what the
// settings dialog's "İlk Ayarlar" shows.
Preferences defaultPreferences();

// Values out of range fall back to the key's default, so the indexes below
// are always valid.
void readProgramSettings();
void saveProgramSettings();

// Which preferences a confirmation of the settings dialog changed, so that
// the window redoes only what depends on them.
enum class PreferenceChange {
    StartWithSession = 0x01,
    RunInBackground = 0x02,
    KeepRecentSearches = 0x04,
    Hotkey = 0x08,
    FontName = 0x10,
    FontSize = 0x20,
    Background = 0x40,
};
Q_DECLARE_FLAGS(PreferenceChanges, PreferenceChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(PreferenceChanges)
inline constexpr PreferenceChanges meaningStyle{PreferenceChange::FontName, PreferenceChange::FontSize,
                                                PreferenceChange::Background};
PreferenceChanges changedPreferences(const Preferences &before, const Preferences &after);

// Point sizes by "Yazi Boyutu" and colours by "Zemin Rengi" (index 5 is the
// palette's button face), with the captions of the settings dialog's lists.
inline constexpr std::array<int, FontSizeCount> FontSizes{8, 10, 11, 12, 14};
QColor backgroundColour(int index); // an index outside 0..5 gives index 0's white
extern const std::array<const char *, FontSizeCount> FontSizeNames;
extern const std::array<const char *, BackgroundCount> BackgroundNames;

// The dictionary in use when the main window last closed for good: always a
// valid index of DictionaryCatalogue (0 when absent or not one).
int readLastDictionary();
void saveLastDictionary(int dictionary);

// The main window's distance from the screen's top ("Ust Bosluk") and left
// ("Sol Bosluk") edge in twips, stored as a number in the user's locale.
// Nothing when absent or not a finite number: the window then opens centred.
std::optional<double> readTopMargin();
std::optional<double> readLeftMargin();
// Writes "Sol Bosluk", then "Ust Bosluk".
void saveWindowPosition(double leftTwips, double topTwips);
