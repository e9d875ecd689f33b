/*
 * Checks WordNetSenses::wordsMetIn, which takes a part of speech and a synset's words with their
 * sense numbers and returns the words to keep. It uses data lines, index lines and tag counts
 * loaded through addPartOfSpeech and addCounts. In the main row, counted words come first with the
 * most counted first, then uncounted words whose first sense the synset is. Words for which the
 * synset is a later, uncounted sense are dropped.
 */
#include "WordNetSenses.h"
#include "Fixtures.h"

#include <QTest>

namespace {

using Words = std::vector<WordNetSenses::Word>;

// A few synsets of WordNet 3.0 with their index lines and tag counts.
WordNetSenses fixture()
{
    WordNetSenses senses;
    // The arguments are the part of speech, the data text and the index text. An index line's
    // trailing offsets list the word's senses in order, so 00622402 is get's third sense and vex's
    // second.
    senses.addPartOfSpeech('v',
                           "  1 This software and database is being provided\n"
                           "00622402 31 v 05 perplex 0 vex 2 stick 0 get a puzzle 0 000 | be a mystery\n"
                           "00100000 30 v 02 get 9 beat 0 000 | win\n",
                           "  1 This software and database is being provided\n"
                           "get v 3 2 @ ~ 3 3 00000001 00000002 00622402\n"
                           "puzzle v 1 0 1 1 00622402\n"
                           "perplex v 1 0 1 0 00622402\n"
                           "vex v 3 0 3 1 00000003 00622402 00000004\n"
                           "stick v 3 0 3 0 00000005 00000006 00622402\n"
                           "beat v 3 0 3 0 00000007 00000008 00100000\n");
    senses.addPartOfSpeech('n', "08000000 15 n 02 Piedmont 0 Piemonte 0 000 | a region\n",
                           "piedmont n 3 0 3 0 00000009 00000010 08000000\n");
    senses.addPartOfSpeech('a', "01000000 00 s 02 dark_red 0 crimson(a) 0 000 | of a red\n",
                           "crimson a 2 0 2 1 00000011 01000000\n"
                           "dark_red a 1 0 1 0 01000000\n");
    // Each line is a sense key, a sense number and a count: puzzle 6 and vex 1 in the verb synset,
    // and crimson 3 filed under its head "red".
    senses.addCounts("puzzle%2:31:00:: 1 6\n"
                     "puzzle%1:09:00:: 1 50\n" // the noun, another sense
                     "vex%2:31:02:: 2 1\n"
                     "crimson%5:00:00:red:00 2 3\n");
    return senses;
}

} // namespace

class TestWordNetSenses : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheWordsReadersMeetInTheSense_data()
    {
        QTest::addColumn<char>("partOfSpeech");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QStringList>("expected");
        // "get" and "stick" are far senses the corpus never met; "perplex" is met nowhere, but it is its first sense.
        QTest::newRow("far senses go")
            << 'v' << Words{{u"perplex"_qs, 0}, {u"vex"_qs, 2}, {u"stick"_qs, 0}, {u"get"_qs, 10}, {u"puzzle"_qs, 0}}
            << QStringList{u"puzzle"_qs, u"vex"_qs, u"perplex"_qs};
        // Neither word is counted, and the synset is beat's third sense and absent from get's
        // index line. Yet both come back in their given order.
        QTest::newRow("no other word to keep")
            << 'v' << Words{{u"get"_qs, 9}, {u"beat"_qs, 0}} << QStringList{u"get"_qs, u"beat"_qs};
        // perplex and get together are not the word list of any fixture synset, and the expected
        // list is the input unchanged.
        QTest::newRow("another synset than WordNet 3.0's")
            << 'v' << Words{{u"perplex"_qs, 0}, {u"get"_qs, 10}} << QStringList{u"perplex"_qs, u"get"_qs};
        // piedmont's index line has the synset as its third sense, but the capitalized names are
        // kept.
        QTest::newRow("names are never far")
            << 'n' << Words{{u"Piedmont"_qs, 0}, {u"Piemonte"_qs, 0}} << QStringList{u"Piedmont"_qs, u"Piemonte"_qs};
        // crimson's count of 3 puts it before "dark red", which is given with a space where the
        // data line has dark_red. crimson carries the (a) marker there.
        QTest::newRow("a satellite, counted under its head")
            << 'a' << Words{{u"dark red"_qs, 0}, {u"crimson"_qs, 0}} << QStringList{u"crimson"_qs, u"dark red"_qs};
    }

    void keepsTheWordsReadersMeetInTheSense()
    {
        QFETCH(char, partOfSpeech);
        QFETCH(Words, words);
        QFETCH(QStringList, expected);
        QCOMPARE(fixture().wordsMetIn(partOfSpeech, words), expected);
    }

    void namesAMissingFile()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordNetSenses::read(folder); })
                    .contains(u"data.noun"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordNetSenses)
#include "tst_wordnetsenses.moc"
