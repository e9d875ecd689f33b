/*
 * Checks EntryRenderings::rendersIn, which says whether a Turkish phrase contains a rendering of
 * an English word, taken from dictionary entries that each hold a headword, an empty second field
 * and sense texts. The cases show what counts: a rendering standing in the phrase, alone or with a
 * Turkish ending, even with a final k softened to ğ, or found in the entry for the English word's
 * singular.
 */
#include "EntryRenderings.h"

#include <QTest>

class TestEntryRenderings : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhetherTheTurkishTranslatesTheWord_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<bool>("renders");
        QTest::newRow("a rendering") << u"meal"_qs << u"hafif yemek"_qs << true;
        QTest::newRow("a short rendering with an ending") << u"net"_qs << u"torpil ağı"_qs << true;
        // A rendering that only begins a longer word does not count.
        QTest::newRow("a short rendering inside a longer word") << u"net"_qs << u"ağaç"_qs << false;
        QTest::newRow("a stem softened before an ending") << u"bar"_qs << u"elektrik bağlama çubuğu"_qs << true;
        QTest::newRow("the plural of a headword") << u"marks"_qs << u"noktalama işaretleri"_qs << true;
        // Not counted: a rendering spelled as the English word, an auxiliary such as "etmek" by
        // itself, words of an explanatory sense, words after a run-on headword such as "tester",
        // and words in brackets.
        QTest::newRow("a word rendered by itself") << u"golf"_qs << u"golf sopası"_qs << false;
        QTest::newRow("an auxiliary verb") << u"fire"_qs << u"yardım etmek"_qs << false;
        QTest::newRow("an explanation, not a rendering") << u"meal"_qs << u"su miktarı"_qs << false;
        QTest::newRow("a run-on word's senses") << u"test"_qs << u"sınayıcı"_qs << false;
        QTest::newRow("a note in brackets") << u"spot"_qs << u"kumaşta"_qs << false;
        QTest::newRow("no entry") << u"kan"_qs << u"kan grubu"_qs << false;
    }
    void tellsWhetherTheTurkishTranslatesTheWord()
    {
        QFETCH(QString, english);
        QFETCH(QString, turkish);
        QFETCH(bool, renders);
        // Static, so the entries are built once and shared by every data row.
        static const EntryRenderings renderings({
            {u"meal"_qs, QString(), {u"yemek, öğün"_qs, u"bir öğünde yenen yiyecek miktarı"_qs}},
            {u"net"_qs, QString(), {u"ağ, file"_qs}},
            {u"bar"_qs, QString(), {u"çubuk, sürgü"_qs}},
            {u"mark"_qs, QString(), {u"işaret, iz"_qs}},
            {u"golf"_qs, QString(), {u"golf"_qs}},
            {u"fire"_qs, QString(), {u"ateş etmek"_qs}},
            {u"test"_qs, QString(), {u"deney. tester  sınayıcı"_qs}},
            {u"spot"_qs, QString(), {u"leke (kumaşta)"_qs}},
        });
        QCOMPARE(renderings.rendersIn(english, turkish), renders);
    }
};

QTEST_GUILESS_MAIN(TestEntryRenderings)
#include "tst_entryrenderings.moc"
