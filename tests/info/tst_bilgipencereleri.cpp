// Mouse moves go through the window, as the window system delivers them, so
// the widget under the pointer and its ancestors decide who sees a move.
#define QTEST_QPA_MOUSE_HANDLING

#include "info/BaglantiAcici.h"
#include "info/BaglantiEtiketi.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/ProgramValues.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records each address it is asked to open, fully encoded, instead of opening it, so a test can
// compare exactly what a click asked for.
class KayıtlıAçıcı : public BağlantıAçıcı
{
public:
    QStringList açılanlar;
    void aç(const QUrl &adres) override { açılanlar << adres.toString(QUrl::FullyEncoded); }
};

// Counts how often a label's font is written.
class YazıDeğişikliğiSayacı : public QObject
{
public:
    int sayı = 0;
    // Returning false lets the event through, so the label still gets its FontChange; the filter
    // only adds to the count.
    bool eventFilter(QObject *, QEvent *olay) override
    {
        if (olay->type() == QEvent::FontChange)
            ++sayı;
        return false;
    }
};

// The palette's WindowText colour, the one a QLabel draws its text with.
QColor yazıRengi(const QWidget *etiket)
{
    return etiket->palette().color(QPalette::WindowText);
}

} // namespace

// Each test shows one dialog through gösterilen and finds its controls by object name through
// denetim; both dialogs are given m_açıcı, whose aç only records.
class TestBilgiPencereleri : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aboutShowsTitleVersionAndNotice();
    void bugReportShowsItsTexts();
    void hoverUnderlinesOneLink_data();
    void hoverUnderlinesOneLink();
    void movesWithinALinkWriteTheFontOnce();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void closesWithButtonAndEsc_data();
    void closesWithButtonAndEsc();

private:
    std::unique_ptr<QDialog> gösterilen(const QString &hangisi);
    // Searches below m_pencere, so gösterilen must have run first; a missing name ends the whole
    // run with qFatal instead of handing back a null pointer.
    template<typename T> T *denetim(const QString &ad) const
    {
        T *bulunan = m_pencere->findChild<T *>(ad);
        if (!bulunan)
            qFatal("no control %s", qPrintable(ad));
        return bulunan;
    }
    void üzerindenGeç(const QString &hedef);

    // Replaced in every init, which deletes the previous folder, so settings saved by one data row
    // are gone for the next.
    std::unique_ptr<QTemporaryDir> m_yapılandırma;
    KayıtlıAçıcı m_açıcı;
    // Not owned: the dialog belongs to the unique_ptr that gösterilen returns, and this is valid
    // only while that one is alive.
    QDialog *m_pencere = nullptr;
};

// Runs before every data row, so each row gets its own XDG_CONFIG_HOME and an empty list of opened
// addresses.
void TestBilgiPencereleri::init()
{
    m_yapılandırma = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_yapılandırma->path().toUtf8());
    m_açıcı.açılanlar.clear();
}

// Any name other than "Hakkında" builds HataBildirmeFormu. The dialog must be exposed before
// pointer moves can reach it; if it is not, qFatal ends the whole run.
std::unique_ptr<QDialog> TestBilgiPencereleri::gösterilen(const QString &hangisi)
{
    std::unique_ptr<QDialog> pencere;
    if (hangisi == u"Hakkında")
        pencere = std::make_unique<HakkindaFormu>(m_açıcı);
    else
        pencere = std::make_unique<HataBildirmeFormu>(m_açıcı);
    m_pencere = pencere.get();
    pencere->show();
    if (!QTest::qWaitForWindowExposed(pencere.get()))
        qFatal("dialog not exposed");
    return pencere;
}

// Moves the pointer over a control; over the bare background or frame, at a
// point that no child covers.
void TestBilgiPencereleri::üzerindenGeç(const QString &hedef)
{
    auto *denetlenen = denetim<QWidget>(hedef);
    // (3, 3) lies just inside the top-left corner; any other control is hovered at its centre.
    const QPoint nokta = (hedef == u"Altlık" || hedef == u"Çerçeve") ? QPoint(3, 3) : denetlenen->rect().center();
    // Only for the background is it checked that no child covers the point, since there a child
    // would take the move.
    QVERIFY2(!denetlenen->childAt(nokta) || hedef != u"Altlık", "the point is not on the bare background");
    QTest::mouseMove(denetlenen, nokta);
}

void TestBilgiPencereleri::aboutShowsTitleVersionAndNotice()
{
    auto pencere = gösterilen(QStringLiteral("Hakkında"));
    QCOMPARE(pencere->windowTitle(), QStringLiteral("Hakkında"));
    QCOMPARE(denetim<QLabel>(QStringLiteral("Etiket0"))->text(), ApplicationTitle());
    QCOMPARE(yazıRengi(denetim<QLabel>(QStringLiteral("Etiket0"))), QColor(0, 0, 192));
    QCOMPARE(denetim<QLabel>(QStringLiteral("Etiket1"))->text(), QStringLiteral("Sürüm 2.18"));
    // The version of the window title, "Sürüm " in place of the title text.
    QVERIFY(ProgramTitle().endsWith(u' ' + denetim<QLabel>(QStringLiteral("Etiket1"))->text().mid(6)));
    const QString uyarı = denetim<QLabel>(QStringLiteral("Etiket2"))->text();
    // The notice must name each of these pieces; the one that is missing becomes the failure
    // message.
    for (const char *parça : {"FreeDict", "GPL", "LibreOffice", "MPL 2.0", "çeviri katalogları", "KAYNAKLAR.txt"})
        QVERIFY2(uyarı.contains(QString::fromUtf8(parça)), parça);
    QCOMPARE(denetim<QLabel>(QStringLiteral("Etiket3"))->text(), QStringLiteral("Pev Yazılım"));
    QCOMPARE(yazıRengi(denetim<QLabel>(QStringLiteral("Etiket3"))), QColor(128, 0, 0));
    QVERIFY(!denetim<QLabel>(QStringLiteral("SimgeKutusu"))->pixmap().isNull());

    auto *bağlantı = denetim<BaglantiEtiketi>(QStringLiteral("PevYazılımEtiketi"));
    QCOMPARE(bağlantı->text(), QStringLiteral("www.pevyazilim.example"));
    QCOMPARE(yazıRengi(bağlantı), QColor(0, 0, 192));
    QVERIFY(!bağlantı->altıÇizili());
    // BitmapCursor is the shape Qt reports for a cursor made from a pixmap, so the link must use
    // such a cursor and not a standard shape.
    QCOMPARE(bağlantı->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(denetim<QPushButton>(QStringLiteral("KapatDüğmesi"))->text(), QStringLiteral("Kapat (Esc)"));
    for (const QLabel *etiket : pencere->findChildren<QLabel *>())
        QVERIFY(!etiket->text().contains(u'#'));
}

void TestBilgiPencereleri::bugReportShowsItsTexts()
{
    auto pencere = gösterilen(QStringLiteral("Hata Bildirme"));
    QCOMPARE(pencere->windowTitle(), QStringLiteral("Hata Bildirme"));
    QCOMPARE(denetim<QLabel>(QStringLiteral("Etiket0"))->text(), QStringLiteral("Hataları Bildirin!"));
    QCOMPARE(yazıRengi(denetim<QLabel>(QStringLiteral("Etiket0"))), QColor(192, 64, 0));
    QCOMPARE(denetim<QLabel>(QStringLiteral("Etiket1"))->text(),
             QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz.\n"
                            "İlginiz için şimdiden teşekkürler..."));
    QVERIFY(!denetim<QLabel>(QStringLiteral("SimgeKutusu"))->pixmap().isNull());
    auto *web = denetim<BaglantiEtiketi>(QStringLiteral("WebEtiketi"));
    auto *ePosta = denetim<BaglantiEtiketi>(QStringLiteral("EPostaEtiketi"));
    QCOMPARE(web->text(), QStringLiteral("Mesaj Gönder"));
    QCOMPARE(ePosta->text(), QStringLiteral("E-Posta Gönder"));
    QCOMPARE(ePosta->toolTip(), QStringLiteral("destek@pevyazilim.example"));
    // Both links start in the same state: this blue, not underlined, and with the pixmap cursor.
    for (const BaglantiEtiketi *bağlantı : {web, ePosta}) {
        QCOMPARE(yazıRengi(bağlantı), QColor(0, 0, 192));
        QVERIFY(!bağlantı->altıÇizili());
        QCOMPARE(bağlantı->cursor().shape(), Qt::BitmapCursor);
    }
}

// Each row names the dialog, the controls the pointer visits in order, and the links that must be
// underlined after the last move.
void TestBilgiPencereleri::hoverUnderlinesOneLink_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QStringList>("hareketler"); // controls the pointer moves over, in order
    QTest::addColumn<QStringList>("altıÇizililer");

    const QString hakkında = QStringLiteral("Hakkında");
    const QString hata = QStringLiteral("Hata Bildirme");
    QTest::newRow("onto the link") << hakkında << QStringList{"Altlık", "PevYazılımEtiketi"}
                                   << QStringList{"PevYazılımEtiketi"};
    // Leaving a link for the bare background removes its underline.
    QTest::newRow("link, then background") << hakkında << QStringList{"PevYazılımEtiketi", "Altlık"} << QStringList{};
    // Leaving it for the frame, a label or the button keeps it.
    QTest::newRow("link, then frame, label, button")
        << hakkında << QStringList{"PevYazılımEtiketi", "Çerçeve", "Etiket2", "KapatDüğmesi"}
        << QStringList{"PevYazılımEtiketi"};
    // Moving straight from one link to the other leaves only the second underlined.
    QTest::newRow("web straight to e-mail") << hata << QStringList{"WebEtiketi", "EPostaEtiketi"}
                                            << QStringList{"EPostaEtiketi"};
    QTest::newRow("e-mail straight to web") << hata << QStringList{"EPostaEtiketi", "WebEtiketi"}
                                            << QStringList{"WebEtiketi"};
    QTest::newRow("e-mail, then text") << hata << QStringList{"EPostaEtiketi", "Etiket1", "SimgeKutusu"}
                                       << QStringList{"EPostaEtiketi"};
    // The background clears whichever link was underlined last.
    QTest::newRow("both, then background")
        << hata << QStringList{"WebEtiketi", "EPostaEtiketi", "Altlık"} << QStringList{};
}

void TestBilgiPencereleri::hoverUnderlinesOneLink()
{
    QFETCH(QString, pencere);
    QFETCH(QStringList, hareketler);
    QFETCH(QStringList, altıÇizililer);

    auto gösterilenPencere = gösterilen(pencere);
    for (const QString &hedef : std::as_const(hareketler))
        üzerindenGeç(hedef);
    // Every link in the dialog is checked, so a link left underlined that the row does not list
    // fails.
    for (const BaglantiEtiketi *bağlantı : gösterilenPencere->findChildren<BaglantiEtiketi *>())
        QCOMPARE(bağlantı->altıÇizili(), altıÇizililer.contains(bağlantı->objectName()));
}

void TestBilgiPencereleri::movesWithinALinkWriteTheFontOnce()
{
    auto pencere = gösterilen(QStringLiteral("Hata Bildirme"));
    auto *web = denetim<BaglantiEtiketi>(QStringLiteral("WebEtiketi"));
    YazıDeğişikliğiSayacı sayaç;
    web->installEventFilter(&sayaç);
    // Three moves within the label, near its left edge, at its centre and near its right edge,
    // must set the underline with one font write, not one per move.
    QTest::mouseMove(web, QPoint(2, 2));
    QTest::mouseMove(web, web->rect().center());
    QTest::mouseMove(web, QPoint(web->width() - 2, 2));
    QVERIFY(web->altıÇizili());
    QCOMPARE(sayaç.sayı, 1);
}

void TestBilgiPencereleri::linksOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("bağlantı");
    // kayıtlıSite and kayıtlıAdres are written to the settings only when they are not null; a null
    // QString leaves the default in force.
    QTest::addColumn<QString>("kayıtlıSite");
    QTest::addColumn<QString>("kayıtlıAdres");
    QTest::addColumn<QString>("açılan");

    QTest::newRow("web site") << "Hakkında" << "PevYazılımEtiketi" << QString() << QString()
                              << "https://www.pevyazilim.example";
    QTest::newRow("web form") << "Hata Bildirme" << "WebEtiketi" << QString() << QString()
                              << "https://www.pevyazilim.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    QTest::newRow("e-mail") << "Hata Bildirme" << "EPostaEtiketi" << QString() << QString()
                            << "mailto:destek@pevyazilim.example";
    // A stored site takes the place of the default site in front of the form's path and query.
    QTest::newRow("stored site") << "Hata Bildirme" << "WebEtiketi" << "http://sozluk.example/" << QString()
                                 << "http://sozluk.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    // A stored address takes the place of the default one after mailto:.
    QTest::newRow("stored address") << "Hata Bildirme" << "EPostaEtiketi" << QString() << "hata@sozluk.example"
                                    << "mailto:hata@sozluk.example";
    // A settings file must not turn a link into something else.
    QTest::newRow("stored file address") << "Hakkında" << "PevYazılımEtiketi" << "file:///etc/passwd" << QString()
                                         << "https://www.pevyazilim.example";
    // A stored site with a query is refused, and the default form address is opened.
    QTest::newRow("stored site with query") << "Hata Bildirme" << "WebEtiketi" << "https://a.example/?x=1" << QString()
                                            << "https://www.pevyazilim.example/asp/mesaj/mesaj.asp?ProgramAdi=Mirsel";
    // A stored address with mail headers is refused, and the default address is opened.
    QTest::newRow("stored address with headers") << "Hata Bildirme" << "EPostaEtiketi" << QString()
                                                 << "a@b.example?bcc=c@d.example" << "mailto:destek@pevyazilim.example";
}

void TestBilgiPencereleri::linksOpenTheirAddresses()
{
    QFETCH(QString, pencere);
    QFETCH(QString, bağlantı);
    QFETCH(QString, kayıtlıSite);
    QFETCH(QString, kayıtlıAdres);
    QFETCH(QString, açılan);

    // isNull, not isEmpty: a null QString writes nothing, while an empty one would be saved.
    if (!kayıtlıSite.isNull())
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, QStringLiteral("Web Sitesi"), kayıtlıSite);
    if (!kayıtlıAdres.isNull())
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, QStringLiteral("E-Posta Adresi"), kayıtlıAdres);
    auto gösterilenPencere = gösterilen(pencere);
    // One click must open exactly one address, and the dialog must stay open afterwards.
    QTest::mouseClick(denetim<BaglantiEtiketi>(bağlantı), Qt::LeftButton);
    QCOMPARE(m_açıcı.açılanlar, QStringList{açılan});
    QVERIFY(gösterilenPencere->isVisible());
}

void TestBilgiPencereleri::closesWithButtonAndEsc_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<bool>("esc");
    // Two rows per dialog, four in all: one closes with the button, one with Esc.
    for (const char *pencere : {"Hakkında", "Hata Bildirme"}) {
        QTest::addRow("%s, Kapat", pencere) << QString::fromUtf8(pencere) << false;
        QTest::addRow("%s, Esc", pencere) << QString::fromUtf8(pencere) << true;
    }
}

void TestBilgiPencereleri::closesWithButtonAndEsc()
{
    QFETCH(QString, pencere);
    QFETCH(bool, esc);
    auto gösterilenPencere = gösterilen(pencere);
    if (esc)
        QTest::keyClick(gösterilenPencere.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(denetim<QPushButton>(QStringLiteral("KapatDüğmesi")), Qt::LeftButton);
    // Closing either way must open no link.
    QVERIFY(!gösterilenPencere->isVisible());
    QVERIFY(m_açıcı.açılanlar.isEmpty());
}

// QTEST_MAIN creates the widget application that the dialogs need.
QTEST_MAIN(TestBilgiPencereleri)
#include "tst_bilgipencereleri.moc"
