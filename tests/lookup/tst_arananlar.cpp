// The recent searches: the drop-down list and section "Arananlar".

#include "AnaFormFixture.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>

using namespace AnaFormFixture;

namespace {

using Çiftler = QList<QPair<QString, QString>>;

// Reads every key and value stored under the recent-searches section, so the tests check what was
// written to storage and not only what the drop-down shows.
Çiftler saklananlar()
{
    return GetAllSettings(AyarlarUygulamaAdı, Ayar::ArananlarBölümü);
}

// Collects the drop-down's entries with index 0 first, so comparing two lists also checks their
// order.
QStringList listesi(const QComboBox &kutu)
{
    QStringList metinler;
    for (int i = 0; i < kutu.count(); ++i)
        metinler << kutu.itemText(i);
    return metinler;
}

// Builds the stored pairs expected for a list: keys count from 1 in list order, so {"ağ", "ak"}
// gives Sira-1 = ağ and Sira-2 = ak.
Çiftler sıralı(const QStringList &metinler)
{
    Çiftler çiftler;
    for (int i = 0; i < metinler.size(); ++i)
        çiftler.append({QStringLiteral("Sira-%1").arg(i + 1), metinler[i]});
    return çiftler;
}

// Eleven texts the fixture's Turkish dictionary finds.
const QStringList bulunanlar{u"ağ"_qs, u"ağa"_qs, u"ağaç"_qs, u"ağı"_qs, u"ak"_qs, u"akı"_qs,
                             u"akş"_qs, u"kit"_qs, u"kita"_qs, u"kitap"_qs, u"İst"_qs};

} // namespace

// Each test starts from reset settings. The fixture is prepared once, inside a temporary folder
// that lives as long as this object.
class TestArananlar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasör;

private slots:
    void initTestCase()
    {
        QVERIFY(m_klasör.isValid());
        hazırla(m_klasör);
    }

    // Resetting before every test keeps searches stored by one test out of the next.
    void init() { ayarlarıSıfırla(); }

    void numberedInSearchOrderAndReloadedOldestFirst()
    {
        {
            // This window lives in its own block, so it is destroyed before the second window
            // reads what it stored.
            Pencere p;
            for (const QString &metin : {u"ağ"_qs, u"zz"_qs, u"ak"_qs, u"kit"_qs})
                p.kutu().setEditText(metin); // "zz" finds nothing and is not kept
            // The drop-down puts the newest search first. Storage, checked next, keeps search
            // order, so the oldest is Sira-1.
            QCOMPARE(listesi(p.kutu()), (QStringList{u"kit"_qs, u"ak"_qs, u"ağ"_qs}));
            QCOMPARE(p.kutu().currentText(), u"kit"_qs);
            QCOMPARE(saklananlar(), sıralı({u"ağ"_qs, u"ak"_qs, u"kit"_qs}));

            // Matching ignores letter case, so "AĞ" counts as the kept "ağ" and neither the list
            // nor the storage grows.
            p.kutu().setEditText(u"AĞ"_qs); // already there in other letter case
            QCOMPARE(listesi(p.kutu()).size(), 3);
            QCOMPARE(saklananlar().size(), 3);
        }
        Pencere yeniden;
        // A new window loads Sira-1 first, so its list is the reverse of the live order seen
        // above.
        QCOMPARE(listesi(yeniden.kutu()), (QStringList{u"ağ"_qs, u"ak"_qs, u"kit"_qs}));
        // Loading fills the list without putting an entry in the edit field, so no search runs and
        // the status stays at the request text.
        QCOMPARE(yeniden.kutu().currentText(), QString()); // loading searches nothing
        QCOMPARE(yeniden.durum(), AnaForm::aramaİsteği);
    }

    void eleventhRewritesNewestFirst()
    {
        Pencere p;
        for (const QString &metin : bulunanlar)
            p.kutu().setEditText(metin);
        // Eleven kept searches are one too many. The first, "ağ", is dropped and the rest are
        // reversed, so "İst" becomes Sira-1 and the top entry.
        QStringList beklenen = bulunanlar.mid(1);
        std::reverse(beklenen.begin(), beklenen.end());
        QCOMPARE(listesi(p.kutu()), beklenen);
        QCOMPARE(saklananlar(), sıralı(beklenen));

        // After the rewrite, a reopened window reads Sira-1 first and so shows the same
        // newest-first order.
        Pencere yeniden;
        QCOMPARE(listesi(yeniden.kutu()), beklenen);
    }

    void pickingAnEntrySearchesIt()
    {
        Pencere p;
        // The popup and the mouse click need a window that is active; otherwise the click can come
        // before the window is on screen.
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.kutu().setEditText(u"ağ"_qs);
        p.kutu().setEditText(u"kit"_qs);
        p.kutu().showPopup();
        QAbstractItemView *görünüm = p.kutu().view();
        QTRY_VERIFY(görünüm->isVisible());
        // Row 1 is "ağ", because "kit", searched last, is row 0.
        const QPoint yer = görünüm->visualRect(görünüm->model()->index(1, 0)).center();
        QTest::mouseClick(görünüm->viewport(), Qt::LeftButton, {}, yer);
        // The popup closes through the event loop after the click, so the check waits for it.
        QTRY_VERIFY(!görünüm->isVisible());
        QCOMPARE(p.kutu().currentText(), u"ağ"_qs);
        // Picking ran a search for "ağ". The drop-down order stays as it was.
        QCOMPARE(p.liste().size(), 3);
        QCOMPARE(listesi(p.kutu()), (QStringList{u"kit"_qs, u"ağ"_qs}));
    }

    void moreThanTenKeysLoadAllAndTakeNoMore()
    {
        // Twelve numbered keys are written directly, more than a window writes. All are loaded,
        // and a new search adds nothing to the box or to storage.
        for (int i = 1; i <= 12; ++i)
            SaveSetting(AyarlarUygulamaAdı, Ayar::ArananlarBölümü, QStringLiteral("Sira-%1").arg(i),
                        QStringLiteral("eski%1").arg(i));
        Pencere p;
        QCOMPARE(p.kutu().count(), 12);
        p.kutu().setEditText(u"ak"_qs);
        QCOMPARE(p.kutu().count(), 12);
        QCOMPARE(saklananlar().size(), 12);
        QCOMPARE(saklananlar().first().second, u"eski1"_qs);
    }

    void keptOnlyWhenTheOptionIsOn()
    {
        SaveSetting(AyarlarUygulamaAdı, Ayar::ArananlarBölümü, u"Sira-1"_qs, u"eski"_qs);
        // With the option at 0, the stored entry is not loaded and new searches are not kept. The
        // stored entry itself is left alone, so storage still holds one.
        ProgramAyarları.ArananlarıSakla = 0;
        Pencere p;
        QCOMPARE(p.kutu().count(), 0);
        p.kutu().setEditText(u"ak"_qs);
        QCOMPARE(p.kutu().count(), 0);
        QCOMPARE(saklananlar().size(), 1);

        // With the option back on, "ağ" is kept. Emptying the list then clears only the drop-down
        // and leaves the edit text as it was.
        ProgramAyarları.ArananlarıSakla = 1;
        p.kutu().setEditText(u"ağ"_qs);
        p.form->ArananlarListesiniBoşalt();
        QCOMPARE(p.kutu().count(), 0);
        QCOMPARE(p.kutu().currentText(), u"ağ"_qs);
    }

    // A window that types is killed at random moments while its searches
    // are being stored: the file it leaves always reads, and holds the
    // searches in the order made, short of at most the one in flight.
    void aKillWhileStoringLosesAtMostTheSearchInFlight()
    {
        // The helper program must sit beside the test binary. It gets the temporary folder as its
        // argument.
        const QString yazan = QCoreApplication::applicationDirPath() + u"/arananlariyazan"_qs;
        QVERIFY(QFile::exists(yazan));
        // The loop points XDG_CONFIG_HOME at each child's settings folder. The guard puts the
        // earlier value back when the test ends.
        const auto geriAl = qScopeGuard([öncekiAyarlar = qgetenv("XDG_CONFIG_HOME")] {
            qputenv("XDG_CONFIG_HOME", öncekiAyarlar);
        });
        int saklananlarınToplamı = 0;
        for (int tur = 0; tur < 12; ++tur) {
            QProcess çocuk;
            çocuk.start(yazan, {m_klasör.path()});
            QVERIFY(çocuk.waitForStarted());
            // Waiting for output means the child is running and has printed its settings folder
            // before the random kill.
            QVERIFY(çocuk.waitForReadyRead(10000));
            QThread::msleep(QRandomGenerator::global()->bounded(80)); // about as long as the typing
            ::kill(pid_t(çocuk.processId()), SIGKILL);
            QVERIFY(çocuk.waitForFinished());
            // The child's first line is its settings folder; each later line is a search it has
            // stored.
            QStringList bildirilen = QString::fromUtf8(çocuk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            const QString ayarKlasörü = bildirilen.takeFirst();

            qputenv("XDG_CONFIG_HOME", QFile::encodeName(ayarKlasörü));
            QStringList saklanan;
            for (const auto &[anahtar, metin] : GetAllSettings(AyarlarUygulamaAdı, Ayar::ArananlarBölümü)) {
                // Keys must read Sira-1, Sira-2 and so on, with no gap and in the order read.
                QCOMPARE(anahtar, QStringLiteral("Sira-%1").arg(saklanan.size() + 1));
                saklanan << metin;
            }
            // A settings notice means the file could not be read whole.
            QVERIFY2(takeSettingsNotice().isEmpty(), "the file was damaged");
            // The window may be killed between storing a search and telling it.
            QVERIFY2(saklanan.size() == bildirilen.size() || saklanan.size() == bildirilen.size() + 1,
                     qPrintable(saklanan.join(u' ') + u" / "_qs + bildirilen.join(u' ')));
            // Only the shared beginning is compared, because storage may hold one search the child
            // had not yet reported.
            const qsizetype ortak = std::min(saklanan.size(), bildirilen.size());
            QCOMPARE(saklanan.mid(0, ortak), bildirilen.mid(0, ortak));
            saklananlarınToplamı += saklanan.size();
        }
        // At least one round must have stored a search, or every kill came too early for the test
        // to show anything.
        QVERIFY(saklananlarınToplamı > 0);
    }
};

QTEST_MAIN(TestArananlar)
#include "tst_arananlar.moc"
