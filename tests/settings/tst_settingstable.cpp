// Every setting of the table reads its default from an empty file, writes
// and reads back a value of its type, and reads an invalid text as its
// default.
#include "EmptySettingsFolder.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

#include <QSet>
#include <QTest>

namespace {

// Test data for one key. value is what the typed save is given, text is what the file must then
// hold, and invalid is raw file text that must read back as the setting's default.
struct Sample
{
    QVariant value;
    QString text; // as the file keeps it, C locale
    QString invalid;
};

// One sample per key: a setting added to the table without one fails below.
const QHash<QString, Sample> samples{
    {u"Baslangicta Acilsin"_qs, {0, u"0"_qs, u"2"_qs}},
    {u"Arka Planda Calissin"_qs, {0, u"0"_qs, u"evet"_qs}},
    {u"Aranan Sozcukleri Sakla"_qs, {0, u"0"_qs, u"-1"_qs}},
    {u"Kisayol Tusu"_qs, {int('K'), u"75"_qs, u"64"_qs}},
    {u"Yazi Tipi"_qs, {u"DejaVu Serif"_qs, u"DejaVu Serif"_qs, u"   "_qs}},
    {u"Yazi Boyutu"_qs, {4, u"4"_qs, u"5"_qs}},
    {u"Zemin Rengi"_qs, {5, u"5"_qs, u"6"_qs}},
    {u"Son Kullanilan Sozluk"_qs, {6, u"6"_qs, u"7"_qs}},
    {u"Ust Bosluk"_qs, {1234.5, u"1234.5"_qs, u"inf"_qs}},
    {u"Sol Bosluk"_qs, {-60.0, u"-60"_qs, u"sol"_qs}},
    {u"Veritabani Parolasi"_qs, {u"gizli parola"_qs, u"gizli parola"_qs, QString()}},
    {u"Web Sitesi"_qs, {u"https://example.org"_qs, u"https://example.org"_qs, u" "_qs}},
    {u"E-Posta Adresi"_qs, {u"yardim@example.org"_qs, u"yardim@example.org"_qs, QString()}},
};

} // namespace

// Lets a Setting pointer travel in a QTest data column.
Q_DECLARE_METATYPE(const Setting *)

class TestSettingsTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<EmptySettingsFolder> m_settingsFolder;

private slots:
    void init()
    {
        // Each test starts from a new EmptySettingsFolder, and resetting the pointer destroys the
        // previous one.
        m_settingsFolder = std::make_unique<EmptySettingsFolder>();
    }

    void everyKeyIsInTheOneSectionOnce()
    {
        QSet<QString> keys;
        for (const Setting *setting : Settings::all()) {
            QCOMPARE(setting->section, u"Ayarlar"_qs);
            keys << setting->key;
        }
        // Duplicate keys would collapse in the set, so equal sizes show that each key appears
        // once.
        QCOMPARE(keys.size(), qsizetype(Settings::all().size()));
        // Equal key sets make the test fail for a table setting without a sample, and for a sample
        // without a setting.
        QCOMPARE(keys, QSet<QString>(samples.keyBegin(), samples.keyEnd()));
    }

    void everySettingReadsAndWritesItsType_data()
    {
        QTest::addColumn<const Setting *>("setting");
        for (const Setting *setting : Settings::all())
            QTest::newRow(qPrintable(setting->key)) << setting;
    }

    void everySettingReadsAndWritesItsType()
    {
        QFETCH(const Setting *, setting);
        const Sample sample = samples.value(setting->key);

        QVERIFY(!isSettingStored(*setting));
        QCOMPARE(readSetting(*setting), setting->defaultValue);
        // Only Twips settings lack a valid default.
        QVERIFY(setting->defaultValue.isValid() == (setting->type != SettingType::Twips));
        // The sample must differ from the default; otherwise the save could not be observed.
        QVERIFY(sample.value != setting->defaultValue);

        saveSetting(*setting, sample.value);
        QVERIFY(isSettingStored(*setting));
        // The file holds C-locale text: 1234.5 stays 1234.5, and -60.0 is written as -60.
        QCOMPARE(getSetting(SettingsApplication, setting->section, setting->key), sample.text);
        const QVariant read = readSetting(*setting);
        QCOMPARE(read, sample.value);
        // Values of different types can compare equal, so the type id is checked as well.
        QCOMPARE(read.typeId(), sample.value.typeId());
        if (setting->defaultValue.isValid())
            QCOMPARE(read.typeId(), setting->defaultValue.typeId());

        // Writes raw text through the string-level save, skipping the typed conversion, so the
        // typed read must fall back to the default.
        saveSetting(SettingsApplication, setting->section, setting->key, sample.invalid);
        QCOMPARE(readSetting(*setting), setting->defaultValue);
    }

    void defaultsAreTheLastReleasesDefaults()
    {
        // Each default is pinned to an exact value, so changing any one of them fails here.
        QCOMPARE(readSetting(Settings::startWithSession), QVariant(1));
        QCOMPARE(readSetting(Settings::runInBackground), QVariant(1));
        QCOMPARE(readSetting(Settings::keepRecentSearches), QVariant(1));
        QCOMPARE(readSetting(Settings::hotkey), QVariant(0));
        QCOMPARE(readSetting(Settings::fontName), QVariant(u"Arial"_qs));
        QCOMPARE(readSetting(Settings::fontSize), QVariant(3));
        QCOMPARE(readSetting(Settings::background), QVariant(0));
        QCOMPARE(readSetting(Settings::lastDictionary), QVariant(0));
        QCOMPARE(readSetting(Settings::databasePassword), QVariant(u"pEv218"_qs));
        QCOMPARE(readSetting(Settings::webSite), QVariant(u"https://www.pevyazilim.example"_qs));
        QCOMPARE(readSetting(Settings::supportEmail), QVariant(u"destek@pevyazilim.example"_qs));
    }

    void theRecentSearchesKeepTheirOwnSection()
    {
        QCOMPARE(Settings::recentSearchesSection, u"Arananlar"_qs);
        // Recent-search keys carry the bare number, with no padding.
        QCOMPARE(Settings::recentSearchKey(1), u"Sira-1"_qs);
        QCOMPARE(Settings::recentSearchKey(10), u"Sira-10"_qs);
    }
};

QTEST_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
