// bin/settings_bench: what the settings file costs the window. Every write
// goes to the disk (fsync), so the figures depend on the file system of
// $TMPDIR; pass a folder to measure another one.

#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Runs action(i) for i from 0 to times−1 and returns the mean wall time per call in microseconds.
// For example, 200 calls taking 40 ms in all give 200 µs.
template<typename F>
double microsecondsEach(int times, F &&action)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        action(i);
    return double(timer.nsecsElapsed()) / 1000.0 / times;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With a folder argument, the temporary folder is made inside it from the XXXXXX template;
    // otherwise QTemporaryDir uses its default place under the system temporary path.
    QTemporaryDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QLatin1String("/settings-bench-XXXXXX")
                                  : QString());
    // Points the settings file at the temporary folder before any setting is read or written, so
    // the user's own file is left alone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    programSettings = {1, 1, 1, 'K', QStringLiteral("DejaVu Sans"), 3, 0};
    // Writes a full file first, so the reads below find every key.
    saveProgramSettings();

    const QString recentSearches = Settings::recentSearchesSection;
    QTextStream out(stdout);
    out << "settings file: " << settingsFilePath(SettingsApplication) << '\n';
    out << "getSetting (file unchanged):        "
        << microsecondsEach(20000, [](int) { getSetting(SettingsApplication, Settings::section, Settings::fontName.key); }) << " µs\n";
    out << "AyarlarıOku:                        " << microsecondsEach(2000, [](int) { readProgramSettings(); }) << " µs\n";
    out << "saveSetting, one key:               "
        << microsecondsEach(200, [&](int i) {
               // Each call rewrites and syncs the file, so this is the cost of writing one key.
               saveSetting(SettingsApplication, recentSearches, QStringLiteral("Sira-1"), QString::number(i));
           }) << " µs\n";
    out << "recent searches, 10 saveSetting:    "
        << microsecondsEach(50, [&](int i) {
               // Ten separate calls, one per recent search, so ten writes per pass.
               for (int k = 1; k <= 10; ++k)
                   saveSetting(SettingsApplication, recentSearches, QStringLiteral("Sira-%1").arg(k), QString::number(i + k));
           }) << " µs\n";
    out << "recent searches, one saveSettings:  "
        << microsecondsEach(200, [&](int i) {
               QList<QPair<QString, QString>> pairs;
               for (int k = 1; k <= 10; ++k)
                   pairs.append({QStringLiteral("Sira-%1").arg(k), QString::number(i + k)});
               // The same ten keys in a single saveSettings call, to compare with the loop above.
               saveSettings(SettingsApplication, recentSearches, pairs);
           }) << " µs\n";

    // A file grown by hand or by another program: the first read after it changed.
    for (const int keys : {10'000, 80'000}) {
        QList<QPair<QString, QString>> pairs;
        for (int k = 0; k < keys; ++k)
            pairs.append({QStringLiteral("Anahtar-%1").arg(k), QString::number(k)});
        // Adds a section of 10000, then 80000 keys, so the file is large for the reads that
        // follow.
        saveSettings(SettingsApplication, QStringLiteral("Buyuk"), pairs);
        // The per-pass figure is divided by 1000 to print milliseconds, and each pass also
        // includes one saveSetting.
        out << "first read of a file with " << keys << " keys: "
            << microsecondsEach(5, [&](int i) {
                   saveSetting(SettingsApplication, recentSearches, QStringLiteral("Sira-1"), QString::number(i));
                   QFile file(settingsFilePath(SettingsApplication)); // touched as if another program wrote it
                   file.open(QIODevice::ReadWrite);
                   // Moves the modification time ahead by i+1 seconds, so every pass sees a new
                   // time stamp before getSetting reads.
                   file.setFileTime(QDateTime::currentDateTime().addSecs(i + 1), QFileDevice::FileModificationTime);
                   getSetting(SettingsApplication, Settings::section, Settings::fontName.key);
               }) / 1000.0
            << " ms (with one write)\n";
    }
    return 0;
}
