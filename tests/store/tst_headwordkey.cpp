#include "store/HeadwordKey.h"

#include <QTest>

using HeadwordKey::Pattern;

class TestHeadwordKey : public QObject
{
    Q_OBJECT

private slots:
    void ordersByTheAlphabet_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("turkish");
        QTest::newRow("kaç < kaz") << u"kaç"_qs << u"kaz"_qs << true;
        QTest::newRow("kaş < kat") << u"kaş"_qs << u"kat"_qs << true;
        QTest::newRow("c < ç < d") << u"cam"_qs << u"çam"_qs << true;
        QTest::newRow("ç < d") << u"çam"_qs << u"dam"_qs << true;
        QTest::newRow("g < ğ < h") << u"ağa"_qs << u"aha"_qs << true;
        QTest::newRow("ı < i") << u"ılık"_qs << u"ilik"_qs << true;
        QTest::newRow("o < ö < p") << u"ön"_qs << u"pul"_qs << true;
        QTest::newRow("u < ü < v") << u"un"_qs << u"ün"_qs << true;
        QTest::newRow("s < ş < t") << u"su"_qs << u"şu"_qs << true;
        QTest::newRow("z last") << u"üzüm"_qs << u"zil"_qs << true;
        QTest::newRow("prefix first") << u"kit"_qs << u"kitap"_qs << true;
        QTest::newRow("blank before letters") << u"a la"_qs << u"aba"_qs << false;
        QTest::newRow("english plain a-z") << u"cable"_qs << u"dog"_qs << false;
        QTest::newRow("english accent is its base") << u"cafe"_qs << u"caff"_qs << false;
    }

    void ordersByTheAlphabet()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, turkish);
        const auto language = turkish ? HeadwordLanguage::Turkish : HeadwordLanguage::English;
        QVERIFY(HeadwordKey::sortKey(before, language) < HeadwordKey::sortKey(after, language));
    }

    void foldsCaseAsTheLanguageDoes_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("turkish");
        QTest::addColumn<bool>("begins");
        QTest::newRow("IŞIK finds ışık") << u"ışık"_qs << u"IŞIK"_qs << true << true;
        QTest::newRow("ISI misses isim") << u"isim"_qs << u"ISI"_qs << true << false;
        QTest::newRow("İSİ finds isim") << u"isim"_qs << u"İSİ"_qs << true << true;
        QTest::newRow("ı is not i") << u"ilik"_qs << u"ıl"_qs << true << false;
        QTest::newRow("Ç finds ç") << u"çiçek"_qs << u"ÇİÇ"_qs << true << true;
        QTest::newRow("â is a in Turkish") << u"kâğıt"_qs << u"kağ"_qs << true << true;
        QTest::newRow("IN finds inch") << u"inch"_qs << u"IN"_qs << false << true;
        QTest::newRow("İN finds inch") << u"inch"_qs << u"İN"_qs << false << true;
        QTest::newRow("english ignores accents") << u"café"_qs << u"CAFE"_qs << false << true;
        QTest::newRow("longer text never begins") << u"ab"_qs << u"abc"_qs << false << false;
        QTest::newRow("blanks are literal") << u"a la carte"_qs << u"a l"_qs << false << true;
        QTest::newRow("percent is literal") << u"100%"_qs << u"10%"_qs << false << false;
    }

    void foldsCaseAsTheLanguageDoes()
    {
        QFETCH(QString, headword);
        QFETCH(QString, typed);
        QFETCH(bool, turkish);
        QFETCH(bool, begins);
        const auto language = turkish ? HeadwordLanguage::Turkish : HeadwordLanguage::English;
        const QByteArray key = HeadwordKey::sortKey(headword, language);
        QCOMPARE(key.startsWith(HeadwordKey::sortKey(typed, language)), begins);
    }

    void matchesPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<bool>("matches");
        QTest::newRow("prefix") << u"kit*"_qs << u"kitap"_qs << true;
        QTest::newRow("prefix exact") << u"kit*"_qs << u"kit"_qs << true;
        QTest::newRow("prefix other") << u"kit*"_qs << u"kat"_qs << false;
        QTest::newRow("whole word") << u"kitap"_qs << u"KİTAP"_qs << true;
        QTest::newRow("whole word longer") << u"kitap"_qs << u"kitaplar"_qs << false;
        QTest::newRow("whole word shorter") << u"kitap"_qs << u"kita"_qs << false;
        QTest::newRow("whole word, then the lowest unit") << u"ab"_qs << u"ab"_qs + QChar(0) << false;
        QTest::newRow("inner star") << u"k*p"_qs << u"kitap"_qs << true;
        QTest::newRow("inner star needs end") << u"k*p"_qs << u"kitaplar"_qs << false;
        QTest::newRow("leading star") << u"*ap"_qs << u"kitap"_qs << true;
        QTest::newRow("two stars in order") << u"*t*p*"_qs << u"kitaplık"_qs << true;
        QTest::newRow("two stars wrong order") << u"*p*t*"_qs << u"kitap"_qs << false;
        QTest::newRow("star alone") << u"*"_qs << u"her şey"_qs << true;
        QTest::newRow("question mark literal") << u"a?*"_qs << u"ab"_qs << false;
        QTest::newRow("underscore literal") << u"a_*"_qs << u"ab"_qs << false;
        QTest::newRow("percent literal") << u"%*"_qs << u"abc"_qs << false;
        QTest::newRow("bracket literal") << u"[a]*"_qs << u"[a]b"_qs << true;
        QTest::newRow("quote literal") << u"ain’t*"_qs << u"ain’t"_qs << true;
        QTest::newRow("trailing blanks kept") << u"ab  *"_qs << u"ab"_qs << false;
        QTest::newRow("segment overlap") << u"*aa"_qs << u"aaa"_qs << true;
    }

    void matchesPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, headword);
        QFETCH(bool, matches);
        const Pattern compiled(pattern, HeadwordLanguage::Turkish);
        const QByteArray key = HeadwordKey::sortKey(headword, HeadwordLanguage::Turkish);
        QCOMPARE(compiled.matches(key), matches);
        const bool inRange = key >= compiled.lowerBound() && key < compiled.upperBound();
        if (matches) // whatever matches must lie in the range the index is asked for
            QVERIFY(inRange);
        if (compiled.rangeMatchesAll()) // the search then takes the whole range
            QCOMPARE(inRange, matches);
    }
};

QTEST_APPLESS_MAIN(TestHeadwordKey)
#include "tst_headwordkey.moc"
