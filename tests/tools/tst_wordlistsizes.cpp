/*
 * Checks WordListSizes. add keeps, for each lower-cased word of a list, the smallest list size it
 * was seen in. read fills such a table from a folder of numbered list files and names
 * english-words.10 when it is missing.
 */
#include "WordListSizes.h"
#include "Fixtures.h"

#include <QTemporaryDir>
#include <QTest>

class TestWordListSizes : public QObject
{
    Q_OBJECT

private slots:
    void keepsEachWordsSmallestList()
    {
        QHash<QString, int> sizes;
        // lurch comes at 35, then as "Lurch" at 10, so 10 wins. attic keeps 35 against 60. The
        // blank line adds nothing.
        WordListSizes::add(sizes, "lurch\nattic\n"_qba, 35);
        WordListSizes::add(sizes, "Athenian\nattic\n\nshoat\n"_qba, 60);
        WordListSizes::add(sizes, "bed\nLurch\n"_qba, 10);
        QCOMPARE(sizes, (QHash<QString, int>{{u"lurch"_qs, 10}, {u"attic"_qs, 35}, {u"athenian"_qs, 60},
                                             {u"shoat"_qs, 60}, {u"bed"_qs, 10}}));
    }

    void readsTheListsUpToTheLargestSizeRead()
    {
        QTemporaryDir folder;
        const auto write = [&folder](const QString &name, const QByteArray &words) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(words);
        };
        // word10 to word60 give seven words, the american lists are empty and english-upper.50
        // adds epsom, making eight. english-words.70 lies past the sizes read, so spooniness is
        // absent.
        for (const int size : {10, 20, 35, 40, 50, 55, 60}) {
            write(QStringLiteral("english-words.%1").arg(size), "word" + QByteArray::number(size) + '\n');
            write(QStringLiteral("american-words.%1").arg(size), {});
        }
        write(u"english-words.70"_qs, "spooniness\n"_qba);
        write(u"english-upper.50"_qs, "Epsom\n"_qba);
        const QHash<QString, int> sizes = WordListSizes::read(folder.path());
        QCOMPARE(sizes.value(u"word35"_qs), 35);
        QCOMPARE(sizes.value(u"epsom"_qs), 50);
        QVERIFY(!sizes.contains(u"spooniness"_qs));
        QCOMPARE(sizes.size(), 8);
    }

    void namesAMissingList()
    {
        QVERIFY(Fixtures::errorOnEmptyFolder([](const QString &folder) { WordListSizes::read(folder); })
                    .contains(u"english-words.10"_qs));
    }
};

QTEST_GUILESS_MAIN(TestWordListSizes)
#include "tst_wordlistsizes.moc"
