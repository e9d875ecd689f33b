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
        QTest::newRow("a split no entry writes") << u"colour"_qs << u"colour"_qs;
        QTest::newRow("two splits the source writes") << u"overtake"_qs << u"overtake"_qs;
    }

    void takesApartThePhrasesTheSourceWrites()
    {
        QFETCH(QString, word);
        QFETCH(QString, spaced);
        const SpellingDictionary english = SpellingDictionary::fromText(
            u"0\nlay\nhold\nof\nunited\nstates\nAmerica\nget\ntake\npickup\ncome\nabout\ncol\nour\nover\ntake\novert\nake\n"_qs,
            u"SET UTF-8\n"_qs);
        const std::vector<FreeDictEntry> englishTurkish{
            {u"hold"_qs, QString(), {u"tutmak. lay hold of yakalamak"_qs}},
            {u"america"_qs, QString(), {u"Amerika. United States of America Amerika Birleşik Devletleri"_qs}},
            {u"about"_qs, QString(), {u"hakkında. come about olmak"_qs}},
            {u"take"_qs, QString(), {u"almak. over take geçmek; overt ake"_qs}},
        };
        QCOMPARE(GluedPhrases(english, englishTurkish).spacedSense(word), spaced);
    }
};

QTEST_GUILESS_MAIN(TestGluedPhrases)
#include "tst_gluedphrases.moc"
