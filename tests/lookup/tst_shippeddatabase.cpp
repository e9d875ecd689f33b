// The database the build ships, read through the terminal lookup: known
// entries of every dictionary answer as the shipped content has them.

#include "lookup/TerminalLookup.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QTest>

// Each slot reads the shipped file through TerminalLookup::answer in this process, with the one
// database opened in initTestCase; no server or child process takes part.
class TestShippedDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryDatabase> m_database;

    // Passes SHIPPED_DATABASE as the path, plus a resolver that ignores the path it is given and
    // returns the database opened once, so every row reuses that open file; it dereferences
    // m_database, so initTestCase must have opened it first.
    TerminalWire::Answer answer(const QStringList &arguments)
    {
        return TerminalLookup::answer(arguments, QStringLiteral(SHIPPED_DATABASE),
                                      [this](const QString &) -> DictionaryDatabase & { return *m_database; });
    }

private slots:
    void initTestCase()
    {
        // Opened once for all rows with the default password; a failed open leaves m_database
        // null, which knownEntriesReadTheSame checks before each lookup.
        m_database = DictionaryDatabase::open(QStringLiteral(SHIPPED_DATABASE),
                                              QLatin1String(DatabaseFormat::defaultPassword));
    }

    void knownEntriesReadTheSame_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        // Without -s the first dictionary is searched; the expected text is the headword, its
        // pronunciation if it has one, then numbered senses, with every line ending in a newline.
        QTest::newRow("Türkçe - İngilizce") << QStringList{u"kitap"_qs}
                                            << u"kitap: /kitˈap/\n1. book\n2. opus, work, writing\n"_qs;
        QTest::newRow("Türkçe letters") << QStringList{u"ağaç"_qs} << u"ağaç: tree, wood, wooden, stick, burl, treenail\n"_qs;
        QTest::newRow("İngilizce - Türkçe")
            << QStringList{u"-s"_qs, u"1"_qs, u"bookcase"_qs} << u"bookcase: /bˈʊkkeɪs/\nkitaplık, kitap rafı.\n"_qs;
        QTest::newRow("a glued name written apart") << QStringList{u"-s"_qs, u"1"_qs, u"New Zealand"_qs}
                                                    << u"New Zealand: /njˈuːziːlənd/\nYeni Zeland.\n"_qs;
        QTest::newRow("Teknik Terimler")
            << QStringList{u"-s"_qs, u"2"_qs, u"piston"_qs}
            << u"piston: /pˈɪstən/\n(mak.) piston\n"_qs;
        QTest::newRow("Bilişim Terimleri") << QStringList{u"-s"_qs, u"3"_qs, u"file"_qs} << u"file: dosya\n"_qs;
        QTest::newRow("Bilgisayar Terimleri") << QStringList{u"-s"_qs, u"4"_qs, u"font"_qs}
                                              << u"font: yazı tipi, yazıtipi\n"_qs;
        // -l lists the headwords that begin with the text, one per line, instead of showing a
        // meaning.
        QTest::newRow("Elektronik Terimleri") << QStringList{u"-s"_qs, u"5"_qs, u"-l"_qs, u"tran"_qs}
                                              << u"transducer\ntransformer\ntransistor\ntransponder\n"_qs;
        // "first" is not itself a headword; the answer is the first entry that begins with it,
        // "first aid".
        QTest::newRow("Tıp Terimleri") << QStringList{u"-s"_qs, u"6"_qs, u"first"_qs} << u"first aid: (tıb.) ilk yardım\n"_qs;
    }

    void knownEntriesReadTheSame()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QVERIFY(m_database);
        const TerminalWire::Answer given = answer(arguments);
        // Found is the exit code for an answer with a meaning; it is cast to int to match the type
        // of exitCode.
        QCOMPARE(given.exitCode, int(TerminalLookup::Found));
        QCOMPARE(QString::fromStdString(given.out), out);
    }

    // "book" is two entries in the source, the verb first; the noun, the
    // fuller of the two, comes first and the verb follows it.
    void aHomographAnswersWithEveryEntry()
    {
        const QString given = QString::fromStdString(answer({u"-s"_qs, u"1"_qs, u"book"_qs}).out);
        // Each entry of a homograph gets a Roman numeral with its own pronunciation and numbered
        // senses; startsWith pins the noun as first, while contains only needs the verb somewhere
        // after it.
        QVERIFY2(given.startsWith(u"book: I. /bˈʊk/\n1. kitap\n"_qs), qPrintable(given));
        QVERIFY2(given.contains(u"\nII. /bˈʊk/\n1. deftere geçirmek, kaydetmek\n"_qs), qPrintable(given));
    }
};

QTEST_GUILESS_MAIN(TestShippedDatabase)
#include "tst_shippeddatabase.moc"
