#include "base/RuntimeError.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using Pairs = QList<QPair<QString, QString>>;

namespace {
const QString app = QStringLiteral("Pev Dezidev\\Mirsel");
}

class TestSettingsStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;

    QString filePath() const { return m_config->filePath(QStringLiteral("Pev Dezidev/Mirsel.conf")); }

    void writeFile(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList asideFiles() const
    {
        return QDir(QFileInfo(filePath()).absolutePath()).entryList({QStringLiteral("Mirsel.conf.bozuk-*")});
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        takeSettingsNotice();
    }

    void keepsOneFilePerUserUnderTheConfigFolder()
    {
        QCOMPARE(settingsFilePath(app), filePath());
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Arial"_qs), u"Arial"_qs);
        QVERIFY(!QFile::exists(filePath())); // reading writes nothing
        SaveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"DejaVu Sans"_qs);
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(filePath()) & others, QFileDevice::Permissions());
        // Names from outside never leave the folder.
        QVERIFY(settingsFilePath(u"..\\..\\x"_qs).startsWith(m_config->path() + u'/'));
        QVERIFY(!settingsFilePath(u"a/../../b"_qs).contains(u"/../"_qs));
    }

    void anyTextSurvivesTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("turkish") << u"ağaç İĞÜŞÖÇ ığüşöç"_qs;
        QTest::newRow("line breaks") << u"bir\nsatır\r\niki\r"_qs;
        QTest::newRow("ini syntax") << u"[Ayarlar]\nkey=value=more ] ["_qs;
        QTest::newRow("backslashes") << u"C:\\yol\\n \\u0041 \\"_qs;
        QTest::newRow("blanks kept") << u"  iki yanda  "_qs;
        QTest::newRow("control and nul") << QString::fromUtf16(u"a\u0000b\u0001\u007f\tc", 7);
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"x"_qs;
        QTest::newRow("long") << QString(10000, u'ğ');
    }

    void anyTextSurvivesTheFile()
    {
        QFETCH(QString, text);
        SaveSetting(app, text, text, text);
        SaveSetting(app, u"Sonraki"_qs, u"anahtar"_qs, u"değer"_qs);
        QCOMPARE(GetAllSettings(app, text), (Pairs{{text, text}}));
        QCOMPARE(GetSetting(app, u"Sonraki"_qs, u"anahtar"_qs), u"değer"_qs);
        QVERIFY(takeSettingsNotice().isEmpty());
    }

    void listsKeysInTheOrderTheyWereCreated()
    {
        for (const char *key : {"Sira-3", "Sira-1", "Sira-10", "Sira-2"})
            SaveSetting(app, u"Arananlar"_qs, QString::fromLatin1(key), QString::fromLatin1(key).toLower());
        SaveSetting(app, u"Arananlar"_qs, u"Sira-1"_qs, u"yeni"_qs); // keeps its place
        SaveSettings(app, u"Arananlar"_qs, {{u"Sira-4"_qs, u"d"_qs}, {u"Sira-3"_qs, u"c"_qs}});
        const Pairs expected{{u"Sira-3"_qs, u"c"_qs}, {u"Sira-1"_qs, u"yeni"_qs}, {u"Sira-10"_qs, u"sira-10"_qs},
                             {u"Sira-2"_qs, u"sira-2"_qs}, {u"Sira-4"_qs, u"d"_qs}};
        QCOMPARE(GetAllSettings(app, u"Arananlar"_qs), expected);
        QVERIFY(GetAllSettings(app, u"Yok"_qs).isEmpty());
    }

    void deletesAWholeSectionAndRefusesAMissingOne()
    {
        SaveSetting(app, u"Ayarlar"_qs, u"Yazi Boyutu"_qs, u"2"_qs);
        SaveSetting(app, u"Arananlar"_qs, u"Sira-1"_qs, u"kitap"_qs);
        DeleteSetting(app, u"Arananlar"_qs);
        QVERIFY(GetAllSettings(app, u"Arananlar"_qs).isEmpty());
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Boyutu"_qs), u"2"_qs);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, DeleteSetting(app, u"Arananlar"_qs));
    }

    void aWriteThatCannotReachTheDiskSaysSo()
    {
        QFile inTheWay(QFileInfo(filePath()).absolutePath()); // a file where the folder should be
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        try {
            ReplaceSettings(app, u"Arananlar"_qs, {{u"Sira-1"_qs, u"kitap"_qs}});
            QFAIL("the write did not fail");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 75);
        }
    }

    void seesWhatAnotherProcessWrote()
    {
        SaveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Eski"_qs);
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Eski"_qs);
        writeFile("[Ayarlar]\nYazi Tipi=Yeni\n");
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Yeni"_qs);
    }

    void readsAFileEditedByHand()
    {
        writeFile("[A]\r\nk=1\r\n\r\n[B]\nx=2\n[A]\nk=3\nm=a=b\n");
        QCOMPARE(GetAllSettings(app, u"A"_qs), (Pairs{{u"k"_qs, u"3"_qs}, {u"m"_qs, u"a=b"_qs}}));
        QCOMPARE(GetAllSettings(app, u"B"_qs), (Pairs{{u"x"_qs, u"2"_qs}}));
        QVERIFY(takeSettingsNotice().isEmpty());
    }

    void setsADamagedFileAsideAndSaysSoOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not utf-8") << QByteArray("[Ayarlar]\nYazi Tipi=\xff\xfe\n");
        QTest::newRow("key before any section") << QByteArray("Yazi Tipi=Arial\n");
        QTest::newRow("line without value") << QByteArray("[Ayarlar]\nYazi Tipi\n");
        QTest::newRow("unclosed section") << QByteArray("[Ayarlar\n");
        QTest::newRow("bad escape") << QByteArray("[Ayarlar]\nYazi Tipi=a\\qb\n");
        QTest::newRow("cut in an escape") << QByteArray("[Ayarlar]\nYazi Tipi=a\\u00");
    }

    void setsADamagedFileAsideAndSaysSoOnce()
    {
        QFETCH(QByteArray, content);
        writeFile(content);
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Arial"_qs), u"Arial"_qs);
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(filePath()).absolutePath() + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        const QString notice = takeSettingsNotice();
        QVERIFY2(notice.contains(aside.first()), qPrintable(notice));
        QVERIFY(takeSettingsNotice().isEmpty());

        SaveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        QCOMPARE(GetSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"DejaVu Sans"_qs);
        QCOMPARE(asideFiles().size(), 1);
    }

    // The writer is killed at random moments; the file it leaves is always
    // the previous or the next one, whole.
    void aKillDuringAWriteLeavesAWholeFile()
    {
        const QString writer = QCoreApplication::applicationDirPath() + u"/settingswriter"_qs;
        QVERIFY(QFile::exists(writer));
        int checked = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(writer);
            QVERIFY(child.waitForStarted());
            QThread::msleep(20 + QRandomGenerator::global()->bounded(120));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            const Pairs pairs = GetAllSettings(app, u"Arananlar"_qs);
            QVERIFY2(takeSettingsNotice().isEmpty(), "the file was damaged");
            QVERIFY(asideFiles().isEmpty());
            for (const auto &[key, value] : pairs) {
                const qsizetype colon = value.indexOf(u':');
                QCOMPARE(value.size() - colon - 1, value.left(colon).toInt());
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
