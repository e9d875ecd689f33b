// Times the store as the window uses it: the headword search for every one-
// and two-letter prefix plus the meaning of the first row, and the open.

#include "BenchReport.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Each letter is followed by its 26 two-letter extensions: 26 + 676 = 702 prefixes.
QStringList prefixes()
{
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QStringList list;
    for (QChar first : letters) {
        list << QString(first);
        for (QChar second : letters)
            list << QString(first) + second;
    }
    return list;
}

void benchmark(const QString &name, const QString &path, int dictionary)
{
    const QString password = QLatin1String(DatabaseFormat::defaultPassword);
    std::vector<double> opens;
    // Ten opens, each timed together with one search, so the first read of the file is included.
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto db = DictionaryDatabase::open(path, password);
        db->searchHeadwords(dictionary, QStringLiteral("zz*"));
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    BenchReport::line(name + QStringLiteral(": açılış ve ilk okuma"), opens);

    // One database stays open for all the prefix searches, so the cost of opening is kept out of
    // them.
    auto db = DictionaryDatabase::open(path, password);
    std::vector<double> oneLetter, twoLetters;
    size_t mostRows = 0;
    QString crowdedPrefix;
    // Three rounds over the 702 prefixes give 78 one-letter and 2028 two-letter samples.
    for (int round = 0; round < 3; ++round) {
        for (const QString &prefix : prefixes()) {
            QElapsedTimer timer;
            timer.start();
            const auto rows = db->searchHeadwords(dictionary, prefix + u'*');
            // The first row's meaning is fetched only when the search found something.
            if (!rows.empty())
                db->meaning(dictionary, rows.front().number);
            (prefix.size() == 1 ? oneLetter : twoLetters).push_back(double(timer.nsecsElapsed()) / 1e6);
            // Strictly greater keeps the first prefix that reaches the highest count; only
            // two-letter prefixes compete.
            if (prefix.size() == 2 && rows.size() > mostRows) {
                mostRows = rows.size();
                crowdedPrefix = prefix;
            }
        }
    }
    BenchReport::line(name + QStringLiteral(": 2 harfli önek + ilk anlam"), twoLetters);
    BenchReport::line(name + QStringLiteral(": 1 harfli önek + ilk anlam"), oneLetter);
    BenchReport::out() << "  en kalabalık 2 harfli önek: \"" << crowdedPrefix << "\" (" << mostRows << " sözcük)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Runs benchmark on the real dictionary, if present, and on the synthetic one, both as
    // dictionary 1.
    return BenchReport::onRealAndSynthetic(argc, argv, benchmark);
}
