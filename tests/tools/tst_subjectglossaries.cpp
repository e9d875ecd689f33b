#include "FreeDictEntry.h"
#include "SubjectGlossaries.h"

#include <QtTest>

namespace {

const SubjectGlossaries::Subject &subjectOf(int dictionary)
{
    for (const auto &subject : SubjectGlossaries::subjects())
        if (subject.dictionary == dictionary)
            return subject;
    qFatal("no subject for %d", dictionary);
}

} // namespace

class TestSubjectGlossaries : public QObject
{
    Q_OBJECT

private slots:
    void coversTheThreeGlossaries()
    {
        QList<int> dictionaries;
        for (const auto &subject : SubjectGlossaries::subjects())
            dictionaries.append(subject.dictionary);
        QCOMPARE(dictionaries, (QList<int>{2, 5, 6}));
    }

    void takesTheSensesWithTheSubjectsLabels_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("meaning"); // empty: not in the glossary
        const QString brush = u"brush /bɹˈʌʃ/\n1. fırça\n2. (elek.) fırça, kömür\n3. (ressam.) fırça\n"_qs;
        QTest::newRow("electronics") << 5 << brush << u"/bɹˈʌʃ/\n(elek.) fırça, kömür"_qs;
        QTest::newRow("label without its dot") << 5 << u"collector /kəlˈɛktə/\n1. toplayıcı\n2. (elek) kolektör\n"_qs
                                               << u"/kəlˈɛktə/\n(elek) kolektör"_qs;
        QTest::newRow("several technical senses") << 2 << u"cell /sˈɛl/\n1. hücre\n2. (fiz.) pil\n3. (mim.) bölme\n"_qs
                                                  << u"/sˈɛl/\n1. (fiz.) pil\n2. (mim.) bölme"_qs;
        QTest::newRow("bacteriology is medical") << 6 << u"coccus /kˈɒkəs/\n1. (bakt.) kok\n"_qs
                                                 << u"/kˈɒkəs/\n(bakt.) kok"_qs;
        QTest::newRow("no label of the subject") << 6 << brush << QString();
        QTest::newRow("a word that looks like a label") << 2 << u"kim /kˈɪm/\n1. kim olduğu, kimya\n"_qs << QString();
    }
    void takesTheSensesWithTheSubjectsLabels()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, article);
        QFETCH(QString, meaning);
        const auto rows = SubjectGlossaries::glossary({FreeDictEntry::parse(article)}, subjectOf(dictionary));
        if (meaning.isEmpty()) {
            QVERIFY(rows.empty());
        } else {
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(rows[0].meaning, meaning);
        }
    }
};

QTEST_GUILESS_MAIN(TestSubjectGlossaries)
#include "tst_subjectglossaries.moc"
