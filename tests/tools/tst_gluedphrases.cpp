/*
 * Checks that GluedPhrases::spacedSense restores spaces a source dropped from phrases, working
 * through a comma-separated list item by item. The rows expect a split where every piece is in the
 * English spelling list and an English–Turkish sense or a WordNet lemma writes the phrase apart,
 * and the word left whole otherwise.
 */
#include "GluedPhrases.h"

#include <QTest>

class TestGluedPhrases : public QObject
{
    Q_OBJECT

private slots:
    void takesApartThePhrasesTheSourceWrites_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("small words") << u"layholdof"_qs << u"lay hold of"_qs;
        QTest::newRow("cut before each capital") << u"UnitedStatesofAmerica"_qs << u"United States of America"_qs;
        QTest::newRow("a list of them") << u"get, take, pickup, comeabout"_qs << u"get, take, pickup, come about"_qs;
        QTest::newRow("a known word stays") << u"pickup"_qs << u"pickup"_qs;
        // col and our are both listed, but no entry writes col our.
        QTest::newRow("a split no entry writes") << u"colour"_qs << u"colour"_qs;
        // The take entry writes both over take and overt ake, and with two splits to choose from
        // the word stays.
        QTest::newRow("two splits the source writes") << u"overtake"_qs << u"overtake"_qs;
        QTest::newRow("written apart by WordNet") << u"excathedra, AtlanticOcean"_qs << u"ex cathedra, Atlantic Ocean"_qs;
        QTest::newRow("a word that lost a letter") << u"cypres"_qs << u"cypres"_qs;
    }

    void takesApartThePhrasesTheSourceWrites()
    {
        QFETCH(QString, word);
        QFETCH(QString, spaced);
        const SpellingDictionary english = SpellingDictionary::fromText(
            u"0\nlay\nhold\nof\nunited\nstates\nAmerica\nget\ntake\npickup\ncome\nabout\ncol\nour\nover\ntake\novert\nake\ncypress\n"_qs,
            u"SET UTF-8\n"_qs);
        const std::vector<FreeDictEntry> englishTurkish{
            {u"hold"_qs, QString(), {u"tutmak. lay hold of yakalamak"_qs}},
            {u"america"_qs, QString(), {u"Amerika. United States of America Amerika Birleşik Devletleri"_qs}},
            {u"about"_qs, QString(), {u"hakkında. come about olmak"_qs}},
            {u"take"_qs, QString(), {u"almak. over take geçmek; overt ake"_qs}},
        };
        WordNetSpellings writtenApart;
        // WordNet joins a lemma's words with underscores, which is how these lines write ex
        // cathedra and Atlantic Ocean apart.
        writtenApart.add("06000001 02 r 01 ex_cathedra 0 000 | with authority\n"
                         "09000002 15 n 01 Atlantic_Ocean 0 000 | an ocean\n"
                         "06000003 04 n 01 cy_pres 0 000 | a legal doctrine\n");
        QCOMPARE(GluedPhrases(english, englishTurkish, writtenApart).spacedSense(word), spaced);
    }
};

QTEST_GUILESS_MAIN(TestGluedPhrases)
#include "tst_gluedphrases.moc"
