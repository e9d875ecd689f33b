#include "ProgramSettings.h"

#include "SettingsStore.h"
#include "store/DictionaryCatalogue.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>

#include <cmath>
#include <limits>

Preferences ProgramSettings;

const std::array<const char *, 5> FontSizeNames{"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"};
const std::array<const char *, 6> BackgroundNames{"Beyaz", "Mor", "Turkuaz", "Yeşil", "Sarı", "Zemin Rengi"};

namespace {

QString setting(const QString &key, const QString &defaultValue = QString())
{
    return GetSetting(SettingsApplication, SettingKey::section, key, defaultValue);
}

// Halves go to the even neighbour (the default rounding mode of the FPU).
std::optional<qint64> rounded(double number)
{
    if (!std::isfinite(number) || std::fabs(number) >= 9.0e15)
        return std::nullopt;
    return qint64(std::nearbyint(number));
}

// A flag or index read with the integer conversion: what is not a number or
// not one of the valid values gives the default.
int validInteger(const QString &key, int defaultValue, bool (*isValid)(qint64))
{
    const auto number = integerValue(setting(key, QString::number(defaultValue)));
    return number && isValid(*number) ? int(*number) : defaultValue;
}

bool isFlag(qint64 number) { return number == 0 || number == 1; }
bool isHotkeyLetter(qint64 number) { return number == 0 || (number >= 'A' && number <= 'Z'); }
bool isDictionaryIndex(qint64 number) { return number >= 0 && number < DictionaryCatalogue::count; }

qint16 validIndex(const QString &key, qint16 defaultValue, qint64 count)
{
    const qint64 index = leadingNumber(setting(key, QString::number(defaultValue)));
    return index >= 0 && index < count ? qint16(index) : defaultValue;
}

std::optional<double> windowMargin(const QString &key)
{
    bool ok = false;
    const double twip = QLocale().toDouble(setting(key).trimmed(), &ok);
    if (!ok || !std::isfinite(twip))
        return std::nullopt;
    return twip;
}

QString localNumber(double number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'g', 15);
}

} // namespace

std::optional<qint64> integerValue(const QString &text)
{
    static const QRegularExpression numberFormat(QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))\s*$)"));
    const auto match = numberFormat.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return rounded(match.captured(1).toDouble());
}

qint64 leadingNumber(const QString &text)
{
    static const QRegularExpression numberFormat(QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))?)"));
    const QString number = numberFormat.match(text).captured(1);
    if (number.isEmpty())
        return 0;
    const double value = number.toDouble();
    if (const auto whole = rounded(value))
        return *whole;
    return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

void readProgramSettings()
{
    ProgramSettings.startWithSession = validInteger(SettingKey::startWithSession, 1, isFlag);
    ProgramSettings.runInBackground = validInteger(SettingKey::runInBackground, 1, isFlag);
    ProgramSettings.keepRecentSearches = validInteger(SettingKey::keepRecentSearches, 1, isFlag);
    // No key yet: the first run, and the hotkey stays as it is.
    if (!setting(SettingKey::hotkey).isEmpty())
        ProgramSettings.hotkey = validInteger(SettingKey::hotkey, 0, isHotkeyLetter);
    // A font with no name is no choice: the default one.
    const QString fontName = setting(SettingKey::fontName);
    ProgramSettings.fontName = fontName.trimmed().isEmpty() ? QStringLiteral("Arial") : fontName;
    ProgramSettings.fontSize = validIndex(SettingKey::fontSize, 3, qint64(FontSizes.size()));
    ProgramSettings.background = validIndex(SettingKey::background, 0, BackgroundCount);
}

void saveProgramSettings()
{
    SaveSettings(SettingsApplication, SettingKey::section,
                 {{SettingKey::startWithSession, QString::number(ProgramSettings.startWithSession)},
                  {SettingKey::runInBackground, QString::number(ProgramSettings.runInBackground)},
                  {SettingKey::keepRecentSearches, QString::number(ProgramSettings.keepRecentSearches)},
                  {SettingKey::hotkey, QString::number(ProgramSettings.hotkey)},
                  {SettingKey::fontName, ProgramSettings.fontName},
                  {SettingKey::fontSize, QString::number(ProgramSettings.fontSize)},
                  {SettingKey::background, QString::number(ProgramSettings.background)}});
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
    return validInteger(SettingKey::lastDictionary, 0, isDictionaryIndex);
}

void saveLastDictionary(int dictionary)
{
    SaveSetting(SettingsApplication, SettingKey::section, SettingKey::lastDictionary, QString::number(dictionary));
}

std::optional<double> readTopMargin()
{
    return windowMargin(SettingKey::topMargin);
}

std::optional<double> readLeftMargin()
{
    return windowMargin(SettingKey::leftMargin);
}

void saveWindowPosition(double solTwip, double topTwips)
{
    SaveSettings(SettingsApplication, SettingKey::section,
                 {{SettingKey::leftMargin, localNumber(solTwip)}, {SettingKey::topMargin, localNumber(topTwips)}});
}
