#pragma once

#include <QColor>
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

extern Preferences ProgramSettings;

// Where every preference is stored: application, sections and keys.
inline const QString SettingsApplication = QStringLiteral("Pev Dezidev\\Mirsel");
namespace SettingKey {
inline const QString section = QStringLiteral("Ayarlar");
inline const QString recentSearchesSection = QStringLiteral("Arananlar");
inline const QString lastDictionary = QStringLiteral("Son Kullanilan Sozluk");
inline const QString topMargin = QStringLiteral("Ust Bosluk");
inline const QString leftMargin = QStringLiteral("Sol Bosluk");
inline const QString hotkey = QStringLiteral("Kisayol Tusu");
inline const QString startWithSession = QStringLiteral("Baslangicta Acilsin");
inline const QString runInBackground = QStringLiteral("Arka Planda Calissin");
inline const QString keepRecentSearches = QStringLiteral("Aranan Sozcukleri Sakla");
inline const QString fontName = QStringLiteral("Yazi Tipi");
inline const QString fontSize = QStringLiteral("Yazi Boyutu");
inline const QString background = QStringLiteral("Zemin Rengi");
inline const QString databasePassword = QStringLiteral("Veritabani Parolasi");
} // namespace SettingKey

// Values out of range fall back to the key's default, so the indexes below
// are always valid.
void readProgramSettings();
void saveProgramSettings();

// Point sizes by "Yazi Boyutu" and colours by "Zemin Rengi" (index 5 is the
// palette's button face), with the captions of the settings dialog's lists.
inline constexpr std::array<int, 5> FontSizes{8, 10, 11, 12, 14};
inline constexpr int BackgroundCount = 6;
QColor backgroundColour(int index); // an index outside 0..5 gives index 0's white
extern const std::array<const char *, 5> FontSizeNames;
extern const std::array<const char *, 6> BackgroundNames;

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
void saveWindowPosition(double solTwip, double topTwips);

// The two conversions of stored text to a number. Both round a fraction to
// the nearest integer, a half to the even one.
// The whole text as one number (blanks around, optional sign, "." for the
// fraction); nothing when it is not one or does not fit.
std::optional<qint64> integerValue(const QString &text);
// The longest number at the start of the text after leading blanks, 0 when
// there is none ("2abc" gives 2, "abc" 0); saturates at qint64's limits.
qint64 leadingNumber(const QString &text);
