// What a captured or pasted text becomes before it is searched, and how a
// paste is told from typing.

#include "lookup/SearchText.h"

#include <QTest>

class TestSearchText : public QObject
{
    Q_OBJECT

private slots:
    // Each case pairs a captured text with what clean must return: brackets, quotes, surrounding
    // punctuation and blanks go, while inner apostrophes, hyphens, stars and "c++" stay, and a
    // line break inside becomes a space.
    void cleansCapturedText_data()
    {
        QTest::addColumn<QString>("captured");
        QTest::addColumn<QString>("cleaned");
        const QList<std::pair<const char *, const char *>> cases = {
            {"kitap.", "kitap"},
            {"(kitap)", "kitap"},
            {"kitap\n", "kitap"},
            {"\tkitap\r\n", "kitap"},
            {"kitap  ", "kitap"},
            {"«kitap»,", "kitap"},
            {"“book”;", "book"},
            {"'quoted'", "quoted"},
            {"[(\"nested\")]:", "nested"},
            {"...kitap!?", "kitap"},
            {"( kitap )", "kitap"},
            {"İstanbul'da,", "İstanbul'da"},
            {"well-known.", "well-known"},
            {"kitap\nokumak", "kitap okumak"},
            {"*ak", "*ak"},
            {"ak*.", "ak*"},
            {"c++", "c++"},
            {"...", ""},
            {"", ""},
        };
        // Rows are named by the captured text itself, so the empty case has an empty name.
        for (const auto &[captured, cleaned] : cases)
            QTest::newRow(captured) << QString::fromUtf8(captured) << QString::fromUtf8(cleaned);
    }

    void cleansCapturedText()
    {
        QFETCH(QString, captured);
        QTEST(SearchText::clean(captured), "cleaned");
    }

    // A change of one character, added or removed anywhere, counts as typing; several characters
    // at once, or a replacement of the same length, count as a paste.
    void tellsAPasteFromTyping_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("one letter typed") << u"kita"_qs << u"kitap"_qs << false;
        QTest::newRow("one letter typed inside") << u"ktap"_qs << u"kitap"_qs << false;
        QTest::newRow("deleted") << u"kitap"_qs << u"kita"_qs << false;
        QTest::newRow("first letter") << QString() << u"k"_qs << false;
        QTest::newRow("pasted into an empty box") << QString() << u"kitap\n"_qs << true;
        QTest::newRow("pasted at the end") << u"ki"_qs << u"kitap."_qs << true;
        QTest::newRow("pasted over the same length") << u"abcde"_qs << u"vwxyz"_qs << true;
        // The doubled letter is still one character added, so it counts as typing even though it
        // repeats the one before it.
        QTest::newRow("doubled letter typed") << u"kitap"_qs << u"kitapp"_qs << false;
    }

    void tellsAPasteFromTyping()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTEST(SearchText::arrivedAtOnce(before, after), "atOnce");
    }
};

// No widgets are used, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSearchText)
#include "tst_searchtext.moc"
