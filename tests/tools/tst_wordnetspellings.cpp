/*
 * Checks WordNetSpellings, filled from data-file text with add. apart writes a glued headword as
 * WordNet writes it, and idiomsApart does the same for glued words inside a sense. A rewrite
 * happens when WordNet's spellings of those letters agree apart from case, falling to lower case
 * where case differs. Words WordNet also writes glued, words with two written forms, words ending
 * in an abbreviation's stop, words the spelling dictionary knows, and unknown words come back
 * unchanged. read must name data.noun for an empty folder.
 */
#include "WordNetSpellings.h"
#include "Fixtures.h"

#include <QTest>

namespace {

// Synset lines as data.noun and data.adj write them: offset, file, part of
// speech, the number of words in hexadecimal, each word with a number, then
// pointers and the gloss, which are not read. The licence's lines are indented.
const QByteArray data = "  1 This software and database is being provided\n"
                        "06000001 10 n 01 hocus-pocus 0 000 | a magician's words\n"
                        "06000002 15 n 02 New_Zealand 1 New_Zealand_Islands 0 000 | an island country\n"
                        "06000003 06 n 02 atom_bomb 0 A-bomb 0 000 | a bomb\n"
                        "06000004 02 r 01 ab_initio 0 000 | from the beginning\n"
                        "06000005 06 n 01 Mae_West 0 000 | an actress\n"
                        "06000006 06 n 01 mae_west 0 000 | a life jacket\n"
                        "06000007 02 r 02 insofar 0 in_so_far 0 000 | to the degree\n"
                        "06000008 02 r 01 ad_lib 0 000 | without preparation\n"
                        "06000009 00 s 01 ad-lib 0 000 | improvised\n"
                        "06000010 18 n 01 Mrs. 0 000 | a title\n"
                        "06000011 00 s 02 abounding 0 well-fed(a) 0 000 | plentiful\n"
                        "06000012 04 n 01 de_forest 0 000 | an inventor\n"
                        "06000013 00 s 01 double-tongued 0 000 | deceitful\n";

} // namespace

class TestWordNetSpellings : public QObject
{
    Q_OBJECT

private slots:
    void writesAGluedHeadwordApart_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("written");
        QTest::newRow("hyphen") << u"hocuspocus"_qs << u"hocus-pocus"_qs;
        QTest::newRow("name, WordNet's capitals") << u"newzealand"_qs << u"New Zealand"_qs;
        QTest::newRow("capital inside") << u"abomb"_qs << u"A-bomb"_qs;
        // The headword's own capital A stays; the rest follows WordNet's lower-case ab_initio.
        QTest::newRow("the source's capital stays") << u"Abinitio"_qs << u"Ab initio"_qs;
        QTest::newRow("lower case where synsets differ") << u"maewest"_qs << u"mae west"_qs;
        // The "(a)" after well-fed is no part of the written form.
        QTest::newRow("adjective's place marker") << u"wellfed"_qs << u"well-fed"_qs;
        QTest::newRow("WordNet knows it glued too") << u"insofar"_qs << u"insofar"_qs;
        // WordNet has both ad_lib and ad-lib, so the letters stay glued.
        QTest::newRow("two ways apart") << u"adlib"_qs << u"adlib"_qs;
        QTest::newRow("an abbreviation's stop") << u"mrs"_qs << u"mrs"_qs;
        QTest::newRow("the spelling reference knows it") << u"deforest"_qs << u"deforest"_qs;
        QTest::newRow("written apart already") << u"hocus-pocus"_qs << u"hocus-pocus"_qs;
        QTest::newRow("unknown") << u"gruyerecheese"_qs << u"gruyerecheese"_qs;
    }
    void writesAGluedHeadwordApart()
    {
        QFETCH(QString, headword);
        QFETCH(QString, written);
        // Built from Hunspell-style texts: a word-count line with the single word "deforest", and
        // an affix text setting UTF-8.
        const SpellingDictionary english = SpellingDictionary::fromText(u"1\ndeforest\n"_qs, u"SET UTF-8\n"_qs);
        WordNetSpellings spellings;
        spellings.add(data);
        QCOMPARE(spellings.apart(headword, english), written);
    }

    void writesAGluedIdiomApart_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("sense");
        QTest::addColumn<QString>("written");
        // The rows rewrite only a glued word that starts with the headword and stands at the
        // sense's start or after a sentence's stop. Such a word inside a sentence, one WordNet
        // does not know, or one starting with another headword stays.
        QTest::newRow("at a sentence's start") << u"double"_qs << u"iki misli. doubletongued mürai"_qs
                                               << u"iki misli. double-tongued mürai"_qs;
        QTest::newRow("at the sense's start") << u"hocus"_qs << u"hocuspocus hokus pokus"_qs << u"hocus-pocus hokus pokus"_qs;
        QTest::newRow("inside a sentence") << u"double"_qs << u"iki misli doubletongued"_qs << u"iki misli doubletongued"_qs;
        QTest::newRow("no lemma's letters") << u"mediator"_qs << u"arabulucu. mediatorship arabuluculuk"_qs
                                            << u"arabulucu. mediatorship arabuluculuk"_qs;
        QTest::newRow("another headword's idiom") << u"ab"_qs << u"karın. hocuspocus hokus pokus"_qs
                                                  << u"karın. hocuspocus hokus pokus"_qs;
    }
    void writesAGluedIdiomApart()
    {
        QFETCH(QString, headword);
        QFETCH(QString, sense);
        QFETCH(QString, written);
        WordNetSpellings spellings;
        spellings.add(data);
        // An empty SpellingDictionary is passed, so only the data lines decide.
        QCOMPARE(spellings.idiomsApart(sense, headword, SpellingDictionary()), written);
    }

    void namesAMissingDataFile()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordNetSpellings::read(folder); })
                    .contains(u"data.noun"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordNetSpellings)
#include "tst_wordnetspellings.moc"
