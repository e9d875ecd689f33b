/*
 * Tests the settings layer: the two text-to-number parsers, reading the seven preferences with
 * their defaults, writing them back, and the readers for window margins, last dictionary and
 * database password. `init` gives every test function and data row a new `EmptySettingsFolder` and
 * value-initialised `programSettings`, so each test starts with no stored keys. Tests plant raw
 * text through `setSetting`, call a reader, and compare the result with a fixed expectation. The
 * byte-comparison test copies a stored file into the settings path, reads it, saves the same
 * values, and checks the file comes back unchanged.
 */
#include "EmptySettingsFolder.h"
#include "settings/DatabasePassword.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;

namespace {

// Writes one raw string into the settings section without going through the typed savers, so a
// test can plant any text, including garbage, and see what the readers make of it.
void setSetting(const QString &key, const QString &value)
{
    saveSetting(SettingsApplication, Settings::section, key, value);
}

} // namespace

// Lets `QTest::addColumn` and `QFETCH` carry `std::optional<qint64>`, since the `integerValue`
// rows expect either a number or no value.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestProgramSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<EmptySettingsFolder> m_settingsFolder;

private slots:
    // Runs before each test function and each data row; replacing the folder and resetting the
    // global `programSettings` keeps one test's stored keys or read values out of the next.
    void init()
    {
        m_settingsFolder = std::make_unique<EmptySettingsFolder>();
        programSettings = {};
    }

    // `integerValue` accepts surrounding blanks and a sign, and rounds halves to even: 2.5 gives
    // 2, 3.5 gives 4, -0.5 gives 0. Any other character makes the whole text fail.
    void integerConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::newRow("plain") << u"75"_qs << std::optional<qint64>(75);
        QTest::newRow("blanks and sign") << u"  -3 "_qs << std::optional<qint64>(-3);
        QTest::newRow("plus") << u"+1"_qs << std::optional<qint64>(1);
        QTest::newRow("half down to even") << u"2.5"_qs << std::optional<qint64>(2);
        QTest::newRow("half up to even") << u"3.5"_qs << std::optional<qint64>(4);
        QTest::newRow("negative half") << u"-0.5"_qs << std::optional<qint64>(0);
        QTest::newRow("fraction") << u"0.6"_qs << std::optional<qint64>(1);
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        QTest::newRow("letters") << u"abc"_qs << std::optional<qint64>();
        QTest::newRow("trailing letters") << u"2abc"_qs << std::optional<qint64>();
        // Forty nines are far above the qint64 maximum of 19 digits, so the result is no value
        // rather than a clamped number.
        QTest::newRow("too large") << QString(40, u'9') << std::optional<qint64>();
        // A digit from outside the ASCII range is rejected like a letter.
        QTest::newRow("other digits") << u"٣"_qs << std::optional<qint64>();
    }

    void integerConversion()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(integerValue(text), expected);
    }

    // `leadingNumber` reads a number after leading blanks and ignores whatever follows it. With no
    // number it gives 0, not a failure. It rounds halves to even like `integerValue` (-3.5kg gives
    // -4) and saturates at the qint64 maximum instead of failing.
    void leadingNumberConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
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
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(leadingNumber(text), expected);
    }

    void anEmptyStoreGivesTheDefaults()
    {
        // Preset so the read can be seen to leave a preference alone when its key is absent.
        programSettings.hotkey = 75;
        readProgramSettings();
        QCOMPARE(programSettings.startWithSession, 1);
        QCOMPARE(programSettings.runInBackground, 1);
        QCOMPARE(programSettings.keepRecentSearches, 1);
        QCOMPARE(programSettings.hotkey, 75); // no key: left as it was
        QCOMPARE(programSettings.fontName, u"Arial"_qs);
        QCOMPARE(programSettings.fontSize, qint16(3));
        QCOMPARE(programSettings.background, qint16(0));
        QCOMPARE(readLastDictionary(), 0);
        QVERIFY(!readTopMargin() && !readLeftMargin());
        // With no stored key, `databasePassword` falls back to a built-in value.
        QCOMPARE(databasePassword(), u"pEv218"_qs);
        // Reading alone must not create the settings file.
        QVERIFY(!QFile::exists(settingsFilePath(SettingsApplication)));
    }

    void savesTheSevenKeysInOrderAndReadsThemBack()
    {
        // The brace order is `startWithSession`, `runInBackground`, `keepRecentSearches`,
        // `hotkey`, `fontName`, `fontSize`, `background`. The hotkey `'K'` is stored as its
        // character code, "75".
        programSettings = {0, 1, 0, 'K', u"DejaVu Serif"_qs, 4, 5};
        saveProgramSettings();
        const Pairs expected{{u"Baslangicta Acilsin"_qs, u"0"_qs}, {u"Arka Planda Calissin"_qs, u"1"_qs},
                             {u"Aranan Sozcukleri Sakla"_qs, u"0"_qs}, {u"Kisayol Tusu"_qs, u"75"_qs},
                             {u"Yazi Tipi"_qs, u"DejaVu Serif"_qs}, {u"Yazi Boyutu"_qs, u"4"_qs},
                             {u"Zemin Rengi"_qs, u"5"_qs}};
        // Compares an ordered list, so the keys must be written in exactly this order and as
        // decimal text.
        QCOMPARE(getAllSettings(SettingsApplication, u"Ayarlar"_qs), expected);
        // Cleared so the values checked below can only have come from the file.
        programSettings = {};
        readProgramSettings();
        QCOMPARE(programSettings.hotkey, 75);
        QCOMPARE(programSettings.fontName, u"DejaVu Serif"_qs);
        QCOMPARE(programSettings.background, qint16(5));
        QCOMPARE(programSettings.runInBackground, 1);
        QCOMPARE(programSettings.startWithSession, 0);
    }

    // Whatever the file holds, every reader gets a valid value.
    void garbageInEveryKeyGivesValidValues_data()
    {
        QTest::addColumn<QString>("garbage");
        // Out-of-range numbers fall back to 3. For example, "-1" and "999" give leading numbers
        // outside the size list, and the 10000 nines saturate. Text with no leading number
        // converts to 0, which is in range and kept.
        QTest::addColumn<qint16>("sizeIndex");   // leading-number conversion
        QTest::addColumn<qint16>("colour");
        QTest::addColumn<int>("dictionary");
        QTest::newRow("empty") << QString() << qint16(0) << qint16(0) << 0;
        QTest::newRow("abc") << u"abc"_qs << qint16(0) << qint16(0) << 0;
        QTest::newRow("-1") << u"-1"_qs << qint16(3) << qint16(0) << 0;
        QTest::newRow("999") << u"999"_qs << qint16(3) << qint16(0) << 0;
        // "2.5" rounds half to even to 2, a valid size, colour and dictionary index alike. Every
        // other row leaves the colour and dictionary at 0.
        QTest::newRow("2.5") << u"2.5"_qs << qint16(2) << qint16(2) << 2;
        QTest::newRow("long letters") << QString(10000, u'x') << qint16(0) << qint16(0) << 0;
        QTest::newRow("long number") << QString(10000, u'9') << qint16(3) << qint16(0) << 0;
    }

    void garbageInEveryKeyGivesValidValues()
    {
        QFETCH(QString, garbage);
        QFETCH(qint16, sizeIndex);
        QFETCH(qint16, colour);
        QFETCH(int, dictionary);
        // The same text goes under all ten keys, so one row checks every reader against one input.
        for (const QString &key :
             {Settings::startWithSession.key, Settings::runInBackground.key, Settings::keepRecentSearches.key, Settings::hotkey.key,
              Settings::fontName.key, Settings::fontSize.key, Settings::background.key, Settings::lastDictionary.key, Settings::topMargin.key,
              Settings::leftMargin.key})
            setSetting(key, garbage);
        programSettings.hotkey = 75;
        readProgramSettings();
        // No row yields exactly 0 or 1, so each flag keeps its default 1.
        QCOMPARE(programSettings.startWithSession, 1);
        QCOMPARE(programSettings.runInBackground, 1);
        QCOMPARE(programSettings.keepRecentSearches, 1);
        // Empty text is treated like a missing key and keeps the preset 75. Any other garbage
        // replaces it with 0.
        QCOMPARE(programSettings.hotkey, garbage.isEmpty() ? 75 : 0);
        // A non-empty font name is taken as it stands, even 10000 x's. Only empty text falls back
        // to "Arial".
        QCOMPARE(programSettings.fontName, garbage.isEmpty() ? u"Arial"_qs : garbage);
        QCOMPARE(programSettings.fontSize, sizeIndex);
        QCOMPARE(programSettings.background, colour);
        QCOMPARE(readLastDictionary(), dictionary);
        // Whatever index the read produced, it must map to a real colour.
        QVERIFY(backgroundColour(programSettings.background).isValid());
    }

    void validHotkeysAreKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // Only 0 (no hotkey) or the codes 65..90 of 'A'..'Z' are accepted; 64 and 91 become 0.
        QTest::newRow("none") << u"0"_qs << 0;
        QTest::newRow("A") << u"65"_qs << 65;
        QTest::newRow("Z") << u"90"_qs << 90;
        QTest::newRow("below A") << u"64"_qs << 0;
        QTest::newRow("past Z") << u"91"_qs << 0;
    }

    void validHotkeysAreKept()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        setSetting(Settings::hotkey.key, stored);
        // A value different from every row, so even a rejected stored value is seen to replace it
        // with 0 rather than leave 77.
        programSettings.hotkey = 77;
        readProgramSettings();
        QCOMPARE(programSettings.hotkey, expected);
    }

    void windowPositionsUseTheUsersLocale()
    {
        // The default locale stays set for the rest of the process; a Turkish locale writes the
        // decimal separator as a comma.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        saveWindowPosition(12345.5, 900);
        // The first argument of `saveWindowPosition` is the left margin and the second the top,
        // both stored as locale-formatted text.
        QCOMPARE(getAllSettings(SettingsApplication, Settings::section),
                 (Pairs{{u"Sol Bosluk"_qs, u"12345,5"_qs}, {u"Ust Bosluk"_qs, u"900"_qs}}));
        QCOMPARE(readLeftMargin(), std::optional<double>(12345.5));
        QCOMPARE(readTopMargin(), std::optional<double>(900));
        setSetting(Settings::topMargin.key, u"-1500"_qs);
        // Negative margins are accepted as they are.
        QCOMPARE(readTopMargin(), std::optional<double>(-1500));
        setSetting(Settings::topMargin.key, u"inf"_qs);
        // A non-finite value is rejected, giving no margin at all.
        QCOMPARE(readTopMargin(), std::optional<double>());
    }

    void lastDictionaryRoundTrips()
    {
        saveLastDictionary(6);
        QCOMPARE(readLastDictionary(), 6);
        setSetting(Settings::lastDictionary.key, u"7"_qs);
        // Index 7 is outside the accepted range and reads as 0.
        QCOMPARE(readLastDictionary(), 0);
    }

    void colourFiveFollowsThePalette()
    {
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Button, QColor(12, 34, 56));
        QGuiApplication::setPalette(palette);
        // Colour index 5 takes the application palette's `Button` colour at the moment of the
        // call, so a palette change shows up at once.
        QCOMPARE(backgroundColour(5), QColor(12, 34, 56));
        QCOMPARE(backgroundColour(1), QColor(255, 0, 255));
        // An index outside the table falls back to white.
        QCOMPARE(backgroundColour(-1), QColor(Qt::white));
    }

    // The file below was written by version 2.1.8 of the program (Turkish
    // locale). Reading it and writing the same values back must give the
    // same preferences and the same bytes: every section and key name kept.
    void aSettingsFileOfTheLastReleaseReadsTheSame()
    {
        // Needed because the margins in the file use the comma separator.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const QString released = QFINDTESTDATA("data/Mirsel-2.1.8.conf");
        // `QFINDTESTDATA` gives an empty string when the file is not found.
        QVERIFY(!released.isEmpty());
        const QString path = settingsFilePath(SettingsApplication);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // `QFile::copy` needs the target folder to exist and will not overwrite a file, which
        // `mkpath` and the fresh folder from `init` provide.
        QVERIFY(QFile::copy(released, path));

        readProgramSettings();
        QCOMPARE(programSettings.startWithSession, 0);
        QCOMPARE(programSettings.runInBackground, 0);
        QCOMPARE(programSettings.keepRecentSearches, 1);
        QCOMPARE(programSettings.hotkey, int('K'));
        QCOMPARE(programSettings.fontName, u"DejaVu Serif"_qs);
        QCOMPARE(programSettings.fontSize, 4);
        QCOMPARE(programSettings.background, 2);
        QCOMPARE(readLastDictionary(), 6);
        QCOMPARE(readLeftMargin(), std::optional<double>(1234.5));
        QCOMPARE(readTopMargin(), std::optional<double>(-60));
        QCOMPARE(databasePassword(), u"gizli parola"_qs);
        // The recent-searches section is read raw, with non-ASCII letters and the curly apostrophe
        // kept.
        QCOMPARE(getAllSettings(SettingsApplication, Settings::recentSearchesSection),
                 (Pairs{{u"Sira-1"_qs, u"ağaç"_qs}, {u"Sira-2"_qs, u"ain’t"_qs}, {u"Sira-3"_qs, u"kitap"_qs}}));

        // Only these three savers run, so the password and recent-searches keys reach the output
        // untouched. The byte comparison also checks formatting, key order and section order.
        saveProgramSettings();
        saveLastDictionary(6);
        saveWindowPosition(1234.5, -60);
        QFile written(path), expected(released);
        QVERIFY(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected.readAll());
    }

    void databasePasswordComesFromTheSettings()
    {
        // A stored key overrides the built-in fallback.
        setSetting(Settings::databasePassword.key, u"başka"_qs);
        QCOMPARE(databasePassword(), u"başka"_qs);
    }
};

// `QTEST_MAIN` supplies `main` and the application object that the palette calls need.
QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
