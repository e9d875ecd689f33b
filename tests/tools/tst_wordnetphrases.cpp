/*
 * Checks WordNetPhrases. add keeps only the index lemmas of several words, with underscores as
 * spaces and letters lower-cased. It skips single words and the licence's indented lines. read
 * must name index.noun when the folder is empty.
 */
#include "WordNetPhrases.h"
#include "Fixtures.h"

#include <QTest>

class TestWordNetPhrases : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheLemmasOfSeveralWords()
    {
        // The licence's indented lines, a word, phrases of two and three words, one with a capital.
        const QByteArray index = "  1 This software and database is being provided\n"
                                 "piston n 1 2 @ ~ 1 1 03949003\n"
                                 "piston_ring n 1 2 @ #p 1 0 03949145\n"
                                 "Indian_file n 1 1 @ 1 0 08460395\n"
                                 "brush_aside v 1 1 @ 1 0 00799383\n";
        QSet<QString> phrases;
        WordNetPhrases::add(phrases, index);
        QCOMPARE(phrases, (QSet<QString>{u"piston ring"_qs, u"indian file"_qs, u"brush aside"_qs}));
    }

    void namesAMissingIndex()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordNetPhrases::read(folder); })
                    .contains(u"index.noun"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordNetPhrases)
#include "tst_wordnetphrases.moc"
