/*
 * Checks WordNetUsage. parse sums each lemma's counts over all its senses, lower-cased and with
 * underscores as spaces, and skips a line that holds no count; look gives 400 + 86 = 486.
 * mostlyVerbs returns the lemmas counted more as verbs than otherwise. readList names cntlist.rev
 * when it is missing.
 */
#include "WordNetUsage.h"
#include "Fixtures.h"

#include <QTest>

class TestWordNetUsage : public QObject
{
    Q_OBJECT

private slots:
    void countsHowOftenTheCorpusMetEachWord()
    {
        // Two senses of one word, a phrase, a word spelt with a capital, a line that is no count.
        const QByteArray counts = "look%2:39:00:: 1 400\n"
                                  "look%1:09:00:: 2 86\n"
                                  "dark_red%5:00:00:chromatic:00 1 2\n"
                                  "Watch%2:39:00:: 1 193\n"
                                  "broken line\n";
        QCOMPARE(WordNetUsage::parse(counts),
                 (QHash<QString, int>{{u"look"_qs, 486}, {u"dark red"_qs, 2}, {u"watch"_qs, 193}}));
    }

    void tellsWordsMetMostlyAsVerbs()
    {
        // network is counted more as a noun (12 against 1), right is an adjective, and encrypt is
        // a verb counted zero times. Only look is expected.
        const QByteArray counts = "look%2:39:00:: 1 400\n"
                                  "look%1:09:00:: 2 86\n"
                                  "network%1:14:00:: 1 12\n"
                                  "network%2:41:00:: 1 1\n"
                                  "right%3:00:01:: 1 20\n"
                                  "encrypt%2:32:00:: 1 0\n";
        QCOMPARE(WordNetUsage::mostlyVerbs(counts), (QSet<QString>{u"look"_qs}));
    }

    void namesAMissingList()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordNetUsage::readList(folder); })
                    .contains(u"cntlist.rev"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordNetUsage)
#include "tst_wordnetusage.moc"
