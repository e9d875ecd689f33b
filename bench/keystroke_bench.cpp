// Times the lookup window as the user meets it: from the key press that
// makes a two-letter prefix to the headword list filled and the first
// meaning shown, and on to the window painted. The real window runs
// offscreen against the real English–Turkish dictionary and a synthetic
// one of a million headwords.

#include "BenchReport.h"
#include "SyntheticDatabase.h"
#include "TypingBench.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

void benchmark(const QString &name, const QString &path, int dictionary)
{
    const auto database =
        DictionaryDatabase::open(path, QLatin1String(DatabaseFormat::defaultPassword));
    TypingBench bench(database.get(), dictionary);
    BenchReport::out() << name << '\n';

    struct Series
    {
        std::vector<double> search, painted, processor;
        void add(const Timing &timing)
        {
            search.push_back(timing.search);
            painted.push_back(timing.painted);
            processor.push_back(timing.processor);
        }
        void report(const QString &what) const
        {
            ::BenchReport::line(what + QStringLiteral(": tuştan listeye ve anlama"), search);
            ::BenchReport::line(what + QStringLiteral(": boyanmış pencereye kadar"), painted);
            ::BenchReport::line(what + QStringLiteral(": aynısı, işlemci zamanı"), processor);
        }
    };

    std::vector<std::pair<int, QString>> crowded;
    Series all;
    for (const QString &prefix : TypingBench::twoLetterPrefixes()) {
        const Timing timing = bench.type(prefix);
        all.add(timing);
        crowded.emplace_back(timing.rows, prefix);
    }
    all.report(QStringLiteral("676 önek"));

    std::sort(crowded.rbegin(), crowded.rend());
    crowded.resize(20);
    Series worst;
    for (int round = 0; round < 5; ++round)
        for (const auto &[rows, prefix] : crowded)
            worst.add(bench.type(prefix));
    worst.report(QStringLiteral("en kalabalık 20"));
    BenchReport::out() << "  en kalabalık: \"" << crowded.front().second << "\" (" << crowded.front().first << " sözcük), 20.: \""
        << crowded.back().second << "\" (" << crowded.back().first << " sözcük)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TypingBench::useDefaultSettings();

    return BenchReport::onRealAndSynthetic(argc, argv, benchmark);
}
