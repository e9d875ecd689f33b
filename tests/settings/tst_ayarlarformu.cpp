// Clicks go through the window, as the window system delivers them: a click
// gives the control the focus before it changes.
#define QTEST_QPA_MOUSE_HANDLING

#include "desktop/KisayolTusuKutusu.h"
#include "platform/AutostartEntry.h"
#include "settings/AnaPencereIslemleri.h"
#include "settings/AyarlarFormu.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"
#include "startup/DataFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Records what the dialog asks of the main window, and in what state.
class KayıtlıAnaPencere : public AnaPencereİşlemleri
{
public:
    // Each main-window call appended in order, as the strings the tests compare.
    QStringList çağrılar;
    // Set by gösterilenForm so PencereyiGöster can record whether the dialog was still visible
    // when it was called.
    const QWidget *ayarlarFormu = nullptr;
    // A copy of ProgramAyarları taken at the moment of the call, showing which settings were
    // already applied by then.
    ProgramAyarlarıKaydı biçimlendirilenAyarlar;

    void BildirimAlanınaSimgeEkle() override { çağrılar << QStringLiteral("simge ekle"); }
    void BildirimAlanındanSimgeyiSil() override { çağrılar << QStringLiteral("simgeyi sil"); }
    void PencereyiGöster() override
    {
        // The two strings let a test require that the dialog is hidden before the main window is
        // shown.
        çağrılar << (ayarlarFormu->isVisible() ? QStringLiteral("göster, ayarlar açıkken") : QStringLiteral("göster"));
    }
    void ArananlarListesiniBoşalt() override { çağrılar << QStringLiteral("arananları boşalt"); }
    void AnlamKutusunuBiçimlendir() override
    {
        çağrılar << QStringLiteral("biçimlendir");
        biçimlendirilenAyarlar = ProgramAyarları;
    }
};

using Ayarlar = QList<QPair<QString, QString>>;

void kaydet(const Ayarlar &ayarlar)
{
    // Each pair is written to Ayar::Bölüm in list order.
    for (const auto &[anahtar, değer] : ayarlar)
        SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, anahtar, değer);
}

Ayarlar kayıtlıAyarlar()
{
    // Compared as a whole list, so both the entries and their order count.
    return GetAllSettings(AyarlarUygulamaAdı, Ayar::Bölüm);
}

// What a prefix search of the installed families gives, letter case ignored;
// the second family when none begins so.
QString bulunacakYazıTipi(const QString &ad)
{
    // For example, "arial" returns the first family in QFontDatabase order whose name starts with
    // those letters; with no match and fewer than two families, value(1) is an empty string.
    const QStringList aileler = QFontDatabase::families();
    for (const QString &aile : aileler)
        if (aile.startsWith(ad, Qt::CaseInsensitive))
            return aile;
    return aileler.value(1);
}

QString başlangıçKaydı()
{
    // init points XDG_CONFIG_HOME at a temporary folder, so this path is inside it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/Mirsel.desktop");
}

QString dosyaMetni(const QString &yol)
{
    QFile dosya(yol);
    // An empty string when the file is missing lets the contains checks simply fail.
    return dosya.open(QIODevice::ReadOnly) ? QString::fromUtf8(dosya.readAll()) : QString();
}

// Opposite stores: boxes 1, key 0, size 3, colour 0 here; boxes 0, key 75 (the letter K), size 1,
// colour 4 in HepsiKapalı.
const Ayarlar HepsiAçık{{Ayar::BaşlangıçtaAçılsın, "1"}, {Ayar::ArkaPlandaÇalışsın, "1"},
                        {Ayar::ArananSözcükleriSakla, "1"}, {Ayar::KısayolTuşu, "0"},
                        {Ayar::YazıTipi, "DejaVu Sans"},      {Ayar::YazıBoyutu, "3"},
                        {Ayar::ZeminRengi, "0"}};
const Ayarlar HepsiKapalı{{Ayar::BaşlangıçtaAçılsın, "0"}, {Ayar::ArkaPlandaÇalışsın, "0"},
                          {Ayar::ArananSözcükleriSakla, "0"}, {Ayar::KısayolTuşu, "75"},
                          {Ayar::YazıTipi, "DejaVu Serif"},     {Ayar::YazıBoyutu, "1"},
                          {Ayar::ZeminRengi, "4"}};

} // namespace

class TestAyarlarFormu : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void captionsAndLists();
    void pageShownFirst();
    void showsStoredSettings_data();
    void showsStoredSettings();
    void startWithSessionRulesBackgroundBox();
    void changeCountsOnlyWithFocus_data();
    void changeCountsOnlyWithFocus();
    void clickIsTheUsersChange();
    void factorySettingsStoreNothing();
    void confirmTurningEverythingOff();
    void confirmTurningEverythingOn();
    void failedRunEntryIsReportedAndConfirmingGoesOn();
    void cancelStoresNothing_data();
    void cancelStoresNothing();

private:
    std::unique_ptr<AyarlarFormu> gösterilenForm(const Ayarlar &ayarlar, bool yazıTipiSayfası = false);
    // qFatal stops the whole run when a control name is missing, instead of a null pointer
    // crashing a check later.
    template<typename T> T *denetim(const QString &ad) const
    {
        T *bulunan = m_form->findChild<T *>(ad);
        if (!bulunan)
            qFatal("no control %s", qPrintable(ad));
        return bulunan;
    }
    QPushButton *tamam() const { return denetim<QPushButton>(QStringLiteral("TamamDüğmesi")); }
    QTextEdit *örnek() const { return denetim<QTextEdit>(QStringLiteral("ÖrnekKutusu")); }

    // Replaced in each init, so every test gets its own settings and autostart files.
    std::unique_ptr<QTemporaryDir> m_yapılandırma;
    KayıtlıAnaPencere m_anaPencere;
    // Points at the form owned by the unique_ptr the running test holds; it is valid only while
    // that form lives.
    AyarlarFormu *m_form = nullptr;
};

void TestAyarlarFormu::init()
{
    // A fresh settings folder for every test: its own settings and autostart files.
    m_yapılandırma = std::make_unique<QTemporaryDir>();
    // ProgramAyarları and the recorder are reset as well, so no state from one test leaks into the
    // next.
    qputenv("XDG_CONFIG_HOME", m_yapılandırma->path().toUtf8());
    ProgramAyarları = {};
    m_anaPencere = {};
}

std::unique_ptr<AyarlarFormu> TestAyarlarFormu::gösterilenForm(const Ayarlar &ayarlar, bool yazıTipiSayfası)
{
    // Saved before the form is created, so what the form shows comes from this list.
    kaydet(ayarlar);
    auto form = std::make_unique<AyarlarFormu>(m_anaPencere);
    m_form = form.get();
    m_anaPencere.ayarlarFormu = m_form;
    // The page is chosen before show, so the form is exposed on that page.
    if (yazıTipiSayfası)
        form->yazıTipiSayfasınıSeç();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("settings dialog not exposed");
    return form;
}

void TestAyarlarFormu::captionsAndLists()
{
    auto form = gösterilenForm({});
    QCOMPARE(form->windowTitle(), QStringLiteral("Ayarlar"));
    auto *sekmeler = denetim<QTabWidget>(QStringLiteral("SekmeNesnesi"));
    QCOMPARE(sekmeler->tabText(0), QStringLiteral("&Program"));
    QCOMPARE(sekmeler->tabToolTip(0), QStringLiteral("Program ayarları"));
    QCOMPARE(sekmeler->tabText(1), QStringLiteral("&Yazı Tipi"));
    QCOMPARE(sekmeler->tabToolTip(1), QStringLiteral("Yazı tipi ayarları"));

    const QList<QPair<QString, QString>> onaylar{
        {"BaşlangıçtaAçılsınOnayı", "&Windows başladığında otomatik açılsın "},
        {"ArkaPlandaÇalışsınOnayı", "Progra&m arka planda çalışsın "},
        {"SonArananSözcükleriSaklaOnayı", "&Son aranan 10 sözcüğü sakla "}};
    for (const auto &[ad, başlık] : onaylar) {
        auto *onay = denetim<QCheckBox>(ad);
        QCOMPARE(onay->text(), başlık);
        QCOMPARE(onay->cursor().shape(), Qt::PointingHandCursor);
    }

    // "---" comes first, then A to Z, so a letter's position is its code minus 64: for example, K
    // is 75 and sits at index 11.
    QStringList tuşlar{"---"};
    for (char harf = 'A'; harf <= 'Z'; ++harf)
        tuşlar << QString(QChar(harf));
    const auto girdiler = [](const QComboBox *liste) {
        QStringList metinler;
        for (int i = 0; i < liste->count(); ++i)
            metinler << liste->itemText(i);
        return metinler;
    };
    QCOMPARE(girdiler(denetim<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))), tuşlar);
    QCOMPARE(girdiler(denetim<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))),
             QStringList({"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"}));
    QCOMPARE(girdiler(denetim<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))),
             QStringList({"Beyaz", "Mor", "Turkuaz", "Yeşil", "Sarı", "Zemin Rengi"}));
    // The font list is exactly the installed families, in the same order.
    QCOMPARE(girdiler(denetim<QComboBox>(QStringLiteral("YazıTipleriKutusu"))), QFontDatabase::families());

    QStringList etiketler;
    // Labels have no object names, so their texts are checked by membership.
    for (const QLabel *etiket : form->findChildren<QLabel *>())
        etiketler << etiket->text();
    for (const char *metin : {"&Kısayol tuşu:", "Yazı &Tipleri:", "Yazı Tipi &Boyutu:", "Zemin &Rengi:"})
        QVERIFY2(etiketler.contains(QString::fromUtf8(metin)), metin);
    QCOMPARE(örnek()->toPlainText(), QStringLiteral("Eğer \"Tamam\" düğmesine basarsanız, \"Sözcüğün Anlamı\" "
                                                    "kutusunun metni buradaki gibi görünecektir."));
    QCOMPARE(denetim<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi"))->text(), QStringLiteral("İlk Ay&arlar"));
    QCOMPARE(tamam()->text(), QStringLiteral("Tamam"));
    QCOMPARE(denetim<QPushButton>(QStringLiteral("İptalDüğmesi"))->text(), QStringLiteral("İptal"));
}

void TestAyarlarFormu::pageShownFirst()
{
    {
        auto form = gösterilenForm({});
        QCOMPARE(denetim<QTabWidget>(QStringLiteral("SekmeNesnesi"))->currentIndex(), 0);
        QVERIFY(denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isVisible());
    }
    auto form = gösterilenForm({}, true);
    QCOMPARE(denetim<QTabWidget>(QStringLiteral("SekmeNesnesi"))->currentIndex(), 1);
    QVERIFY(örnek()->isVisible());
    QVERIFY(!denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isVisible());
}

void TestAyarlarFormu::showsStoredSettings_data()
{
    QTest::addColumn<Ayarlar>("ayarlar");
    QTest::addColumn<QList<bool>>("onaylar"); // the three boxes
    QTest::addColumn<bool>("arkaPlanSeçilebilir");
    QTest::addColumn<int>("tuşSırası");
    QTest::addColumn<QString>("tuşEtiketi");
    QTest::addColumn<QString>("yazıTipi");
    QTest::addColumn<int>("boyut");
    QTest::addColumn<int>("zemin");

    // An empty store gives the defaults: all boxes checked, background disabled because starting
    // with the session is on, no key, a font found from "Arial", size 3, colour 0.
    QTest::newRow("empty store") << Ayarlar{} << QList<bool>{true, true, true} << false << 0
                                 << "kısayol tuşu yok!" << bulunacakYazıTipi("Arial") << 3 << 0;
    // "75" selects index 11 and the label "(CTRL+K)"; the lower-case font name still finds DejaVu
    // Serif.
    QTest::newRow("everything off, letter case of the font ignored")
        << Ayarlar{{Ayar::BaşlangıçtaAçılsın, "0"}, {Ayar::ArkaPlandaÇalışsın, "0"},
                   {Ayar::ArananSözcükleriSakla, "0"}, {Ayar::KısayolTuşu, "75"},
                   {Ayar::YazıTipi, "dejavu serif"},     {Ayar::YazıBoyutu, "1"},
                   {Ayar::ZeminRengi, "4"}}
        << QList<bool>{false, false, false} << true << 11 << "(CTRL+K)" << "DejaVu Serif" << 1 << 4;
    // "90" selects index 26 and "(CTRL+Z)"; an unknown font falls back to the second family.
    QTest::newRow("font not installed: the second entry")
        << Ayarlar{{Ayar::YazıTipi, "Yok Böyle Bir Yazı Tipi"}, {Ayar::YazıBoyutu, "4"}, {Ayar::ZeminRengi, "5"},
                   {Ayar::KısayolTuşu, "90"}}
        << QList<bool>{true, true, true} << false << 26 << "(CTRL+Z)" << QFontDatabase::families().value(1) << 4 << 5;
    // "DejaVu" is only a prefix, so the first family that starts with it is chosen.
    QTest::newRow("font name is a prefix") << Ayarlar{{Ayar::YazıTipi, "DejaVu"}} << QList<bool>{true, true, true}
                                           << false << 0 << "kısayol tuşu yok!" << bulunacakYazıTipi("DejaVu") << 3 << 0;
    // Written by hand: starting with the session always runs in the background.
    QTest::newRow("start with the session but not in the background")
        << Ayarlar{{Ayar::BaşlangıçtaAçılsın, "1"}, {Ayar::ArkaPlandaÇalışsın, "0"}}
        << QList<bool>{true, true, true} << false << 0 << "kısayol tuşu yok!" << bulunacakYazıTipi("Arial") << 3 << 0;
}

void TestAyarlarFormu::showsStoredSettings()
{
    QFETCH(Ayarlar, ayarlar);
    QFETCH(QList<bool>, onaylar);
    QFETCH(bool, arkaPlanSeçilebilir);
    QFETCH(int, tuşSırası);
    QFETCH(QString, tuşEtiketi);
    QFETCH(QString, yazıTipi);
    QFETCH(int, boyut);
    QFETCH(int, zemin);

    auto form = gösterilenForm(ayarlar);
    QCOMPARE(denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"))->isChecked(), onaylar[0]);
    QCOMPARE(denetim<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isChecked(), onaylar[1]);
    QCOMPARE(denetim<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isEnabled(), arkaPlanSeçilebilir);
    QCOMPARE(denetim<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"))->isChecked(), onaylar[2]);
    QCOMPARE(denetim<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))->currentIndex(), tuşSırası);
    QCOMPARE(denetim<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), tuşEtiketi);
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıTipleriKutusu"))->currentText(), yazıTipi);
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))->currentIndex(), boyut);
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))->currentIndex(), zemin);

    QCOMPARE(örnek()->font().family(), yazıTipi);
    // The preview takes its point size from YazıBoyutları at the size index and its background
    // from ZeminRengiAt for the colour index.
    QCOMPARE(örnek()->font().pointSize(), YazıBoyutları[boyut]);
    QCOMPARE(örnek()->palette().color(QPalette::Base), ZeminRengiAt(zemin));
    // With nothing changed yet, Tamam is disabled and the main window has not been asked for
    // anything.
    QVERIFY(!tamam()->isEnabled());
    QVERIFY(m_anaPencere.çağrılar.isEmpty());
}

void TestAyarlarFormu::startWithSessionRulesBackgroundBox()
{
    auto form = gösterilenForm({{Ayar::BaşlangıçtaAçılsın, "0"}, {Ayar::ArkaPlandaÇalışsın, "1"}});
    auto *başlangıç = denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    auto *arkaPlan = denetim<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"));

    // Giving the box focus before changing it makes the change count as the user's.
    arkaPlan->setFocus();
    arkaPlan->setChecked(false);
    başlangıç->setFocus();
    başlangıç->setChecked(true);
    // Checking start-with-session forces the background box on and locks it.
    QVERIFY(arkaPlan->isChecked());
    QVERIFY(!arkaPlan->isEnabled());
    // Cleared, the box shows the value in effect, not what the user had clicked.
    başlangıç->setChecked(false);
    QVERIFY(arkaPlan->isChecked());
    QVERIFY(arkaPlan->isEnabled());
}

void TestAyarlarFormu::changeCountsOnlyWithFocus_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("yeniDeğer"); // check state or list position
    QTest::addColumn<bool>("odakta");
    QTest::addColumn<bool>("örnekDeğişir");

    // Each new value differs from the starting store below (boxes 0 to 1, key 0 to 11, last family
    // to first, size 1 to 0, colour 4 to 2); only the three font-page lists change the preview.
    const QList<std::tuple<const char *, int, bool>> denetimler{
        {"BaşlangıçtaAçılsınOnayı", 1, false},  {"ArkaPlandaÇalışsınOnayı", 1, false},
        {"SonArananSözcükleriSaklaOnayı", 1, false}, {"KısayolTuşuKutusu", 11, false},
        {"YazıTipleriKutusu", 0, true},         {"YazıTipiBoyutuKutusu", 0, true},
        {"YazıZeminiRengiKutusu", 2, true}};
    for (const auto &[ad, değer, örnekDeğişir] : denetimler) {
        QTest::addRow("%s by the user", ad) << QString::fromUtf8(ad) << değer << true << örnekDeğişir;
        QTest::addRow("%s by the program", ad) << QString::fromUtf8(ad) << değer << false << örnekDeğişir;
    }
}

void TestAyarlarFormu::changeCountsOnlyWithFocus()
{
    QFETCH(QString, ad);
    QFETCH(int, yeniDeğer);
    QFETCH(bool, odakta);
    QFETCH(bool, örnekDeğişir);

    // Everything off, the last family, "Küçük" on "Sarı": every change above is one.
    auto form = gösterilenForm({{Ayar::BaşlangıçtaAçılsın, "0"}, {Ayar::ArkaPlandaÇalışsın, "0"},
                                {Ayar::ArananSözcükleriSakla, "0"}, {Ayar::YazıTipi, QFontDatabase::families().last()},
                                {Ayar::YazıBoyutu, "1"}, {Ayar::ZeminRengi, "4"}});
    const QFont öncekiYazı = örnek()->font();
    const QColor öncekiZemin = örnek()->palette().color(QPalette::Base);

    auto *değişen = denetim<QWidget>(ad);
    // Focus on İptal instead makes the same change look as if the program made it.
    if (odakta)
        değişen->setFocus();
    else
        denetim<QWidget>(QStringLiteral("İptalDüğmesi"))->setFocus();
    if (auto *onay = qobject_cast<QCheckBox *>(değişen))
        onay->setChecked(yeniDeğer == 1);
    else
        qobject_cast<QComboBox *>(değişen)->setCurrentIndex(yeniDeğer);

    // Tamam becomes enabled only for a change made while the control had focus.
    QCOMPARE(tamam()->isEnabled(), odakta);
    const bool örnekDeğişti = örnek()->font() != öncekiYazı || örnek()->palette().color(QPalette::Base) != öncekiZemin;
    QCOMPARE(örnekDeğişti, odakta && örnekDeğişir);
    if (ad == u"KısayolTuşuKutusu") // the label follows every change
        QCOMPARE(denetim<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), QStringLiteral("(CTRL+K)"));
}

void TestAyarlarFormu::clickIsTheUsersChange()
{
    auto form = gösterilenForm({});
    denetim<QPushButton>(QStringLiteral("İptalDüğmesi"))->setFocus();
    // With QTEST_QPA_MOUSE_HANDLING the click first gives the box focus, so even with focus on
    // İptal beforehand it counts as the user's change; the box starts checked from the empty
    // store.
    QTest::mouseClick(denetim<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı")), Qt::LeftButton);
    QVERIFY(!denetim<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"))->isChecked());
    QVERIFY(tamam()->isEnabled());
}

void TestAyarlarFormu::factorySettingsStoreNothing()
{
    auto form = gösterilenForm(HepsiKapalı);
    const ProgramAyarlarıKaydı yürürlükteki = ProgramAyarları;
    // İlk Ayarlar resets only the controls, to the defaults; size index 3 shows as 12 points on
    // white.
    QTest::mouseClick(denetim<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi")), Qt::LeftButton);

    for (const char *ad : {"BaşlangıçtaAçılsınOnayı", "ArkaPlandaÇalışsınOnayı", "SonArananSözcükleriSaklaOnayı"})
        QVERIFY2(denetim<QCheckBox>(QString::fromUtf8(ad))->isChecked(), ad);
    QVERIFY(!denetim<QCheckBox>(QStringLiteral("ArkaPlandaÇalışsınOnayı"))->isEnabled());
    QCOMPARE(denetim<QComboBox>(QStringLiteral("KısayolTuşuKutusu"))->currentIndex(), 0);
    QCOMPARE(denetim<QLabel>(QStringLiteral("KısayolTuşuEtiketi"))->text(), QStringLiteral("kısayol tuşu yok!"));
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıTipleriKutusu"))->currentText(), bulunacakYazıTipi("Arial"));
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıTipiBoyutuKutusu"))->currentIndex(), 3);
    QCOMPARE(denetim<QComboBox>(QStringLiteral("YazıZeminiRengiKutusu"))->currentIndex(), 0);
    QCOMPARE(örnek()->font().family(), bulunacakYazıTipi("Arial"));
    QCOMPARE(örnek()->font().pointSize(), 12);
    QCOMPARE(örnek()->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(tamam()->isEnabled());

    // Until Tamam is pressed, the store and the settings in effect are unchanged and the main
    // window has not been called.
    QCOMPARE(kayıtlıAyarlar(), HepsiKapalı);
    QCOMPARE(ProgramAyarları.KısayolTuşu, yürürlükteki.KısayolTuşu);
    QCOMPARE(ProgramAyarları.YazıTipi, yürürlükteki.YazıTipi);
    QVERIFY(m_anaPencere.çağrılar.isEmpty());
}

void TestAyarlarFormu::confirmTurningEverythingOff()
{
    // Seeds one recent search and a run entry so the test can see both removed on confirm.
    SaveSetting(AyarlarUygulamaAdı, Ayar::ArananlarBölümü, QStringLiteral("Sira-1"), QStringLiteral("ağaç"));
    QCOMPARE(RegistryWriteValue(Registry::CurrentUser, Registry::RunKey, "Mirsel", "mirsel -simge", Registry::TextValue), 0);
    auto form = gösterilenForm(HepsiAçık, true);

    // The user clicks through both pages.
    const auto tıkla = [this](const char *ad) {
        auto *onay = denetim<QCheckBox>(QString::fromUtf8(ad));
        onay->setFocus();
        onay->click();
    };
    const auto seç = [this](const char *ad, int sıra) {
        auto *liste = denetim<QComboBox>(QString::fromUtf8(ad));
        liste->setFocus();
        liste->setCurrentIndex(sıra);
    };
    // indexOf gives -1 when DejaVu Serif is not installed.
    seç("YazıTipleriKutusu", QFontDatabase::families().indexOf("DejaVu Serif"));
    seç("YazıTipiBoyutuKutusu", 0);
    seç("YazıZeminiRengiKutusu", 2);
    denetim<QTabWidget>(QStringLiteral("SekmeNesnesi"))->setCurrentIndex(0);
    tıkla("BaşlangıçtaAçılsınOnayı");
    tıkla("ArkaPlandaÇalışsınOnayı");
    tıkla("SonArananSözcükleriSaklaOnayı");
    // 'Q' - 64 is 17, the Q entry; it is stored as "81", the letter's code.
    seç("KısayolTuşuKutusu", 'Q' - 64);
    QTest::mouseClick(tamam(), Qt::LeftButton);

    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // The dialog is out of the way before the main window comes up.
    QCOMPARE(m_anaPencere.çağrılar, QStringList({"simgeyi sil", "göster", "arananları boşalt", "biçimlendir"}));
    QCOMPARE(kayıtlıAyarlar(), Ayarlar({{Ayar::BaşlangıçtaAçılsın, "0"}, {Ayar::ArkaPlandaÇalışsın, "0"},
                                        {Ayar::ArananSözcükleriSakla, "0"}, {Ayar::KısayolTuşu, "81"},
                                        {Ayar::YazıTipi, "DejaVu Serif"}, {Ayar::YazıBoyutu, "0"},
                                        {Ayar::ZeminRengi, "2"}}));
    QVERIFY(GetAllSettings(AyarlarUygulamaAdı, Ayar::ArananlarBölümü).isEmpty());
    // With start-with-session off, no autostart file is left.
    QVERIFY(!QFile::exists(başlangıçKaydı()));
    const ProgramAyarlarıKaydı &biçim = m_anaPencere.biçimlendirilenAyarlar;
    QCOMPARE(biçim.YazıTipi, QStringLiteral("DejaVu Serif"));
    QCOMPARE(biçim.YazıBoyutu, 0);
    QCOMPARE(biçim.ZeminRengi, 2);
    QCOMPARE(ProgramAyarları.KısayolTuşu, 'Q');
    QCOMPARE(ProgramAyarları.ArkaPlandaÇalışsın, 0);
}

void TestAyarlarFormu::confirmTurningEverythingOn()
{
    // No recent searches stored: deleting them fails, silently.
    auto form = gösterilenForm(HepsiKapalı);
    auto *başlangıç = denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    başlangıç->setFocus();
    başlangıç->click();
    auto *arananlar = denetim<QCheckBox>(QStringLiteral("SonArananSözcükleriSaklaOnayı"));
    arananlar->setFocus();
    arananlar->click();
    QTest::mouseClick(tamam(), Qt::LeftButton);

    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Background is forced on with start-with-session, so the icon is added; recent searches stay
    // saved, so the list is not emptied.
    QCOMPARE(m_anaPencere.çağrılar, QStringList({"simge ekle", "biçimlendir"}));
    // Only the first four entries are checked; the font entries are as HepsiKapalı left them.
    QCOMPARE(kayıtlıAyarlar().mid(0, 4), Ayarlar({{Ayar::BaşlangıçtaAçılsın, "1"}, {Ayar::ArkaPlandaÇalışsın, "1"},
                                                  {Ayar::ArananSözcükleriSakla, "1"}, {Ayar::KısayolTuşu, "75"}}));
    const QString giriş = dosyaMetni(başlangıçKaydı());
    // The Exec line must be exactly the command autostartCommand builds for the program in the
    // data folder, with -simge.
    QVERIFY2(giriş.contains(QStringLiteral("\nExec=") + autostartCommand(DataFolder() + "mirsel", {"-simge"}) + "\n"),
             qPrintable(giriş));
    QVERIFY2(giriş.contains(QStringLiteral("mirsel -simge\n")), qPrintable(giriş));
}

void TestAyarlarFormu::failedRunEntryIsReportedAndConfirmingGoesOn()
{
    // A file where the autostart folder belongs: the entry cannot be written.
    QFile engel(m_yapılandırma->filePath(QStringLiteral("autostart")));
    QVERIFY(engel.open(QIODevice::WriteOnly));
    engel.close();
    auto form = gösterilenForm(HepsiKapalı);
    auto *başlangıç = denetim<QCheckBox>(QStringLiteral("BaşlangıçtaAçılsınOnayı"));
    başlangıç->setFocus();
    başlangıç->click();

    // The error dialog: read it and go on ("Evet").
    QStringList hatalar;
    // The error box is modal and runs its own loop inside mouseClick; this timer fires within that
    // loop every 20 ms, records the text and presses Yes.
    QTimer yanıtlayan;
    connect(&yanıtlayan, &QTimer::timeout, this, [&hatalar] {
        for (QWidget *pencere : QApplication::topLevelWidgets()) {
            auto *kutu = qobject_cast<QMessageBox *>(pencere);
            if (kutu && kutu->isVisible()) {
                hatalar << kutu->text();
                kutu->button(QMessageBox::Yes)->click();
            }
        }
    });
    yanıtlayan.start(20);
    QTest::mouseClick(tamam(), Qt::LeftButton);

    // Exactly one message; its error code line must not read 0.
    QCOMPARE(hatalar.size(), 1);
    QVERIFY2(hatalar[0].contains(QStringLiteral("başlatma kaydı yazılamadı")), qPrintable(hatalar[0]));
    QVERIFY2(!hatalar[0].contains(QStringLiteral("Hata Kodu: 0\n")), qPrintable(hatalar[0]));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    // Confirming goes on after the error: the icon is added, the recent list is emptied because
    // its box stayed off, and formatting follows.
    QCOMPARE(m_anaPencere.çağrılar, QStringList({"simge ekle", "arananları boşalt", "biçimlendir"}));
    QCOMPARE(kayıtlıAyarlar().first(), qMakePair(Ayar::BaşlangıçtaAçılsın, QStringLiteral("1")));
}

void TestAyarlarFormu::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("nasıl");
    QTest::newRow("İptal") << "İptal";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window frame") << "frame";
}

void TestAyarlarFormu::cancelStoresNothing()
{
    QFETCH(QString, nasıl);
    auto form = gösterilenForm(HepsiKapalı);
    const ProgramAyarlarıKaydı yürürlükteki = ProgramAyarları;
    // İlk Ayarlar first, so there are pending changes for cancelling to throw away.
    QTest::mouseClick(denetim<QPushButton>(QStringLiteral("İlkAyarlarDüğmesi")), Qt::LeftButton);

    if (nasıl == u"İptal")
        QTest::mouseClick(denetim<QPushButton>(QStringLiteral("İptalDüğmesi")), Qt::LeftButton);
    else if (nasıl == u"Esc")
        QTest::keyClick(form.get(), Qt::Key_Escape);
    else
        form->close();

    QVERIFY(!form->isVisible());
    // Each of the three ways ends the dialog as Rejected, and the store, the settings in effect,
    // the autostart file and the main window are all left untouched.
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(kayıtlıAyarlar(), HepsiKapalı);
    QCOMPARE(ProgramAyarları.BaşlangıçtaAçılsın, yürürlükteki.BaşlangıçtaAçılsın);
    QCOMPARE(ProgramAyarları.KısayolTuşu, yürürlükteki.KısayolTuşu);
    QCOMPARE(ProgramAyarları.YazıTipi, yürürlükteki.YazıTipi);
    QVERIFY(!QFile::exists(başlangıçKaydı()));
    QVERIFY(m_anaPencere.çağrılar.isEmpty());
}

QTEST_MAIN(TestAyarlarFormu)
#include "tst_ayarlarformu.moc"
