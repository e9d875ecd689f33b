/*
 * Holds the program's preferences for the run and moves them between storage and the settings
 * dialog through the settings table, whose entries give each key and default value.
 * readProgramSettings fills the global programSettings, the dialog edits it, and
 * saveProgramSettings writes all seven fields back in one call. changedPreferences compares a
 * snapshot taken before the edit with the result, so the window redoes only what changed. The last
 * dictionary and the window position are read and written on their own.
 */
#include "ProgramSettings.h"

#include "SettingsStore.h"

#include <QGuiApplication>
#include <QPalette>

Preferences programSettings;

const std::array<const char *, FontSizeCount> FontSizeNames{"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"};
const std::array<const char *, BackgroundCount> BackgroundNames{"Beyaz", "Mor", "Turkuaz", "Yeşil", "Sarı", "Zemin Rengi"};

namespace {

int intSetting(const Setting &setting)
{
    // QVariant::toInt gives 0 for a value it cannot convert.
    return readSetting(setting).toInt();
}

std::optional<double> twipsSetting(const Setting &setting)
{
    const QVariant twips = readSetting(setting);
    // Only an invalid variant gives nothing; any valid one becomes a double, 0 if it does not
    // convert.
    return twips.isValid() ? std::optional<double>(twips.toDouble()) : std::nullopt;
}

QPair<QString, QString> stored(const Setting &setting, const QVariant &value)
{
    // settingText turns the value into the text stored for that setting.
    return {setting.key, settingText(setting, value)};
}

} // namespace

Preferences defaultPreferences()
{
    // The values are given in the order of Preferences' fields, and the two indexes narrow to
    // qint16 as in the struct.
    return {Settings::startWithSession.defaultValue.toInt(), Settings::runInBackground.defaultValue.toInt(),
            Settings::keepRecentSearches.defaultValue.toInt(), Settings::hotkey.defaultValue.toInt(),
            Settings::fontName.defaultValue.toString(),        qint16(Settings::fontSize.defaultValue.toInt()),
            qint16(Settings::background.defaultValue.toInt())};
}

void readProgramSettings()
{
    programSettings.startWithSession = intSetting(Settings::startWithSession);
    programSettings.runInBackground = intSetting(Settings::runInBackground);
    programSettings.keepRecentSearches = intSetting(Settings::keepRecentSearches);
    // No key yet: the first run, and the hotkey stays as it is.
    if (isSettingStored(Settings::hotkey))
        programSettings.hotkey = intSetting(Settings::hotkey);
    programSettings.fontName = readSetting(Settings::fontName).toString();
    programSettings.fontSize = qint16(intSetting(Settings::fontSize));
    programSettings.background = qint16(intSetting(Settings::background));
}

void saveProgramSettings()
{
    const Preferences &p = programSettings;
    // All seven keys are written in one call, in Preferences' field order.
    saveSettings(SettingsApplication, Settings::section,
                 {stored(Settings::startWithSession, p.startWithSession),
                  stored(Settings::runInBackground, p.runInBackground),
                  stored(Settings::keepRecentSearches, p.keepRecentSearches), stored(Settings::hotkey, p.hotkey),
                  stored(Settings::fontName, p.fontName), stored(Settings::fontSize, p.fontSize),
                  stored(Settings::background, p.background)});
}

PreferenceChanges changedPreferences(const Preferences &before, const Preferences &after)
{
    PreferenceChanges changes;
    // Each field sets only its own flag: changing just the size gives FontSize (0x20), which
    // meaningStyle also contains.
    changes.setFlag(PreferenceChange::StartWithSession, before.startWithSession != after.startWithSession);
    changes.setFlag(PreferenceChange::RunInBackground, before.runInBackground != after.runInBackground);
    changes.setFlag(PreferenceChange::KeepRecentSearches, before.keepRecentSearches != after.keepRecentSearches);
    changes.setFlag(PreferenceChange::Hotkey, before.hotkey != after.hotkey);
    changes.setFlag(PreferenceChange::FontName, before.fontName != after.fontName);
    changes.setFlag(PreferenceChange::FontSize, before.fontSize != after.fontSize);
    changes.setFlag(PreferenceChange::Background, before.background != after.background);
    return changes;
}

QColor backgroundColour(int index)
{
    switch (index) {
    case 1: return QColor(255, 0, 255);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(255, 255, 0);
    case 5:
        // Follows the desktop's theme; a terminal program has none.
        return qGuiApp ? QGuiApplication::palette().color(QPalette::Button) : QColor(239, 239, 239);
    default: return QColor(255, 255, 255);
    }
}

int readLastDictionary()
{
    return intSetting(Settings::lastDictionary);
}

void saveLastDictionary(int dictionary)
{
    // This is written at once, apart from saveProgramSettings.
    saveSetting(Settings::lastDictionary, dictionary);
}

std::optional<double> readTopMargin()
{
    return twipsSetting(Settings::topMargin);
}

std::optional<double> readLeftMargin()
{
    return twipsSetting(Settings::leftMargin);
}

void saveWindowPosition(double leftTwips, double topTwips)
{
    saveSettings(SettingsApplication, Settings::section,
                 {stored(Settings::leftMargin, leftTwips), stored(Settings::topMargin, topTwips)});
}
