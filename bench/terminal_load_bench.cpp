// The lookup window while terminal lookups pour in: 20 clients loop
// `mirsel-ara -l '**'` (every headword of the Turkish–English dictionary)
// against the running program's server, and the window is typed into as in
// keystroke_bench. Prints the keystroke figures without and with the load,
// and how long one more terminal lookup takes meanwhile.

#include "BenchReport.h"
#include "TypingBench.h"
#include "lookup/TerminalLookupServer.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int clientCount = 20;

// Wall clock from the key press to the window painted, and the processor
// time of the window's thread meanwhile (what the clients' own processes
// take from a shared machine shows in the first, not the second).
void reportKeystrokes(TypingBench &bench, const QString &load)
{
    std::vector<double> painted, processor;
    for (const QString &prefix : TypingBench::twoLetterPrefixes()) {
        const Timing timing = bench.type(prefix);
        painted.push_back(timing.painted);
        processor.push_back(timing.processor);
    }
    BenchReport::line(load + QStringLiteral("tuştan boyanmış pencereye"), painted);
    BenchReport::line(load + QStringLiteral("aynısı, pencerenin işlemci zamanı"), processor);
}

// One more lookup while the others run, waited for with the window's
// event loop turning (as the running program's would).
std::vector<double> lookups(const QString &client, int count)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(client, {QStringLiteral("kitap")});
        while (!process.waitForFinished(1))
            QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    const QString runtime = home.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TypingBench::useDefaultSettings();

    const QString folder = QCoreApplication::applicationDirPath();
    const QString path = folder + QLatin1String("/") + QLatin1String(DatabaseFormat::fileName);
    const QString client = folder + QStringLiteral("/mirsel-ara");
    if (!QFile::exists(path) || !QFile::exists(client)) {
        BenchReport::out() << "Mirsel.vtb ya da mirsel-ara yok: önce programı derleyin\n";
        return 1;
    }
    const auto database = DictionaryDatabase::open(path, QLatin1String(DatabaseFormat::defaultPassword));
    TerminalLookupServer server(database.get());
    if (!server.listen()) {
        BenchReport::out() << "sunucu dinlemeye başlayamadı\n";
        return 1;
    }
    TypingBench bench(database.get(), 0);

    reportKeystrokes(bench, QStringLiteral("yük yok: "));
    BenchReport::line(QStringLiteral("yük yok: bir terminal araması"), lookups(client, 20));

    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < clientCount; ++i) {
        auto loop = std::make_unique<QProcess>();
        loop->setStandardOutputFile(QProcess::nullDevice());
        loop->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do \"$0\" -l '**'; done"), client});
        clients.push_back(std::move(loop));
    }
    for (const auto &loop : clients)
        loop->waitForStarted();
    const QString load = QStringLiteral("%1 istemci '**' listeliyor: ").arg(clientCount);
    reportKeystrokes(bench, load);
    BenchReport::line(load + QStringLiteral("bir terminal araması"), lookups(client, 20));
    for (const auto &loop : clients) {
        loop->kill();
        loop->waitForFinished();
    }
    return 0;
}
