// Times the lookup window as the user meets it: from the key press that
// makes a two-letter prefix to the headword list filled and the first
// meaning shown, and on to the window painted. The real window runs
// offscreen against the real English–Turkish dictionary and a synthetic
// one of a million headwords.

#include "FakePlatform.h"
#include "SyntheticDatabase.h"
#include "lookup/AnaForm.h"
#include "lookup/HeadwordListModel.h"
#include "lookup/MeaningBox.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/RuntimeError.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <ctime>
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
    out << "  " << qSetFieldWidth(48) << Qt::left << what << qSetFieldWidth(0) << " p50 "
        << QString::number(percentile(milliseconds, 0.5), 'f', 2) << " ms  p95 "
        << QString::number(percentile(milliseconds, 0.95), 'f', 2) << " ms  max "
        << QString::number(percentile(milliseconds, 1.0), 'f', 2) << " ms  (" << milliseconds.size() << ")\n";
    out.flush();
}

// The processor time of this thread alone: other programs on a busy
// machine stretch the wall clock, not this.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void press(QWidget *target, QChar letter)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

struct Timing
{
    double search;  // key press handled: list filled, meaning shown
    double painted; // and the window painted
    double processor; // this thread's processor time up to the painted window
    int rows;
};

class Bench
{
public:
    Bench(DictionaryDatabase *database, int dictionary)
        : m_form(database, &m_keys, &m_desktop, {})
    {
        m_form.Yükle();
        m_form.SözlükSeç(dictionary);
        QTest::qWaitForWindowExposed(&m_form);
    }

    Timing type(const QString &prefix)
    {
        QComboBox *box = m_form.denetimler().ArananSözcükKutusu;
        box->setEditText(QString());
        press(box->lineEdit(), prefix[0]);
        QCoreApplication::processEvents();
        const double processorStart = threadMilliseconds();
        QElapsedTimer timer;
        timer.start();
        press(box->lineEdit(), prefix[1]);
        const double search = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        const double painted = double(timer.nsecsElapsed()) / 1e6;
        const double processor = threadMilliseconds() - processorStart;
        const int rows = m_form.denetimler().sözcükler->rowCount();
        if (rows > 0 && m_form.denetimler().SözcüğünAnlamıKutusu->document()->isEmpty())
            throw RuntimeError(1, QStringLiteral("\"%1\": anlam gösterilmedi").arg(prefix));
        return {search, painted, processor, rows};
    }

private:
    FakeGlobalKeys m_keys;
    FakeDesktopSession m_desktop;
    AnaForm m_form;
};

QStringList twoLetterPrefixes()
{
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QStringList list;
    for (QChar first : letters)
        for (QChar second : letters)
            list << QString(first) + second;
    return list;
}

void benchmark(const QString &name, const QString &path, int dictionary)
{
    const auto database =
        DictionaryDatabase::open(path, DatabaseFormat::connectString(QLatin1String(DatabaseFormat::defaultPassword)));
    Bench bench(database.get(), dictionary);
    out << name << '\n';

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
            ::report(what + QStringLiteral(": tuştan listeye ve anlama"), search);
            ::report(what + QStringLiteral(": boyanmış pencereye kadar"), painted);
            ::report(what + QStringLiteral(": aynısı, işlemci zamanı"), processor);
        }
    };

    std::vector<std::pair<int, QString>> crowded;
    Series all;
    for (const QString &prefix : twoLetterPrefixes()) {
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
    out << "  en kalabalık: \"" << crowded.front().second << "\" (" << crowded.front().first << " sözcük), 20.: \""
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
    SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, Ayar::KısayolTuşu, QStringLiteral("0"));
    AyarlarıOku();

    const QString binFolder = QCoreApplication::applicationDirPath();
    try {
        const QString real = binFolder + QStringLiteral("/Mirsel.vtb");
        if (QFile::exists(real))
            benchmark(QStringLiteral("Gerçek İngilizce-Türkçe sözlük"), real, 1);
        else
            out << "Mirsel.vtb yok (" << real << "); gerçek sözlük atlandı (hedef: veritabani).\n";
        const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
        benchmark(QStringLiteral("Sentetik sözlük, %1 sözcük").arg(size),
                  syntheticDatabase(binFolder + QStringLiteral("/../bench-cache"), size), 1);
    } catch (const RuntimeError &error) {
        out << "Hata " << error.number() << ": " << error.text() << '\n';
        return 1;
    }
    return 0;
}
