/*
 * Checks DictdReader, which reads a dictd dictionary: an .index file whose offsets and lengths are
 * written in base-64 digits, and a gzip-compressed .dict.dz holding the article texts. Fixtures
 * write the sample files into a temporary directory owned by the test object. Damaged or missing
 * files must raise RuntimeError.
 */
#include "DictdReader.h"
#include "Fixtures.h"
#include "base/RuntimeError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDictdReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void writeSample()
    {
        // Four entries are written, two of them the 00database entries that describe the
        // dictionary.
        Fixtures::writeDictd(m_dir.path(), QStringLiteral("sample"),
                             {{u"00databaseinfo"_qs, u"about this dictionary\n"_qs},
                              {u"00databaseutf8"_qs, u"\n"_qs},
                              {u"aint"_qs, u"ain't /ˈeɪnt/\n1. değil\n"_qs},
                              {u"ağaç"_qs, u"ağaç /aːˈatʃ/\ntree\n"_qs}});
    }

private slots:
    void decodesDictdNumbers_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << u"A"_qs << qint64(0);
        QTest::newRow("last digit") << u"/"_qs << qint64(63);
        QTest::newRow("two digits") << u"BA"_qs << qint64(64);
        // Digits A–Z, a–z, 0–9, + and / count 0 to 63, most significant first: S=18, a=26, W=22,
        // I=8 gives ((18*64+26)*64+22)*64+8 = 4826504.
        QTest::newRow("index sample") << u"SaWI"_qs << qint64(((18 * 64 + 26) * 64 + 22) * 64 + 8);
        // -1 marks failure, both for a character outside the alphabet and for an empty string, so
        // 0 keeps meaning a real offset.
        QTest::newRow("outside the alphabet") << u"A="_qs << qint64(-1);
        QTest::newRow("empty") << QString() << qint64(-1);
    }
    void decodesDictdNumbers()
    {
        QFETCH(QString, digits);
        QFETCH(qint64, value);
        QCOMPARE(DictdReader::decodeNumber(digits), value);
    }

    void readsArticlesAndSkipsTheDescription()
    {
        writeSample();
        const auto articles = DictdReader::read(path(u"sample.index"_qs), path(u"sample.dict.dz"_qs));
        // Only two articles come back: the 00databaseinfo and 00databaseutf8 entries are skipped.
        QCOMPARE(articles.size(), size_t(2));
        QCOMPARE(articles[0].indexHeadword, u"aint"_qs);
        QCOMPARE(articles[0].text, u"ain't /ˈeɪnt/\n1. değil\n"_qs);
        QCOMPARE(articles[1].text, u"ağaç /aːˈatʃ/\ntree\n"_qs);
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("keepCompressedBytes"); // -1: all
        // Each index line gives a headword, an offset and a length: "A\tE" is offset 0, length 4.
        // Keeping 12 bytes cuts the gzip stream short.
        QTest::newRow("truncated dict.dz") << QByteArray("a\tA\tE\n") << 12;
        // ZZ is 25*64+25 = 1625, so the second article starts past the 1200 bytes of text.
        QTest::newRow("article beyond the data") << QByteArray("a\tA\tE\nb\tZZ\tE\n") << -1;
        QTest::newRow("index line without length") << QByteArray("a\tA\n") << -1;
        QTest::newRow("index number outside the alphabet") << QByteArray("a\tA\t*\n") << -1;
    }
    void refusesDamagedFiles()
    {
        QFETCH(QByteArray, index);
        QFETCH(int, keepCompressedBytes);
        // 200 copies of a six-byte line: 1200 bytes of text once inflated.
        const QByteArray compressed = Fixtures::gzip(QByteArray("abcde\n").repeated(200));
        Fixtures::writeFile(path(u"bad.index"_qs), index);
        Fixtures::writeFile(path(u"bad.dict.dz"_qs), keepCompressedBytes < 0 ? compressed : compressed.left(keepCompressedBytes));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, DictdReader::read(path(u"bad.index"_qs), path(u"bad.dict.dz"_qs)));
    }

    void namesAMissingFile()
    {
        try {
            DictdReader::read(path(u"absent.index"_qs), path(u"absent.dict.dz"_qs));
            QFAIL("no error");
        } catch (const RuntimeError &error) {
            // The error message names the index path, so a reader sees which file was missing.
            QVERIFY(error.text().contains(u"absent.index"_qs));
        }
    }
};

QTEST_GUILESS_MAIN(TestDictdReader)
#include "tst_dictdreader.moc"
