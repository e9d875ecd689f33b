// Times the lookup window as the user meets it: from the key press that
// makes a two-letter prefix to the headword list filled and the first
// meaning shown, and on to the window painted. The real window runs
// offscreen against the real English–Turkish dictionary and a synthetic
// one of a million headwords.

#include "BenchReport.h"
#include "FakePlatform.h"
#include "SyntheticDatabase.h"
#include "base/RuntimeError.h"
#include "lookup/HeadwordListModel.h"
#include "lookup/MainWindow.h"
#include "lookup/MeaningBox.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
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
        m_form.load();
        m_form.selectDictionary(dictionary);
        if (!QTest::qWaitForWindowExposed(&m_form))
            throw RuntimeError(1, QStringLiteral("pencere görünmedi"));
    }

    Timing type(const QString &prefix)
    {
        QComboBox *box = m_form.controls().searchBox;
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
        const int rows = m_form.controls().headwords->rowCount();
        if (rows > 0 && m_form.controls().meaningBox->document()->isEmpty())
            throw RuntimeError(1, QStringLiteral("\"%1\": anlam gösterilmedi").arg(prefix));
        return {search, painted, processor, rows};
    }

private:
    FakeGlobalKeys m_keys;
    FakeDesktopSession m_desktop;
    MainWindow m_form;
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
    SaveSetting(SettingsApplication, SettingKey::section, SettingKey::hotkey, QStringLiteral("0"));
    readProgramSettings();

    return BenchReport::onRealAndSynthetic(argc, argv, benchmark);
}
