/*
 * Tests the per-user settings store end to end through its free functions, each test running
 * against a fresh temporary folder that XDG_CONFIG_HOME points at. Helpers write raw bytes
 * straight to the settings file and list the damaged copies the store sets aside. With them, tests
 * plant hand-edited, damaged or unusual files and then check what the store reads, writes, reports
 * and leaves on disk. The store's notice text is taken once with takeSettingsNotice, and init also
 * takes it so that a notice from an earlier test cannot leak in. The last test runs a separate
 * writer program found next to the test binary and kills it in the middle of its writes.
 */
#include "base/RuntimeError.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include <sys/stat.h>

using Pairs = QList<QPair<QString, QString>>;

namespace {
// The backslash in this application name becomes a folder level in the file path, which filePath
// below mirrors with a slash.
const QString app = QStringLiteral("Pev Dezidev\\Mirsel");
}

// Each slot gets a fresh config folder from init; replacing m_config destroys the previous
// QTemporaryDir, which removes the previous test's files.
class TestSettingsStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;

    // The path where the store is expected to keep the file for the test application name; it
    // depends on m_config, so it is only valid after init.
    QString filePath() const { return m_config->filePath(QStringLiteral("Pev Dezidev/Mirsel.conf")); }

    // Plants raw bytes as the settings file, bypassing the store, and creates the folder first. A
    // failed open makes QVERIFY return from this helper only: the calling test is already marked
    // failed but goes on. The write itself is unchecked.
    void writeFile(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Lists the damaged copies set aside next to the settings file, matched by their bozuk-
    // suffix; an empty list means nothing was set aside.
    QStringList asideFiles() const
    {
        return QDir(QFileInfo(filePath()).absolutePath()).entryList({QStringLiteral("Mirsel.conf.bozuk-*")});
    }

private slots:
    // Runs before every test. The new temporary folder replaces the old one, and the environment
    // variable points the store at it. Taking the notice and discarding it clears anything left
    // over from an earlier test.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        takeSettingsNotice();
    }

    void keepsOneFilePerUserUnderTheConfigFolder()
    {
        // The path must be exactly the folder derived from the application name, under the config
        // home.
        QCOMPARE(settingsFilePath(app), filePath());
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Arial"_qs), u"Arial"_qs);
        QVERIFY(!QFile::exists(filePath())); // reading writes nothing
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"DejaVu Sans"_qs);
        // Group and other bits must all be clear on the saved file; the owner bits are not
        // checked.
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(filePath()) & others, QFileDevice::Permissions());
        // Names from outside never leave the folder.
        QVERIFY(settingsFilePath(u"..\\..\\x"_qs).startsWith(m_config->path() + u'/'));
        // A slash-separated name with dot segments must not leave a /../ in the resulting path.
        QVERIFY(!settingsFilePath(u"a/../../b"_qs).contains(u"/../"_qs));
    }

    // Texts that stress the file format: empty text, non-ASCII letters, every kind of line end,
    // the format's own brackets and equals signs, backslashes that look like escapes, blanks at
    // both edges, control characters, a lone surrogate and a long value.
    void anyTextSurvivesTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("turkish") << u"ağaç İĞÜŞÖÇ ığüşöç"_qs;
        QTest::newRow("line breaks") << u"bir\nsatır\r\niki\r"_qs;
        QTest::newRow("ini syntax") << u"[Ayarlar]\nkey=value=more ] ["_qs;
        QTest::newRow("backslashes") << u"C:\\yol\\n \\u0041 \\"_qs;
        QTest::newRow("blanks kept") << u"  iki yanda  "_qs;
        // The explicit length 7 counts a, NUL, b, U+0001, U+007F, tab and c, so the embedded NUL
        // is kept instead of ending the string.
        QTest::newRow("control and nul") << QString::fromUtf16(u"a\u0000b\u0001\u007f\tc", 7);
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"x"_qs;
        QTest::newRow("long") << QString(10000, u'ğ');
    }

    // The same text serves as section, key and value. A second section is saved after it and must
    // come back untouched, so a badly escaped text that spilled into the following lines would
    // show up here.
    void anyTextSurvivesTheFile()
    {
        QFETCH(QString, text);
        saveSetting(app, text, text, text);
        saveSetting(app, u"Sonraki"_qs, u"anahtar"_qs, u"değer"_qs);
        QCOMPARE(getAllSettings(app, text), (Pairs{{text, text}}));
        QCOMPARE(getSetting(app, u"Sonraki"_qs, u"anahtar"_qs), u"değer"_qs);
        // No notice means the store did not judge its own file damaged.
        QVERIFY(takeSettingsNotice().isEmpty());
    }

    void listsKeysInTheOrderTheyWereCreated()
    {
        // Keys are created as Sira-3, Sira-1, Sira-10, Sira-2. That order is neither alphabetical
        // nor numeric, so only creation order can produce the expected list.
        for (const char *key : {"Sira-3", "Sira-1", "Sira-10", "Sira-2"})
            saveSetting(app, u"Arananlar"_qs, QString::fromLatin1(key), QString::fromLatin1(key).toLower());
        saveSetting(app, u"Arananlar"_qs, u"Sira-1"_qs, u"yeni"_qs); // keeps its place
        // saveSettings appends the new Sira-4 at the end and updates Sira-3 where it already
        // stands.
        saveSettings(app, u"Arananlar"_qs, {{u"Sira-4"_qs, u"d"_qs}, {u"Sira-3"_qs, u"c"_qs}});
        const Pairs expected{{u"Sira-3"_qs, u"c"_qs}, {u"Sira-1"_qs, u"yeni"_qs}, {u"Sira-10"_qs, u"sira-10"_qs},
                             {u"Sira-2"_qs, u"sira-2"_qs}, {u"Sira-4"_qs, u"d"_qs}};
        QCOMPARE(getAllSettings(app, u"Arananlar"_qs), expected);
        // An absent section reads as an empty list, not as an error.
        QVERIFY(getAllSettings(app, u"Yok"_qs).isEmpty());
    }

    void deletesAWholeSectionAndRefusesAMissingOne()
    {
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Boyutu"_qs, u"2"_qs);
        saveSetting(app, u"Arananlar"_qs, u"Sira-1"_qs, u"kitap"_qs);
        deleteSetting(app, u"Arananlar"_qs);
        QVERIFY(getAllSettings(app, u"Arananlar"_qs).isEmpty());
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Boyutu"_qs), u"2"_qs);
        // Deleting the now absent section must throw instead of quietly succeeding.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, deleteSetting(app, u"Arananlar"_qs));
    }

    void aWriteThatCannotReachTheDiskSaysSo()
    {
        // An ordinary file at the folder's path makes creating the folder, and so the write, fail.
        // The failure must surface as a RuntimeError carrying number 75, and QFAIL catches the
        // case where nothing is thrown.
        QFile inTheWay(QFileInfo(filePath()).absolutePath()); // a file where the folder should be
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        try {
            replaceSettings(app, u"Arananlar"_qs, {{u"Sira-1"_qs, u"kitap"_qs}});
            QFAIL("the write did not fail");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 75);
        }
    }

    void seesWhatAnotherProcessWrote()
    {
        // The store has read and written a value before the outside write, so a copy kept in
        // memory would return the old value on the next read.
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Eski"_qs);
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Eski"_qs);
        writeFile("[Ayarlar]\nYazi Tipi=Yeni\n");
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Yeni"_qs);
    }

    void readsAFileEditedByHand()
    {
        // The hand-written file mixes CRLF and LF line ends, has a blank line and repeats section
        // A. The repeat merges into the first A, where k keeps its first place with the later
        // value 3. The line m=a=b splits at the first equals sign, giving the value a=b.
        writeFile("[A]\r\nk=1\r\n\r\n[B]\nx=2\n[A]\nk=3\nm=a=b\n");
        QCOMPARE(getAllSettings(app, u"A"_qs), (Pairs{{u"k"_qs, u"3"_qs}, {u"m"_qs, u"a=b"_qs}}));
        QCOMPARE(getAllSettings(app, u"B"_qs), (Pairs{{u"x"_qs, u"2"_qs}}));
        QVERIFY(takeSettingsNotice().isEmpty());
    }

    // Each row is a file the parser must refuse: bytes that are not UTF-8, a key outside any
    // section, a line without =, an unclosed bracket, an unknown escape and a file that ends
    // inside an escape.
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
        // A damaged file yields the caller's default instead of an error.
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Arial"_qs), u"Arial"_qs);
        const QStringList aside = asideFiles();
        // Exactly one copy is set aside, and it holds the original bytes unchanged.
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(filePath()).absolutePath() + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        const QString notice = takeSettingsNotice();
        // The notice names the aside copy, and a second take returns nothing, so the user is told
        // once.
        QVERIFY2(notice.contains(aside.first()), qPrintable(notice));
        QVERIFY(takeSettingsNotice().isEmpty());

        // Saving afterwards writes a fresh file and must not set aside a second copy.
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"DejaVu Sans"_qs);
        QCOMPARE(asideFiles().size(), 1);
    }

    // A file that cannot be kept aside (here its name leaves no room for the
    // suffix), or that is not a regular file (a pipe would block the read),
    // is left as it is: the program works from the defaults without saving.
    void aFileThatCannotBeKeptAsideIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<bool>("pipe");
        // 235 M's plus .conf give a 240-character file name, close to the 255-byte name limit of
        // common Linux file systems, so a longer aside name cannot be created.
        QTest::newRow("damaged, name too long to set aside") << u"Pev Dezidev\\"_qs + QString(235, u'M') << false;
        QTest::newRow("a named pipe") << app << true;
    }

    void aFileThatCannotBeKeptAsideIsNeverReplaced()
    {
        QFETCH(QString, application);
        QFETCH(bool, pipe);
        const QString path = settingsFilePath(application);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray damaged("[Ayarlar\nYazi Tipi=Elle Yazilmis\n");
        if (pipe) {
            // mkfifo returns 0 on success. The pipe takes the settings file's place and can be
            // read and written by its owner only.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QCOMPARE(getSetting(application, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Arial"_qs), u"Arial"_qs);
        const QString notice = takeSettingsNotice();
        QVERIFY2(notice.contains(path) && notice.contains(u"kaydedilmeyecek"_qs), qPrintable(notice));

        saveSetting(application, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        QCOMPARE(getSetting(application, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"DejaVu Sans"_qs); // for this run
        // On disk nothing changed: the pipe is still not a regular file, and the damaged file
        // keeps its exact bytes.
        if (pipe) {
            QVERIFY(!QFileInfo(path).isFile());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), damaged);
        }
        // Adding System makes the listing include the pipe, so a count of one means the store left
        // neither an aside copy nor a temporary beside it.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::System).size(), 1);
    }

    void makesItsFolderPrivateButNeverChangesAnExistingOne()
    {
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans"_qs);
        const QString folder = QFileInfo(filePath()).absolutePath();
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // The User flags describe the current user and overlap the owner flags, so they are masked
        // out. What remains must be exactly owner read, write and execute on a folder the store
        // created.
        QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);

        const auto shared = ownerOnly | QFile::ReadGroup | QFile::ExeGroup;
        // An existing folder opened to its group, with read and execute, must keep those bits
        // after the next save.
        QVERIFY(QFile::setPermissions(folder, shared));
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"DejaVu Sans Mono"_qs);
        QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), shared);
    }

    // Temporaries left by a killed save go at the next start; one being
    // written right now, and the damaged files kept aside, stay.
    void removesStaleTemporariesAtStart()
    {
        writeFile("[Ayarlar]\nYazi Tipi=Arial\n");
        const QDir folder(QFileInfo(filePath()).absolutePath());
        const QString stale = folder.filePath(u"Mirsel.conf.a1B2c3"_qs);
        const QStringList kept{folder.filePath(u"Mirsel.conf.d4E5f6"_qs),
                               folder.filePath(u"Mirsel.conf.bozuk-20260101-000000-000"_qs),
                               folder.filePath(u"Baska.conf.g7H8i9"_qs)};
        for (const QString &path : kept + QStringList{stale}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Every file except the first kept one is backdated an hour. That first file stays
            // fresh and stands for a temporary being written right now.
            if (path != kept.first())
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        // A single read is enough to trigger the start-up cleanup.
        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Arial"_qs);
        // The old temporary of this file name goes. The aside copy and the old temporary of
        // another file name stay despite their age.
        QVERIFY(!QFile::exists(stale));
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    // Dotfile managers keep the file elsewhere and link to it.
    void writesThroughASymbolicLinkToItsTarget()
    {
        QDir().mkpath(m_config->filePath(u"dotfiles"_qs));
        const QString target = m_config->filePath(u"dotfiles/mirsel.conf"_qs);
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Ayarlar]\nYazi Tipi=Eski\n");
        file.close();
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        // The link target is relative to the link's own folder.
        QVERIFY(QFile::link(u"../dotfiles/mirsel.conf"_qs, filePath()));

        QCOMPARE(getSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs), u"Eski"_qs);
        saveSetting(app, u"Ayarlar"_qs, u"Yazi Tipi"_qs, u"Yeni"_qs);
        // After the save the path is still a link and the new bytes are in the target. The
        // dotfiles folder still holds a single file, so no temporary was left there.
        QVERIFY(QFileInfo(filePath()).isSymLink());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Ayarlar]\nYazi Tipi=Yeni\n"));
        QCOMPARE(QDir(m_config->filePath(u"dotfiles"_qs)).entryList(QDir::Files).size(), 1);
    }

    // Sections and keys written twice merge as they always did, also in a
    // file far larger than any the program writes.
    void mergesRepeatsInALargeFile()
    {
        QByteArray content;
        for (int i = 0; i < 40000; ++i) {
            content += "[S" + QByteArray::number(i % 3) + "]\n";
            content += "k" + QByteArray::number(i % 15000) + "=" + QByteArray::number(i) + "\n";
        }
        writeFile(content);
        // k1 is written at i = 1, 15001 and 30001, each time in S1: one key, in its first place, with the last value.
        const Pairs s1 = getAllSettings(app, u"S1"_qs);
        // Because 15000 is a multiple of 3, key j always lands in section j % 3. S1 therefore
        // holds the 5000 keys below 15000 with j % 3 == 1, in first-seen order k1, k4 and so on.
        QCOMPARE(s1.size(), 5000);
        QCOMPARE(s1.first(), (QPair<QString, QString>(u"k1"_qs, u"30001"_qs)));
        QCOMPARE(s1.at(1), (QPair<QString, QString>(u"k4"_qs, u"30004"_qs)));
        // k14998 last appears at i = 14998 + 15000 = 29998, since adding another 15000 would pass
        // 40000.
        QCOMPARE(s1.last(), (QPair<QString, QString>(u"k14998"_qs, u"29998"_qs)));
        QVERIFY(takeSettingsNotice().isEmpty());
    }

    // The writer is killed at random moments; the file it leaves is always
    // the previous or the next one, whole.
    void aKillDuringAWriteLeavesAWholeFile()
    {
        const QString writer = QCoreApplication::applicationDirPath() + u"/settingswriter"_qs;
        // The writer program must sit beside the test binary.
        QVERIFY(QFile::exists(writer));
        int checked = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(writer);
            QVERIFY(child.waitForStarted());
            // bounded(120) yields 0 to 119, so each kill lands 20 to 139 ms after the start.
            QThread::msleep(20 + QRandomGenerator::global()->bounded(120));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            const Pairs pairs = getAllSettings(app, u"Arananlar"_qs);
            // A half-written file would be read as damaged, which would produce both a notice and
            // an aside copy; neither may appear.
            QVERIFY2(takeSettingsNotice().isEmpty(), "the file was damaged");
            QVERIFY(asideFiles().isEmpty());
            for (const auto &[key, value] : pairs) {
                // Each value is expected as a length, a colon and that many characters, such as
                // 5:abcde, so a value cut short fails the comparison.
                const qsizetype colon = value.indexOf(u':');
                QCOMPARE(value.size() - colon - 1, value.left(colon).toInt());
                ++checked;
            }
        }
        // At least one pair must have been checked over all rounds; otherwise no round saw a saved
        // section and the test proved nothing.
        QVERIFY(checked > 0);
    }
};

// The GUI-less main still creates the QCoreApplication that applicationDirPath needs.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
