#include "WordNetUsage.h"
#include "base/RuntimeError.h"

#include <QTemporaryDir>
#include <QtTest>

class TestWordNetUsage : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWordsTheCorpusMet()
    {
        // The licence's indented lines, a word with pointers, a phrase, a word never tagged.
        const QByteArray index = "  1 This software and database is being provided\n"
                                 "hesitation n 3 3 @ ~ + 3 2 04645943 00059019 07228971  \n"
                                 "shillyshally n 2 1 @ 1 0 04645943  \n"
                                 "Dark_Red n 1 1 @ 1 1 04970059  \n"
                                 "doubt n 2 4 @ ~ ! + 2 2 05698247 05697976  \n";
        QCOMPARE(WordNetUsage::parse(index), (QSet<QString>{u"hesitation"_qs, u"dark red"_qs, u"doubt"_qs}));
    }

    void namesAMissingIndex()
    {
        QTemporaryDir folder;
        try {
            WordNetUsage::read(folder.path());
            QFAIL("no error for a folder without indexes");
        } catch (const RuntimeError &error) {
            QVERIFY(error.text().contains(u"index.noun"_qs));
        }
    }
};

QTEST_GUILESS_MAIN(TestWordNetUsage)
#include "tst_wordnetusage.moc"
