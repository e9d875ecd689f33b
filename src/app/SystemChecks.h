#pragma once

#include <QFont>
#include <QString>
#include <QVersionNumber>

// Whether the font shows the letters Turkish adds to the Latin alphabet
// (İ ı Ş ş Ğ ğ) by itself, without a stand-in.
bool canShowTurkishLetters(const QFont &font);
// Shows the warning once when the user-interface font cannot; start-up goes on.
void checkTurkishLetters(const QFont &font);

// What the platform reports about itself, as far as the program cares.
struct PlatformReport
{
    QString kernelType;         // QSysInfo::kernelType()
    QVersionNumber qtRuntime;   // qVersion()
    static PlatformReport current();
};

// True when the program can run on the platform: Linux with at least the Qt
// it was built for.
bool isSupportedPlatform(const PlatformReport &platform);
// On a platform the program cannot serve, shows string-table text 20 and
// returns false: the program then ends.
bool checkOperatingSystem(const PlatformReport &platform);
