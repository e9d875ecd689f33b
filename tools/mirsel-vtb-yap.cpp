// mirsel-vtb-yap: builds the dictionary database Mirsel.vtb and its source
// notice KAYNAKLAR.txt from the Debian packages fetched into a source cache.

#include "DatabaseBuild.h"
#include "base/RuntimeError.h"
#include "store/DatabaseFormat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

// Parses the command line, fills the build settings and runs one build, reporting progress on
// standard output and failure on standard error.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mirsel.vtb sözlük veritabanını Debian paketlerinden derler."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("cikti"), QStringLiteral("Veritabanının yazılacağı klasör."),
                                    QStringLiteral("KLASÖR"));
    const QCommandLineOption sources(QStringLiteral("kaynaklar"),
                                     QStringLiteral("Debian paketlerinin indirilip açıldığı klasör (her paket kendi adıyla)."),
                                     QStringLiteral("KLASÖR"));
    const QCommandLineOption partial(QStringLiteral("eksik-kaynakla"),
                                     QStringLiteral("Eksik kaynak varsa da, olanlarla eksik bir veritabanı yapar."));
    parser.addOptions({output, sources, partial});
    parser.process(app);

    QTextStream progress(stdout);
    // Both the output and the source folders are required: without either, the help text is
    // printed and the exit code is 2.
    if (!parser.isSet(output) || !parser.isSet(sources)) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    BuildSettings settings;
    settings.outputFolder = parser.value(output);
    settings.sourceCache = parser.value(sources);
    // With the partial option, missing sources still yield a database built from those present.
    settings.allowMissingSources = parser.isSet(partial);
    // The database is always written with the format's default password.
    settings.password = QLatin1String(DatabaseFormat::defaultPassword);

    QElapsedTimer timer;
    timer.start();
    try {
        // Only a RuntimeError is caught here; it is reported with its number and text, and the
        // exit code is 1.
        DatabaseBuild(settings, progress).run();
    } catch (const RuntimeError &error) {
        QTextStream(stderr) << QStringLiteral("Veritabanı yazılamadı: %1 %2\n").arg(error.number()).arg(error.text());
        return 1;
    }
    // The elapsed time covers the build alone, since the timer starts after the arguments are
    // parsed.
    progress << QStringLiteral("Mirsel.vtb %1 ms içinde yapıldı.\n").arg(timer.elapsed());
    return 0;
}
