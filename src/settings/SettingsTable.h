#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// Every setting the program keeps: where it is stored, what it holds, and
// what it reads as when the file has none or one that is not valid. The
// preferences, the settings dialog's "İlk Ayarlar", the window's position
// and the information dialogs' addresses all read their defaults here.

// The settings file, named by application ("Pev Dezidev\Mirsel" is
// $XDG_CONFIG_HOME/Pev Dezidev/Mirsel.conf).
inline const QString SettingsApplication = QStringLiteral("Pev Dezidev\\Mirsel");

// What a setting holds, and so which stored texts are valid.
enum class SettingType {
    Flag,            // 0 or 1, the whole text a number
    HotkeyLetter,    // 0 (none) or the code of a letter A..Z, the whole text a number
    DictionaryIndex, // an index of the dictionary catalogue, the whole text a number
    ListIndex,       // a position in a list of `count` entries, the number the text begins with
    Name,            // any text that is not blank
    Password,        // any text that is not empty
    Address,         // a text without the blanks around it, not empty; its reader checks its form
    Twips,           // a finite number in the user's locale; no default
};

// The lengths of the settings dialog's lists that "Yazi Boyutu" and
// "Zemin Rengi" point into.
inline constexpr int FontSizeCount = 5;
inline constexpr int BackgroundCount = 6;

struct Setting
{
    QString section;
    QString key;
    SettingType type;
    QVariant defaultValue; // an int for the numbers, a QString for the texts, nothing for Twips
    int count = 0;         // ListIndex: how many entries the list has
};

namespace Settings {

inline const QString section = QStringLiteral("Ayarlar");

// The preferences of the settings dialog, in the order they are saved.
inline const Setting startWithSession{section, QStringLiteral("Baslangicta Acilsin"), SettingType::Flag, 1};
inline const Setting runInBackground{section, QStringLiteral("Arka Planda Calissin"), SettingType::Flag, 1};
inline const Setting keepRecentSearches{section, QStringLiteral("Aranan Sozcukleri Sakla"), SettingType::Flag, 1};
inline const Setting hotkey{section, QStringLiteral("Kisayol Tusu"), SettingType::HotkeyLetter, 0};
inline const Setting fontName{section, QStringLiteral("Yazi Tipi"), SettingType::Name, QStringLiteral("Arial")};
inline const Setting fontSize{section, QStringLiteral("Yazi Boyutu"), SettingType::ListIndex, 3, FontSizeCount};
inline const Setting background{section, QStringLiteral("Zemin Rengi"), SettingType::ListIndex, 0, BackgroundCount};

// What the lookup window leaves for its next start.
inline const Setting lastDictionary{section, QStringLiteral("Son Kullanilan Sozluk"), SettingType::DictionaryIndex, 0};
inline const Setting topMargin{section, QStringLiteral("Ust Bosluk"), SettingType::Twips, {}};
inline const Setting leftMargin{section, QStringLiteral("Sol Bosluk"), SettingType::Twips, {}};

// Set by a distributor or by hand, never by the program.
extern const Setting databasePassword; // the shipped databases' password by default
inline const Setting webSite{section, QStringLiteral("Web Sitesi"), SettingType::Address,
                             QStringLiteral("https://www.pevyazilim.example")};
inline const Setting supportEmail{section, QStringLiteral("E-Posta Adresi"), SettingType::Address,
                                  QStringLiteral("destek@pevyazilim.example")};

const std::array<const Setting *, 13> &all();

// The recent searches have a section of their own, a key for each entry of
// the list from the top: "Sira-1", "Sira-2", …
inline const QString recentSearchesSection = QStringLiteral("Arananlar");
QString recentSearchKey(int number);

} // namespace Settings

// The setting's value, as its type and default give it: the stored text when
// it is valid, else the default. Numbers come as int (Twips as double).
QVariant readSetting(const Setting &setting);
// Whether the file holds a text for the setting, valid or not.
bool isSettingStored(const Setting &setting);
// The text the file keeps for a value: a number in digits, Twips in the
// user's locale, a text as it is.
QString settingText(const Setting &setting, const QVariant &value);
void saveSetting(const Setting &setting, const QVariant &value);

// The two conversions of stored text to a number. Both round a fraction to
// the nearest integer, a half to the even one.
// The whole text as one number (blanks around, optional sign, "." for the
// fraction); nothing when it is not one or does not fit.
std::optional<qint64> integerValue(const QString &text);
// The longest number at the start of the text after leading blanks, 0 when
// there is none ("2abc" gives 2, "abc" 0); saturates at qint64's limits.
qint64 leadingNumber(const QString &text);
