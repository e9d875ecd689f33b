/*
 * Defines the one setting whose default comes from the database format, the table of all settings,
 * and the conversions between stored text and typed values. readSetting asks the store for the
 * text, falling back to the default's own text, checks it by type in storedValue, and returns the
 * default when it fails. saveSetting stores what settingText makes, so each value reads back as
 * itself. integerValue and leadingNumber both turn a parsed double into an integer through
 * rounded.
 */
#include "SettingsTable.h"

#include "SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryCatalogue.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

const Setting Settings::databasePassword{section, QStringLiteral("Veritabani Parolasi"), SettingType::Password,
                                         QString::fromLatin1(DatabaseFormat::defaultPassword)};

const std::array<const Setting *, 13> &Settings::all()
{
    // The size 13 is part of the header's declaration too; both change together when a setting is
    // added.
    static const std::array<const Setting *, 13> table{
        &startWithSession, &runInBackground, &keepRecentSearches, &hotkey, &fontName, &fontSize, &background,
        &lastDictionary, &topMargin, &leftMargin, &databasePassword, &webSite, &supportEmail};
    return table;
}

QString Settings::recentSearchKey(int number)
{
    return QStringLiteral("Sira-%1").arg(number);
}

namespace {

// Halves go to the even neighbour (the default rounding mode of the FPU).
std::optional<qint64> rounded(double number)
{
    // The bound stays below 2^53, where doubles still hold every integer, and far inside qint64,
    // so the cast is defined; NaN and infinities give nothing.
    if (!std::isfinite(number) || std::fabs(number) >= 9.0e15)
        return std::nullopt;
    // nearbyint uses the current rounding mode: 2.5 gives 2, 3.5 gives 4.
    return qint64(std::nearbyint(number));
}

bool isValidWholeNumber(SettingType type, qint64 number)
{
    switch (type) {
    case SettingType::Flag: return number == 0 || number == 1;
    // 0 means no hotkey; otherwise the letter's code, 65 to 90.
    case SettingType::HotkeyLetter: return number == 0 || (number >= 'A' && number <= 'Z');
    case SettingType::DictionaryIndex: return number >= 0 && number < DictionaryCatalogue::count;
    default: return false;
    }
}

QVariant storedValue(const Setting &setting, const QString &text)
{
    switch (setting.type) {
    case SettingType::Flag:
    case SettingType::HotkeyLetter:
    case SettingType::DictionaryIndex:
        if (const auto number = integerValue(text); number && isValidWholeNumber(setting.type, *number))
            return int(*number);
        return {};
    case SettingType::ListIndex: {
        // A saturated or negative number fails the range check: for the font size (count 5) "7"
        // and "-1" both read as the default 3.
        const qint64 index = leadingNumber(text);
        return index >= 0 && index < setting.count ? QVariant(int(index)) : QVariant();
    }
    case SettingType::Name: return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
    case SettingType::Password: return text.isEmpty() ? QVariant() : QVariant(text);
    // Unlike Name, the value keeps no surrounding blanks.
    case SettingType::Address: return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
    case SettingType::Twips: {
        bool ok = false;
        // Read in the same locale settingText writes it in.
        const double twips = QLocale().toDouble(text.trimmed(), &ok);
        return ok && std::isfinite(twips) ? QVariant(twips) : QVariant();
    }
    }
    return {};
}

} // namespace

std::optional<qint64> integerValue(const QString &text)
{
    static const QRegularExpression numberFormat(QStringLiteral(R"(^\s*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))\s*$)"));
    const auto match = numberFormat.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The whole match is checked first, so " 3.5 " gives 4 and "3.5x" nothing.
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

QVariant readSetting(const Setting &setting)
{
    // A missing key reads as its default's text, an empty one as itself: the
    // leading number of "" is a valid 0.
    const QString text =
        getSetting(SettingsApplication, setting.section, setting.key, settingText(setting, setting.defaultValue));
    const QVariant stored = storedValue(setting, text);
    // For Twips the default is invalid, so an unreadable margin reads as nothing.
    return stored.isValid() ? stored : setting.defaultValue;
}

bool isSettingStored(const Setting &setting)
{
    // An empty text counts as not stored.
    return !getSetting(SettingsApplication, setting.section, setting.key).isEmpty();
}

QString settingText(const Setting &setting, const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (setting.type != SettingType::Twips)
        return value.toString();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'g', 15);
}

void saveSetting(const Setting &setting, const QVariant &value)
{
    saveSetting(SettingsApplication, setting.section, setting.key, settingText(setting, value));
}
