// Times the store as the window uses it: the headword search for every one-
// and two-letter prefix plus the meaning of the first row, and the open.

#include "SyntheticDatabase.h"
#include "startup/RuntimeError.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

QTextStream out(stdout);

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void report(const QString &what, const std::vector<double> &milliseconds)
{
    out << qSetFieldWidth(44) << Qt::left << what << qSetFieldWidth(0) << " p50 " << QString::number(percentile(milliseconds, 0.5), 'f', 3)
        << " ms  p95 " << QString::number(percentile(milliseconds, 0.95), 'f', 3) << " ms  max "
        << QString::number(percentile(milliseconds, 1.0), 'f', 3) << " ms  (" << milliseconds.size() << " ölçüm)\n";
    out.flush();
}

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
    const QString connect = DatabaseFormat::connectString(QLatin1String(DatabaseFormat::defaultPassword));
    std::vector<double> opens;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto db = DictionaryDatabase::open(path, connect);
        db->searchHeadwords(dictionary, QStringLiteral("zz*"));
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report(name + QStringLiteral(": açılış ve ilk okuma"), opens);

    auto db = DictionaryDatabase::open(path, connect);
    std::vector<double> oneLetter, twoLetters;
    size_t mostRows = 0;
    QString crowdedPrefix;
    for (int round = 0; round < 3; ++round) {
        for (const QString &prefix : prefixes()) {
            QElapsedTimer timer;
            timer.start();
            const auto rows = db->searchHeadwords(dictionary, prefix + u'*');
            if (!rows.empty())
                db->meaning(dictionary, rows.front().number);
            (prefix.size() == 1 ? oneLetter : twoLetters).push_back(double(timer.nsecsElapsed()) / 1e6);
            if (prefix.size() == 2 && rows.size() > mostRows) {
                mostRows = rows.size();
                crowdedPrefix = prefix;
            }
        }
    }
    report(name + QStringLiteral(": 2 harfli önek + ilk anlam"), twoLetters);
    report(name + QStringLiteral(": 1 harfli önek + ilk anlam"), oneLetter);
    out << "  en kalabalık 2 harfli önek: \"" << crowdedPrefix << "\" (" << mostRows << " sözcük)\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString binFolder = QCoreApplication::applicationDirPath();
    try {
        const QString real = binFolder + QStringLiteral("/Mirsel.vtb");
        if (QFile::exists(real))
            benchmark(QStringLiteral("Gerçek İngilizce-Türkçe"), real, 1);
        else
            out << "Mirsel.vtb yok (" << real << "); gerçek sözlük atlandı.\n";
        const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
        benchmark(QStringLiteral("Sentetik %1").arg(size),
                  syntheticDatabase(binFolder + QStringLiteral("/../bench-cache"), size), 1);
    } catch (const RuntimeError &error) {
        out << "Hata " << error.number() << ": " << error.text() << '\n';
        return 1;
    }
    return 0;
}
