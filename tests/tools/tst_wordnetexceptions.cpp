/*
 * Checks WordNetExceptions. parse turns each line of an inflected form followed by its lemmas into
 * one IrregularForm per lemma. read loads noun.exc, verb.exc, adj.exc and adv.exc from a folder in
 * that order and throws a RuntimeError naming a missing list.
 */
#include "Fixtures.h"
#include "WordNetExceptions.h"
#include "base/RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// QTest columns and QFETCH need the vector type registered as a metatype.
Q_DECLARE_METATYPE(std::vector<IrregularForm>)

class TestWordNetExceptions : public QObject
{
    Q_OBJECT

private slots:
    void parsesFormsWithTheirLemmas_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::vector<IrregularForm>>("expected");
        QTest::newRow("one lemma") << QByteArray("went go\n") << std::vector<IrregularForm>{{u"went"_qs, u"go"_qs}};
        QTest::newRow("several lemmas, in order")
            << QByteArray("axes ax axis\n") << std::vector<IrregularForm>{{u"axes"_qs, u"ax"_qs}, {u"axes"_qs, u"axis"_qs}};
        // Underscores become spaces, and the text need not end with a newline.
        QTest::newRow("phrase") << QByteArray("attorneys_general attorney_general")
                                << std::vector<IrregularForm>{{u"attorneys general"_qs, u"attorney general"_qs}};
        // A lemma equal to its form gives no pair.
        QTest::newRow("own lemma left out") << QByteArray("is be is\n")
                                            << std::vector<IrregularForm>{{u"is"_qs, u"be"_qs}};
        // Blank lines and the single-word line give nothing; the spaces around "mice  mouse " and
        // the \r are dropped.
        QTest::newRow("blank and lone lines") << QByteArray("\n  \nalone\r\nmice  mouse \n")
                                              << std::vector<IrregularForm>{{u"mice"_qs, u"mouse"_qs}};
    }

    void parsesFormsWithTheirLemmas()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::vector<IrregularForm>, expected);
        QVERIFY(WordNetExceptions::parse(text) == expected);
    }

    void readsTheFourListsAndNamesAMissingOne()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Fixtures::writeFile(folder.filePath(u"noun.exc"_qs), "children child\n");
        Fixtures::writeFile(folder.filePath(u"verb.exc"_qs), "went go\n");
        Fixtures::writeFile(folder.filePath(u"adj.exc"_qs), "better good well\n");
        // With adv.exc still absent, read must throw; QFAIL fails the test if it returns instead,
        // and QVERIFY2 prints the error text when the name is missing from it.
        try {
            WordNetExceptions::read(folder.path());
            QFAIL("a missing list was not reported");
        } catch (const RuntimeError &error) {
            QVERIFY2(error.text().contains(u"adv.exc"_qs), qPrintable(error.text()));
        }

        Fixtures::writeFile(folder.filePath(u"adv.exc"_qs), "best well\n");
        // Pairs come list by list in the order noun, verb, adj, adv, and within a line in lemma
        // order.
        const std::vector<IrregularForm> expected{{u"children"_qs, u"child"_qs}, {u"went"_qs, u"go"_qs},
                                                  {u"better"_qs, u"good"_qs},   {u"better"_qs, u"well"_qs},
                                                  {u"best"_qs, u"well"_qs}};
        QVERIFY(WordNetExceptions::read(folder.path()) == expected);
    }
};

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestWordNetExceptions)
#include "tst_wordnetexceptions.moc"
