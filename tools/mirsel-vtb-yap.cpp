// mirsel-vtb-yap: builds the dictionary database Mirsel.vtb and its source
// notice KAYNAKLAR.txt from the Debian packages installed on this machine.

#include "DatabaseBuild.h"
#include "base/RuntimeError.h"
#include "store/DatabaseFormat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mirsel.vtb sözlük veritabanını Debian paketlerinden derler."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("cikti"), QStringLiteral("Veritabanının yazılacağı klasör."),
                                    QStringLiteral("KLASÖR"));
    const QCommandLineOption dictd(QStringLiteral("dictd"), QStringLiteral("FreeDict dosyalarının klasörü."),
                                   QStringLiteral("KLASÖR"), QStringLiteral("/usr/share/dictd"));
    const QCommandLineOption catalogues(QStringLiteral("katalog"), QStringLiteral("Türkçe .mo kataloglarının klasörü."),
                                        QStringLiteral("KLASÖR"), QStringLiteral("/usr/share/locale/tr/LC_MESSAGES"));
    const QCommandLineOption libreOffice(QStringLiteral("libreoffice"),
                                         QStringLiteral("libreoffice-l10n-tr paketinin açıldığı klasör."),
                                         QStringLiteral("KLASÖR"));
    const QCommandLineOption wordNet(QStringLiteral("wordnet"),
                                     QStringLiteral("WordNet'in düzensiz biçim listelerinin (noun.exc …) klasörü."),
                                     QStringLiteral("KLASÖR"), QStringLiteral("/usr/share/wordnet"));
    parser.addOptions({output, dictd, catalogues, libreOffice, wordNet});
    parser.process(app);

    QTextStream progress(stdout);
    if (!parser.isSet(output)) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    BuildSettings settings;
    settings.outputFolder = parser.value(output);
    settings.dictdFolder = parser.value(dictd);
    settings.catalogueFolder = parser.value(catalogues);
    settings.libreOfficeRoot = parser.value(libreOffice);
    settings.wordNetFolder = parser.value(wordNet);
    settings.password = QLatin1String(DatabaseFormat::defaultPassword);

    QElapsedTimer timer;
    timer.start();
    try {
        DatabaseBuild(settings, progress).run();
    } catch (const RuntimeError &error) {
        QTextStream(stderr) << QStringLiteral("Veritabanı yazılamadı: %1 %2\n").arg(error.number()).arg(error.text());
        return 1;
    }
    progress << QStringLiteral("Mirsel.vtb %1 ms içinde yapıldı.\n").arg(timer.elapsed());
    return 0;
}
