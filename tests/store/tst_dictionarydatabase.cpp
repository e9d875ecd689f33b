/*
 * Tests the encrypted dictionary database. initTestCase writes a small fixture with two
 * dictionaries and some English irregular forms, then opens it once for the shared checks: search
 * order, letter folding, wildcards, paging, counting, meanings and lemma lookup. Other tests
 * damage their own copy of the fixture through a keyed SQLite connection and check the number or
 * message of the refusal. errorNumberOf turns a thrown RuntimeError into its number so failures
 * can be compared. One test inspects the stored query's plan; another checks that the file is not
 * plain SQLite and that no system SQLite library is mapped.
 */
#include "base/RuntimeError.h"
#include "store/DictionaryCatalogue.h"
#include "store/DictionaryDatabase.h"
#include "store/DictionaryWriter.h"
#include "store/SqlCipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString password = QStringLiteral("abc123");

// Keeps only the headword of each row, in the returned order, since that is what the search tests
// compare.
QStringList headwords(const std::vector<HeadwordRow> &rows)
{
    QStringList list;
    for (const auto &row : rows)
        list << row.headword;
    return list;
}

// Runs action and returns the number of the RuntimeError it throws, or 0 when it completes, so a
// failure that never happens shows as a mismatch against the expected number. Other exception
// types are not caught here.
int errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}

} // namespace

class TestDictionaryDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<DictionaryDatabase> m_db;

    // Gives a test its own copy to damage. The old copy is removed first because QFile::copy does
    // not overwrite an existing file.
    QString copyOfFixture(const QString &name)
    {
        const QString copy = m_dir.filePath(name);
        QFile::remove(copy);
        QFile::copy(m_path, copy);
        return copy;
    }

    // Runs one SQL statement on an encrypted file through a keyed read-write connection and then
    // closes it, so later opens see the change.
    void execOn(const QString &path, const char *sql)
    {
        sqlite3 *db = SqlCipher::openKeyed(path, password.toUtf8(), SQLITE_OPEN_READWRITE);
        SqlCipher::execute(db, sql);
        sqlite3_close(db);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("fixture.vtb"));
        DictionaryWriter writer(m_path, password);
        // Inserted out of order on purpose: the order must come from the query.
        for (const char *word : {"kaz", "kat", "kaş", "kaç", "ışık", "isim", "İstanbul", "ılık", "kitap", "kitaplık", "100%"})
            writer.addEntry(0, QString::fromUtf8(word), QStringLiteral("anlamı: %1").arg(QString::fromUtf8(word)));
        // A second entry for kitap makes it a homograph: two rows under one headword.
        writer.addEntry(0, QStringLiteral("kitap"), QStringLiteral("ikinci\nsatır"));
        for (const char *word : {"inch", "ink", "Ivy", "ain’t", "a_b", "abc", "café"})
            writer.addEntry(1, QString::fromUtf8(word), QStringLiteral("meaning"));
        // axes gets axis twice, so the lookup test can check that a repeated lemma comes back
        // once.
        for (auto [form, lemma] : {std::pair{"went", "go"}, {"axes", "axis"}, {"axes", "ax"}, {"axes", "axis"}})
            writer.addEnglishIrregularForm(QLatin1String(form), QLatin1String(lemma));
        writer.finish();
        m_db = DictionaryDatabase::open(m_path, password);
    }

    void searchesInTheLanguagesOrderAndFolding_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("turkish order") << 0 << u"ka*"_qs << QStringList{u"kaç"_qs, u"kaş"_qs, u"kat"_qs, u"kaz"_qs};
        QTest::newRow("IŞIK finds ışık") << 0 << u"IŞIK*"_qs << QStringList{u"ışık"_qs};
        QTest::newRow("ISI misses isim") << 0 << u"ISI*"_qs << QStringList{};
        QTest::newRow("is finds İstanbul") << 0 << u"is*"_qs << QStringList{u"isim"_qs, u"İstanbul"_qs};
        QTest::newRow("ı before i") << 0 << u"*l*k"_qs << QStringList{u"ılık"_qs, u"kitaplık"_qs};
        // Without a wildcard the whole headword must match, and both kitap entries come back.
        QTest::newRow("whole word, duplicates kept") << 0 << u"kitap"_qs << QStringList{u"kitap"_qs, u"kitap"_qs};
        // A % in the pattern is matched literally, not as a wildcard, so 10%* finds nothing.
        QTest::newRow("percent literal") << 0 << u"10%*"_qs << QStringList{};
        QTest::newRow("percent itself") << 0 << u"100%*"_qs << QStringList{u"100%"_qs};
        QTest::newRow("IN finds inch") << 1 << u"IN*"_qs << QStringList{u"inch"_qs, u"ink"_qs};
        QTest::newRow("i finds Ivy") << 1 << u"iv*"_qs << QStringList{u"Ivy"_qs};
        QTest::newRow("underscore literal") << 1 << u"a_*"_qs << QStringList{u"a_b"_qs};
        QTest::newRow("apostrophe form") << 1 << u"ain’*"_qs << QStringList{u"ain’t"_qs};
        // With no wildcard, cafe still finds café, so accents are folded.
        QTest::newRow("accent folded") << 1 << u"cafe"_qs << QStringList{u"café"_qs};
        QTest::newRow("quote cannot inject") << 1 << u"x' OR '1'='1*"_qs << QStringList{};
        QTest::newRow("nothing") << 1 << u"zz*"_qs << QStringList{};
    }

    void searchesInTheLanguagesOrderAndFolding()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QCOMPARE(headwords(m_db->searchHeadwords(dictionary, pattern)), expected);
    }

    // The window lists a crowded prefix a page at a time: a page holds
    // whole headwords, and the count is of headwords, not entries.
    void searchesAPageOfHeadwords_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("expected");
        // k* in dictionary 0 matches six headwords: kaç, kaş, kat, kaz, kitap and kitaplık. first
        // and count index these, so index 4 is kitap and returns both of its entries.
        QTest::newRow("first page") << qint64(0) << qint64(2) << QStringList{u"kaç"_qs, u"kaş"_qs};
        QTest::newRow("a homograph whole") << qint64(4) << qint64(1) << QStringList{u"kitap"_qs, u"kitap"_qs};
        QTest::newRow("last page, short") << qint64(5) << qint64(10) << QStringList{u"kitaplık"_qs};
        QTest::newRow("past the end") << qint64(6) << qint64(1) << QStringList{};
        // allHeadwords as the count takes every headword from first onward.
        QTest::newRow("the rest") << qint64(3) << DictionaryDatabase::allHeadwords
                                  << QStringList{u"kaz"_qs, u"kitap"_qs, u"kitap"_qs, u"kitaplık"_qs};
    }

    void searchesAPageOfHeadwords()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, count);
        // The page must be the same with and without the count pointer. The count is all six
        // matching headwords, not the page size.
        QTEST(headwords(m_db->searchHeadwords(0, u"k*"_qs, first, count)), "expected");
        qint64 found = -1;
        QTEST(headwords(m_db->searchHeadwords(0, u"k*"_qs, first, count, &found)), "expected");
        QCOMPARE(found, 6);
    }

    void countsHeadwordsOnce()
    {
        const auto found = [&](int dictionary, const QString &pattern) {
            qint64 count = -1;
            // A page of zero headwords still fills in the count.
            m_db->searchHeadwords(dictionary, pattern, 0, 0, &count);
            return count;
        };
        // The two kitap entries count as one headword; kitap* adds kitaplık.
        QCOMPARE(found(0, u"kitap"_qs), 1);
        QCOMPARE(found(0, u"kitap*"_qs), 2);
        QCOMPARE(found(1, u"zz*"_qs), 0);
    }

    void meaningComesBackUnchanged()
    {
        const auto rows = m_db->searchHeadwords(0, QStringLiteral("kitap"));
        // rows[0] is the entry added first and rows[1] the second; the line break in the second
        // meaning comes back as it was written.
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(m_db->meaning(0, rows[1].number), QStringLiteral("ikinci\nsatır"));
        QCOMPARE(m_db->meaning(0, rows[0].number), QStringLiteral("anlamı: kitap"));
    }

    void irregularFormsGiveTheirLemmasInOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one lemma") << u"went"_qs << QStringList{u"go"_qs};
        // Lemmas come back in the order they were first added, with the repeated axis appearing
        // once.
        QTest::newRow("several, repeat kept once") << u"axes"_qs << QStringList{u"axis"_qs, u"ax"_qs};
        QTest::newRow("regular form") << u"goes"_qs << QStringList{};
        QTest::newRow("quote cannot inject") << u"x' OR '1'='1"_qs << QStringList{};
    }

    void irregularFormsGiveTheirLemmasInOrder()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, expected);
        QCOMPARE(m_db->englishIrregularLemmas(form), expected);
    }

    void fileWithoutIrregularFormsAnswersNone()
    {
        // A file without the irregular forms table answers with no lemmas instead of failing.
        // Asking twice checks that the second call behaves the same, and dictionary 1 searches
        // must still work.
        const QString path = copyOfFixture(QStringLiteral("older.vtb"));
        execOn(path, "DROP TABLE IngilizceDuzensizBicimler");
        const auto older = DictionaryDatabase::open(path, password);
        QCOMPARE(older->englishIrregularLemmas(QStringLiteral("went")), QStringList());
        QCOMPARE(older->englishIrregularLemmas(QStringLiteral("went")), QStringList());
        QCOMPARE(headwords(older->searchHeadwords(1, QStringLiteral("ink"))), QStringList{u"ink"_qs});
    }

    void storedQueryIsAnsweredFromTheIndex()
    {
        sqlite3 *db = SqlCipher::openKeyed(m_path, password.toUtf8(), SQLITE_OPEN_READONLY);
        // Registering functions with the custom names and argument counts, each returning 1, lets
        // the stored query text be prepared on a plain keyed connection.
        auto dummy = [](sqlite3_context *c, int, sqlite3_value **) { sqlite3_result_int(c, 1); };
        for (auto [name, args] : {std::pair{"mirsel_alt", 2}, {"mirsel_ust", 2}, {"mirsel_uyar", 3}, {"mirsel_araliktir", 2}})
            sqlite3_create_function(db, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, dummy, nullptr, nullptr);
        QString plan;
        {
            SqlCipher::Statement text(db, QStringLiteral("SELECT Metin FROM Sorgular WHERE Ad = 'IngilizceTurkceSorgusu'"));
            QVERIFY(text.step());
            SqlCipher::Statement explain(db, QStringLiteral("EXPLAIN QUERY PLAN ") + text.text(0));
            while (explain.step())
                plan += explain.text(3) + u'\n';
        }
        sqlite3_close(db);
        // The range on SiraAnahtari must be served by the covering index. No temporary B-tree may
        // be built for sorting, so results come straight in index order.
        QVERIFY2(plan.contains(QStringLiteral("COVERING INDEX IngilizceTurkceDizini (SiraAnahtari>? AND SiraAnahtari<?)")), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }

    void fileIsEncryptedAndNoPlainSqliteIsLoaded()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A plain SQLite file begins with the SQLite format 3 header; an encrypted one must not.
        QVERIFY(!file.read(16).startsWith("SQLite format 3"));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // /proc/self/maps lists the files mapped into this Linux process, and the system
        // libsqlite3 must not be among them.
        QVERIFY(!maps.readAll().contains("libsqlite3.so"));
    }

    void failuresCarryTheEnginesNumber_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << u"missing"_qs << SQLITE_CANTOPEN;
        QTest::newRow("wrong password") << u"password"_qs << SQLITE_NOTADB;
        QTest::newRow("random bytes") << u"random"_qs << SQLITE_NOTADB;
        QTest::newRow("truncated") << u"truncated"_qs << SQLITE_CORRUPT;
        QTest::newRow("missing table") << u"table"_qs << SQLITE_ERROR;
        QTest::newRow("missing query") << u"query"_qs << SQLITE_ERROR;
        QTest::newRow("no row for the number") << u"row"_qs << SQLITE_NOTFOUND;
        QTest::newRow("dictionary past the last") << u"past"_qs << RuntimeError::invalidIndex;
        QTest::newRow("negative dictionary") << u"negative"_qs << RuntimeError::invalidIndex;
    }

    void failuresCarryTheEnginesNumber()
    {
        QFETCH(QString, damage);
        QFETCH(int, number);
        QString path = copyOfFixture(damage + QStringLiteral(".vtb"));
        QString key = password;
        if (damage == u"missing") {
            QFile::remove(path);
        } else if (damage == u"password") {
            key = QStringLiteral("yanlış");
        } else if (damage == u"random") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray noise(8192, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) % 251);
            file.write(noise);
        } else if (damage == u"truncated") {
            QFile file(path);
            // Halving the size cuts pages off the end of an otherwise valid file.
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == u"table") {
            execOn(path, "DROP TABLE TurkceIngilizceTablosu");
        } else if (damage == u"query") {
            execOn(path, "DELETE FROM Sorgular WHERE Ad = 'TurkceIngilizceSorgusu'");
        }
        // DictionaryCatalogue::count is one past the last valid index.
        const int dictionary = damage == u"past" ? DictionaryCatalogue::count : damage == u"negative" ? -1 : 0;
        // The first failing step among open, two searches and meaning supplies the number. The row
        // case asks for entry 999, which is absent because the fixture has 12 entries in
        // dictionary 0.
        QCOMPARE(errorNumberOf([&] {
                     auto db = DictionaryDatabase::open(path, key);
                     db->searchHeadwords(dictionary, QStringLiteral("k*"));
                     db->searchHeadwords(dictionary, QStringLiteral("*"));
                     db->meaning(dictionary, damage == u"row" ? 999 : 1);
                 }),
                 number);
    }

    // A file from another layout or another folding would answer wrongly,
    // not fail: it is refused at open, in words the user can act on.
    void refusesAFileWithOtherVersions_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("made before the stamps") << QByteArray("DROP TABLE Surumler");
        QTest::newRow("older layout") << QByteArray("UPDATE Surumler SET Deger = Deger - 1 WHERE Ad = 'DosyaBicimi'");
        QTest::newRow("newer sort key") << QByteArray("UPDATE Surumler SET Deger = Deger + 1 WHERE Ad = 'SiraAnahtari'");
        QTest::newRow("sort key unstamped") << QByteArray("DELETE FROM Surumler WHERE Ad = 'SiraAnahtari'");
    }

    void refusesAFileWithOtherVersions()
    {
        QFETCH(QByteArray, damage);
        const QString path = copyOfFixture(QStringLiteral("stamp.vtb"));
        // Each row alters the version table of a copy: it drops the table, lowers the file-layout
        // stamp, raises the sort-key stamp or deletes the sort-key stamp.
        execOn(path, damage.constData());
        try {
            DictionaryDatabase::open(path, password);
            QFAIL("opened");
        } catch (const RuntimeError &error) {
            // Every version mismatch is reported as SQLITE_FORMAT, with a message that names the
            // file.
            QCOMPARE(error.number(), SQLITE_FORMAT);
            QVERIFY2(error.text().contains(u"bu Mirsel sürümüyle uyumsuz"_qs), qPrintable(error.text()));
            QVERIFY(error.text().contains(path));
        }
    }

    // The meaning alone must refuse an index outside the catalogue too, not only after a search.
    void meaningRefusesAnIndexOutsideTheCatalogue()
    {
        // This runs on the shared database opened in initTestCase, where no search has used these
        // indexes, so meaning alone must refuse them.
        for (int dictionary : {-1, DictionaryCatalogue::count, 1000})
            QCOMPARE(errorNumberOf([&] { m_db->meaning(dictionary, 1); }), RuntimeError::invalidIndex);
    }
};

// No application object is created, since these tests need none.
QTEST_APPLESS_MAIN(TestDictionaryDatabase)
#include "tst_dictionarydatabase.moc"
