/*
 * Start-up checks. One tests whether the font has glyphs for the Turkish letters and warns when it
 * lacks any. The other requires a Linux kernel and a running Qt no older than the one compiled
 * against, and otherwise shows a critical message and returns false.
 */
#include "SystemChecks.h"

#include "base/CentredMessageBox.h"
#include "base/ErrorHandling.h"
#include "base/StringTable.h"

#include <QFontMetrics>
#include <QSysInfo>

bool canShowTurkishLetters(const QFont &font)
{
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("İıŞşĞğ");
    return std::all_of(letters.cbegin(), letters.cend(), [&](QChar letter) { return metrics.inFont(letter); });
}

void checkTurkishLetters(const QFont &font)
{
    if (!canShowTurkishLetters(font))
        centredMessageBox(QStringLiteral("İşletim sisteminiz \"Türkçe\" karakterleri desteklemediği için program doğru "
                                         "çalışmayabilir!"),
                          QMessageBox::Ok, QMessageBox::Warning);
}

PlatformReport PlatformReport::current()
{
    return {QSysInfo::kernelType(), QVersionNumber::fromString(QLatin1String(qVersion()))};
}

namespace {
// Only major and minor are kept, so a runtime with the same major and minor passes at any patch
// level.
const QVersionNumber builtForQt(QT_VERSION_MAJOR, QT_VERSION_MINOR);
} // namespace

bool isSupportedPlatform(const PlatformReport &platform)
{
    return platform.kernelType == QLatin1String("linux") && platform.qtRuntime >= builtForQt;
}

bool checkOperatingSystem(const PlatformReport &platform)
{
    if (isSupportedPlatform(platform))
        return true;
    // In Ignore mode, a failure while showing the message is dropped, so false is still returned.
    Procedure(Procedure::OnError::Ignore)([] {
        centredMessageBox(stringTableText(StringId::UnsupportedSystem).arg(builtForQt.toString()), QMessageBox::Ok,
                          QMessageBox::Critical);
    });
    return false;
}
