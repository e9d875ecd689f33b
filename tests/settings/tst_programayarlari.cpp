/*
 * Qt Test cases for the program's settings layer: the two number parsers, reading defaults from an
 * empty store, saving the seven main keys in order, recovering from garbage values, the hotkey
 * range, locale-formatted window margins, the last dictionary, background colours and the database
 * password. Before each test, init gives it a fresh temporary directory as XDG_CONFIG_HOME, clears
 * the global ProgramAyarları and sets the C locale, so no test sees another's values. Tests plant
 * raw text with ayarla and then call the typed readers.
 */
#include "settings/DatabasePassword.h"
#include "settings/ProgramAyarlari.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QTemporaryDir>
#include <QtTest>

using Pairs = QList<QPair<QString, QString>>;

namespace {

// Writes text straight into the Ayar::Bölüm section, bypassing the typed savers, so a test can
// store any text a hand-edited file might hold.
void ayarla(const QString &anahtar, const QString &değer)
{
    SaveSetting(AyarlarUygulamaAdı, Ayar::Bölüm, anahtar, değer);
}

} // namespace

// QFETCH and addColumn need a registered metatype, so without this the optional column would not
// compile.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestProgramAyarlari : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        // This must come before any settings access so each test starts with an empty store.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        ProgramAyarları = {};
        // C uses a dot as the decimal separator; windowPositionsUseTheUsersLocale overrides it for
        // its own test.
        QLocale::setDefault(QLocale::c());
    }

    void integerConversion_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<std::optional<qint64>>("beklenen");
        QTest::newRow("plain") << u"75"_qs << std::optional<qint64>(75);
        QTest::newRow("blanks and sign") << u"  -3 "_qs << std::optional<qint64>(-3);
        QTest::newRow("plus") << u"+1"_qs << std::optional<qint64>(1);
        // Rounding is half to even: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
        QTest::newRow("half down to even") << u"2.5"_qs << std::optional<qint64>(2);
        QTest::newRow("half up to even") << u"3.5"_qs << std::optional<qint64>(4);
        QTest::newRow("negative half") << u"-0.5"_qs << std::optional<qint64>(0);
        QTest::newRow("fraction") << u"0.6"_qs << std::optional<qint64>(1);
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        QTest::newRow("letters") << u"abc"_qs << std::optional<qint64>();
        // The whole text must be a number, so a letter after the digits rejects it, as do forty
        // nines (past qint64) and a non-ASCII digit.
        QTest::newRow("trailing letters") << u"2abc"_qs << std::optional<qint64>();
        QTest::newRow("too large") << QString(40, u'9') << std::optional<qint64>();
        QTest::newRow("other digits") << u"٣"_qs << std::optional<qint64>();
    }

    void integerConversion()
    {
        QFETCH(QString, metin);
        QFETCH(std::optional<qint64>, beklenen);
        QCOMPARE(TamSayıyaÇevir(metin), beklenen);
    }

    void leadingNumberConversion_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<qint64>("beklenen");
        // Unlike TamSayıyaÇevir, this reads only the leading number: it gives 0 when there is
        // none, rounds -3.5 to -4 and saturates at the qint64 maximum instead of failing.
        QTest::newRow("2abc") << u"2abc"_qs << qint64(2);
        QTest::newRow("abc") << u"abc"_qs << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("2.5") << u"2.5"_qs << qint64(2);
        QTest::newRow("3.5") << u"3.5"_qs << qint64(4);
        QTest::newRow("blanks first") << u"   12 x"_qs << qint64(12);
        QTest::newRow("negative") << u"-3.5kg"_qs << qint64(-4);
        QTest::newRow("saturates") << QString(10000, u'9') << std::numeric_limits<qint64>::max();
    }

    void leadingNumberConversion()
    {
        QFETCH(QString, metin);
        QFETCH(qint64, beklenen);
        QCOMPARE(BaştakiSayıyıAl(metin), beklenen);
    }

    void anEmptyStoreGivesTheDefaults()
    {
        ProgramAyarları.KısayolTuşu = 75;
        AyarlarıOku();
        QCOMPARE(ProgramAyarları.BaşlangıçtaAçılsın, 1);
        QCOMPARE(ProgramAyarları.ArkaPlandaÇalışsın, 1);
        QCOMPARE(ProgramAyarları.ArananlarıSakla, 1);
        QCOMPARE(ProgramAyarları.KısayolTuşu, 75); // no key: left as it was
        QCOMPARE(ProgramAyarları.YazıTipi, u"Arial"_qs);
        QCOMPARE(ProgramAyarları.YazıBoyutu, qint16(3));
        QCOMPARE(ProgramAyarları.ZeminRengi, qint16(0));
        QCOMPARE(SonKullanılanSözlüğüOku(), 0);
        QVERIFY(!ÜstBoşluğuOku() && !SolBoşluğuOku());
        QCOMPARE(databasePassword(), u"pEv218"_qs);
        // Reading the defaults must not create the settings file.
        QVERIFY(!QFile::exists(settingsFilePath(AyarlarUygulamaAdı)));
    }

    void savesTheSevenKeysInOrderAndReadsThemBack()
    {
        // Aggregate order is start-up, background, keep-searches, hotkey, font, size, colour; 'K'
        // is stored as its code, 75.
        ProgramAyarları = {0, 1, 0, 'K', u"DejaVu Serif"_qs, 4, 5};
        AyarlarıKaydet();
        const Pairs expected{{u"Baslangicta Acilsin"_qs, u"0"_qs}, {u"Arka Planda Calissin"_qs, u"1"_qs},
                             {u"Aranan Sozcukleri Sakla"_qs, u"0"_qs}, {u"Kisayol Tusu"_qs, u"75"_qs},
                             {u"Yazi Tipi"_qs, u"DejaVu Serif"_qs}, {u"Yazi Boyutu"_qs, u"4"_qs},
                             {u"Zemin Rengi"_qs, u"5"_qs}};
        // Keys are written in ASCII spelling and come back in the order they were saved.
        QCOMPARE(GetAllSettings(AyarlarUygulamaAdı, u"Ayarlar"_qs), expected);
        ProgramAyarları = {};
        AyarlarıOku();
        QCOMPARE(ProgramAyarları.KısayolTuşu, 75);
        QCOMPARE(ProgramAyarları.YazıTipi, u"DejaVu Serif"_qs);
        QCOMPARE(ProgramAyarları.ZeminRengi, qint16(5));
        QCOMPARE(ProgramAyarları.ArkaPlandaÇalışsın, 1);
        QCOMPARE(ProgramAyarları.BaşlangıçtaAçılsın, 0);
    }

    // Whatever the file holds, every reader gets a valid value.
    void garbageInEveryKeyGivesValidValues_data()
    {
        QTest::addColumn<QString>("çöp");
        // Size uses the leading-number parse, so "2.5" gives 2, while -1, 999 and a saturated
        // number fall back to 3; colour and dictionary fall back to 0.
        QTest::addColumn<qint16>("boyut");   // leading-number conversion
        QTest::addColumn<qint16>("renk");
        QTest::addColumn<int>("sözlük");
        QTest::newRow("empty") << QString() << qint16(0) << qint16(0) << 0;
        QTest::newRow("abc") << u"abc"_qs << qint16(0) << qint16(0) << 0;
        QTest::newRow("-1") << u"-1"_qs << qint16(3) << qint16(0) << 0;
        QTest::newRow("999") << u"999"_qs << qint16(3) << qint16(0) << 0;
        QTest::newRow("2.5") << u"2.5"_qs << qint16(2) << qint16(2) << 2;
        QTest::newRow("long letters") << QString(10000, u'x') << qint16(0) << qint16(0) << 0;
        QTest::newRow("long number") << QString(10000, u'9') << qint16(3) << qint16(0) << 0;
    }

    void garbageInEveryKeyGivesValidValues()
    {
        QFETCH(QString, çöp);
        QFETCH(qint16, boyut);
        QFETCH(qint16, renk);
        QFETCH(int, sözlük);
        // The margins get the same text too, to show that bad margins do not disturb the other
        // readers.
        for (const QString &anahtar :
             {Ayar::BaşlangıçtaAçılsın, Ayar::ArkaPlandaÇalışsın, Ayar::ArananSözcükleriSakla, Ayar::KısayolTuşu,
              Ayar::YazıTipi, Ayar::YazıBoyutu, Ayar::ZeminRengi, Ayar::SonKullanılanSözlük, Ayar::ÜstBoşluk,
              Ayar::SolBoşluk})
            ayarla(anahtar, çöp);
        ProgramAyarları.KısayolTuşu = 75;
        AyarlarıOku();
        // The three flags read as 1 whatever the text holds, even "2.5" or "-1".
        QCOMPARE(ProgramAyarları.BaşlangıçtaAçılsın, 1);
        QCOMPARE(ProgramAyarları.ArkaPlandaÇalışsın, 1);
        QCOMPARE(ProgramAyarları.ArananlarıSakla, 1);
        // A non-empty unreadable hotkey becomes 0, no hotkey, while an empty one leaves the
        // earlier 75.
        QCOMPARE(ProgramAyarları.KısayolTuşu, çöp.isEmpty() ? 75 : 0);
        // The font name is kept verbatim unless it is empty, which gives Arial.
        QCOMPARE(ProgramAyarları.YazıTipi, çöp.isEmpty() ? u"Arial"_qs : çöp);
        QCOMPARE(ProgramAyarları.YazıBoyutu, boyut);
        QCOMPARE(ProgramAyarları.ZeminRengi, renk);
        QCOMPARE(SonKullanılanSözlüğüOku(), sözlük);
        QVERIFY(ZeminRengiAt(ProgramAyarları.ZeminRengi).isValid());
    }

    void validHotkeysAreKept_data()
    {
        QTest::addColumn<QString>("kayıt");
        QTest::addColumn<int>("beklenen");
        // Only 0 or the codes 65 to 90, A to Z, are kept; anything else becomes 0.
        QTest::newRow("none") << u"0"_qs << 0;
        QTest::newRow("A") << u"65"_qs << 65;
        QTest::newRow("Z") << u"90"_qs << 90;
        QTest::newRow("below A") << u"64"_qs << 0;
        QTest::newRow("past Z") << u"91"_qs << 0;
    }

    void validHotkeysAreKept()
    {
        QFETCH(QString, kayıt);
        QFETCH(int, beklenen);
        ayarla(Ayar::KısayolTuşu, kayıt);
        // 77 is preset so that a stored value is not mistaken for a leftover one.
        ProgramAyarları.KısayolTuşu = 77;
        AyarlarıOku();
        QCOMPARE(ProgramAyarları.KısayolTuşu, beklenen);
    }

    void windowPositionsUseTheUsersLocale()
    {
        // Turkish uses a comma as its decimal separator, so 12345.5 is written "12345,5", with no
        // group separator.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        PencereKonumunuKaydet(12345.5, 900);
        QCOMPARE(GetAllSettings(AyarlarUygulamaAdı, Ayar::Bölüm),
                 (Pairs{{u"Sol Bosluk"_qs, u"12345,5"_qs}, {u"Ust Bosluk"_qs, u"900"_qs}}));
        QCOMPARE(SolBoşluğuOku(), std::optional<double>(12345.5));
        QCOMPARE(ÜstBoşluğuOku(), std::optional<double>(900));
        // A negative margin reads back as it is, but "inf" gives an empty optional.
        ayarla(Ayar::ÜstBoşluk, u"-1500"_qs);
        QCOMPARE(ÜstBoşluğuOku(), std::optional<double>(-1500));
        ayarla(Ayar::ÜstBoşluk, u"inf"_qs);
        QCOMPARE(ÜstBoşluğuOku(), std::optional<double>());
    }

    void lastDictionaryRoundTrips()
    {
        SonKullanılanSözlüğüKaydet(6);
        QCOMPARE(SonKullanılanSözlüğüOku(), 6);
        ayarla(Ayar::SonKullanılanSözlük, u"7"_qs);
        // 6 round-trips, but a stored 7 reads as 0.
        QCOMPARE(SonKullanılanSözlüğüOku(), 0);
    }

    void colourFiveFollowsThePalette()
    {
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Button, QColor(12, 34, 56));
        QGuiApplication::setPalette(palette);
        // Index 5 follows the palette's Button colour, 1 is a fixed magenta and -1 falls back to
        // white.
        QCOMPARE(ZeminRengiAt(5), QColor(12, 34, 56));
        QCOMPARE(ZeminRengiAt(1), QColor(255, 0, 255));
        QCOMPARE(ZeminRengiAt(-1), QColor(Qt::white));
    }

    void databasePasswordComesFromTheSettings()
    {
        // A stored key overrides the built-in password that anEmptyStoreGivesTheDefaults expects.
        ayarla(Ayar::VeritabanıParolası, u"başka"_qs);
        QCOMPARE(databasePassword(), u"başka"_qs);
    }
};

QTEST_MAIN(TestProgramAyarlari)
#include "tst_programayarlari.moc"
