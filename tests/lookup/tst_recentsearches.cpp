// The recent searches: the drop-down list and section "Arananlar".

#include "MainWindowFixture.h"
#include "base/LookupTexts.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <csignal>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace MainWindowFixture;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Every key and text under the recent-searches section, in the order getAllSettings returns them.
Pairs storedPairs()
{
    return getAllSettings(SettingsApplication, Settings::recentSearchesSection);
}

// The combo box texts from index 0 on, i.e. the top of the drop-down first.
QStringList itemsOf(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// Pairs texts with keys Sira-1, Sira-2, … in list order, e.g. {"ağ", "ak"} gives (Sira-1, ağ),
// (Sira-2, ak).
Pairs numbered(const QStringList &texts)
{
    Pairs pairs;
    for (int i = 0; i < texts.size(); ++i)
        pairs.append({QStringLiteral("Sira-%1").arg(i + 1), texts[i]});
    return pairs;
}

// Eleven texts the fixture's Turkish dictionary finds.
const QStringList foundWords{u"ağ"_qs, u"ağa"_qs, u"ağaç"_qs, u"ağı"_qs, u"ak"_qs, u"akı"_qs,
                             u"akş"_qs, u"kit"_qs, u"kita"_qs, u"kitap"_qs, u"İst"_qs};

} // namespace

class TestRecentSearches : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // The folder must be valid before prepare is given it; this runs once, before any test.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        prepare(m_folder);
    }

    // Runs before every test, so searches stored by one test do not carry over to the next.
    void init() { resetSettings(); }

    // The drop-down shows the newest first, while storage numbers the oldest as Sira-1; a reopened
    // window lists the stored texts in key order and leaves the edit text empty.
    void numberedInSearchOrderAndReloadedOldestFirst()
    {
        {
            Window p;
            for (const QString &text : {u"ağ"_qs, u"zz"_qs, u"ak"_qs, u"kit"_qs})
                p.box().setEditText(text); // "zz" finds nothing and is not kept
            QCOMPARE(itemsOf(p.box()), (QStringList{u"kit"_qs, u"ak"_qs, u"ağ"_qs}));
            QCOMPARE(p.box().currentText(), u"kit"_qs);
            QCOMPARE(storedPairs(), numbered({u"ağ"_qs, u"ak"_qs, u"kit"_qs}));

            p.box().setEditText(u"AĞ"_qs); // already there in other letter case
            QCOMPARE(itemsOf(p.box()).size(), 3);
            QCOMPARE(storedPairs().size(), 3);
        }
        // The first window is destroyed at the closing brace, before this one reads the stored
        // searches.
        Window reopened;
        QCOMPARE(itemsOf(reopened.box()), (QStringList{u"ağ"_qs, u"ak"_qs, u"kit"_qs}));
        QCOMPARE(reopened.box().currentText(), QString()); // loading searches nothing
        QCOMPARE(reopened.status(), LookupText::searchRequest);
    }

    // Eleven searches against a limit of ten: the oldest, "ağ", drops out, and the ten kept are
    // stored renumbered newest first, so Sira-1 is "İst" and Sira-10 is "ağa".
    void eleventhRewritesNewestFirst()
    {
        Window p;
        for (const QString &text : foundWords)
            p.box().setEditText(text);
        QStringList expected = foundWords.mid(1);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(itemsOf(p.box()), expected);
        QCOMPARE(storedPairs(), numbered(expected));

        Window reopened;
        QCOMPARE(itemsOf(reopened.box()), expected);
    }

    void pickingAnEntrySearchesIt()
    {
        Window p;
        // The popup opens and takes clicks only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.box().setEditText(u"ağ"_qs);
        p.box().setEditText(u"kit"_qs);
        p.box().showPopup();
        QAbstractItemView *popup = p.box().view();
        QTRY_VERIFY(popup->isVisible());
        // Row 1 of the popup is "ağ", listed below the newer "kit".
        const QPoint position = popup->visualRect(popup->model()->index(1, 0)).center();
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, position);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(p.box().currentText(), u"ağ"_qs);
        QCOMPARE(p.list().size(), 3);
        // Picking an entry searches it without moving it up or adding it a second time.
        QCOMPARE(itemsOf(p.box()), (QStringList{u"kit"_qs, u"ağ"_qs}));
    }

    // Twelve stored keys exceed the limit of ten; all twelve load, but a new search is neither
    // added to the box nor stored, so Sira-1 stays eski1.
    void moreThanTenKeysLoadAllAndTakeNoMore()
    {
        for (int i = 1; i <= 12; ++i)
            saveSetting(SettingsApplication, Settings::recentSearchesSection, QStringLiteral("Sira-%1").arg(i),
                        QStringLiteral("eski%1").arg(i));
        Window p;
        QCOMPARE(p.box().count(), 12);
        p.box().setEditText(u"ak"_qs);
        QCOMPARE(p.box().count(), 12);
        QCOMPARE(storedPairs().size(), 12);
        QCOMPARE(storedPairs().first().second, u"eski1"_qs);
    }

    // With keepRecentSearches at 0, the stored entry is not loaded and a new search is not stored,
    // yet the stored entry remains in the settings.
    void keptOnlyWhenTheOptionIsOn()
    {
        saveSetting(SettingsApplication, Settings::recentSearchesSection, u"Sira-1"_qs, u"eski"_qs);
        programSettings.keepRecentSearches = 0;
        Window p;
        QCOMPARE(p.box().count(), 0);
        p.box().setEditText(u"ak"_qs);
        QCOMPARE(p.box().count(), 0);
        QCOMPARE(storedPairs().size(), 1);

        programSettings.keepRecentSearches = 1;
        p.box().setEditText(u"ağ"_qs);
        // Clearing empties the drop-down but leaves the edit text as it was.
        p.form->clearRecentSearches();
        QCOMPARE(p.box().count(), 0);
        QCOMPARE(p.box().currentText(), u"ağ"_qs);
    }

    // A window that types is killed at random moments while its searches
    // are being stored: the file it leaves always reads, and holds the
    // searches in the order made, short of at most the one in flight.
    void aKillWhileStoringLosesAtMostTheSearchInFlight()
    {
        // The writer helper has to be built next to this test binary.
        const QString writer = QCoreApplication::applicationDirPath() + u"/recentsearcheswriter"_qs;
        QVERIFY(QFile::exists(writer));
        // Each pass repoints XDG_CONFIG_HOME to the folder the child reports; the scope guard puts
        // the old value back when the test ends.
        const auto restore = qScopeGuard([previousConfig = qgetenv("XDG_CONFIG_HOME")] {
            qputenv("XDG_CONFIG_HOME", previousConfig);
        });
        int storedTotal = 0;
        for (int pass = 0; pass < 12; ++pass) {
            QProcess child;
            child.start(writer, {m_folder.path()});
            QVERIFY(child.waitForStarted());
            // The child's first output line is its settings folder, and waiting for it ensures the
            // kill comes after the child has started.
            QVERIFY(child.waitForReadyRead(10000));
            // bounded(80) gives 0 to 79 milliseconds.
            QThread::msleep(QRandomGenerator::global()->bounded(80)); // about as long as the typing
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QStringList reported = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            // The lines after the first are the searches the child reported as stored, in order.
            const QString settingsFolder = reported.takeFirst();

            qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder));
            QStringList stored;
            for (const auto &[key, text] : getAllSettings(SettingsApplication, Settings::recentSearchesSection)) {
                // Keys must run Sira-1, Sira-2, … without gaps; each key is checked as it is read.
                QCOMPARE(key, QStringLiteral("Sira-%1").arg(stored.size() + 1));
                stored << text;
            }
            // A settings notice that is not empty means the file could not be read as it was
            // written.
            QVERIFY2(takeSettingsNotice().isEmpty(), "the file was damaged");
            // The window may be killed between storing a search and telling it.
            QVERIFY2(stored.size() == reported.size() || stored.size() == reported.size() + 1,
                     qPrintable(stored.join(u' ') + u" / "_qs + reported.join(u' ')));
            // Only the shared prefix is compared, so the one extra stored search is allowed.
            const qsizetype common = std::min(stored.size(), reported.size());
            QCOMPARE(stored.mid(0, common), reported.mid(0, common));
            storedTotal += stored.size();
        }
        // At least one pass must store something; otherwise every kill came before any search was
        // stored.
        QVERIFY(storedTotal > 0);
    }
};

QTEST_MAIN(TestRecentSearches)
#include "tst_recentsearches.moc"
