/*
 * Checks SenseTidying, which rewrites the senses of one entry at a time. It brackets bare labels,
 * gives each label its usual spelling, drops stray marks and label-only senses, rejoins notes cut
 * across senses, moves a verb's form note and counts each kind of change. Every test builds the
 * tidier from the same labelled entries, which show how often each label spelling occurs, and from
 * a small Turkish dictionary that lets it tell Turkish words from labels.
 */
#include "SenseTidying.h"

#include <QTest>

namespace {

// Built once on the first call and shared by every test; the tests expect a dot between two of
// these words, as in ilaç.kaba, to stay, while tüfek.air gets its stop placed after tüfek.
const SpellingDictionary &turkish()
{
    static const SpellingDictionary dictionary =
        SpellingDictionary::fromText(u"0\nilaç\nkaba\nbariz\ntüfek\n"_qs, u"LANG tr_TR\nFLAG num\n"_qs);
    return dictionary;
}

// The source's labels as its typists wrote them, each usual spelling well
// ahead of the others.
std::vector<FreeDictEntry> labelledEntries()
{
    // Each usual label goes into ten entries and each rare spelling into one, so a usual spelling
    // outnumbers a rare one ten to one; (T.) and (t) are expected to stay as typed. The usual list
    // holds ilâç and kaba., which the tests expect to be left alone when written bare.
    std::vector<FreeDictEntry> entries;
    const QStringList usual{u"(A.B.D.)"_qs, u"(İng.)"_qs, u"(k. dili)"_qs, u"(ilâç)"_qs, u"(kaba.)"_qs, u"(-ted, -ting)"_qs, u"(bot.)"_qs};
    for (const QString &label : usual)
        for (int i = 0; i < 10; ++i)
            entries.push_back({u"word"_qs, {}, {label + u" anlam"_qs}});
    for (const QString &rare : {u"(ABD)"_qs, u"(T.)"_qs, u"(t)"_qs})
        entries.push_back({u"word"_qs, {}, {rare + u" anlam"_qs}});
    return entries;
}

} // namespace

class TestSenseTidying : public QObject
{
    Q_OBJECT

private slots:
    void writesEachSenseOneWay_data()
    {
        QTest::addColumn<QStringList>("senses");
        QTest::addColumn<QStringList>("tidied");
        // Variant spellings map to the usual label: "( ABD)" and "(A.B.D)" to "(A.B.D.)", "(ing)"
        // to "(İng.)", "(k.dili.)" to "(k. dili)".
        QTest::newRow("label spellings")
            << QStringList{u"( ABD) otomobilin dış lastiği"_qs, u"(ing) Lordlar Kamarasında olumlu rey"_qs,
                           u"bu (k.dili.) anlam, (A.B.D)"_qs}
            << QStringList{u"(A.B.D.) otomobilin dış lastiği"_qs, u"(İng.) Lordlar Kamarasında olumlu rey"_qs,
                           u"bu (k. dili) anlam, (A.B.D.)"_qs};
        QTest::newRow("spellings too rare to join") << QStringList{u"(T.) bir, (t) iki"_qs}
                                                    << QStringList{u"(T.) bir, (t) iki"_qs};
        // The bracket is glued to the letters before it, so "(ing)" here is part of a word.
        QTest::newRow("a piece of a word is no label") << QStringList{u"dioptric(ing) bilimle ilgili"_qs}
                                                       << QStringList{u"dioptric(ing) bilimle ilgili"_qs};
        // A bare abbreviation opening a sense gets its brackets and usual spelling, and the comma
        // after it goes.
        QTest::newRow("bare abbreviations")
            << QStringList{u"ABD, (argo) tartışma"_qs, u"ing. uçak"_qs, u"A.B.D, beysbol"_qs}
            << QStringList{u"(A.B.D.) (argo) tartışma"_qs, u"(İng.) uçak"_qs, u"(A.B.D.) beysbol"_qs};
        // Unlike the row above, bare ilâç and kaba. opening a sense are not bracketed, and "ing."
        // stays when it comes mid-sense.
        QTest::newRow("bare Turkish words stay")
            << QStringList{u"ilâç, merhem"_qs, u"kaba. adam"_qs, u"anlam ing. sonra"_qs}
            << QStringList{u"ilâç, merhem"_qs, u"kaba. adam"_qs, u"anlam ing. sonra"_qs};
        QTest::newRow("stray marks of a cut line")
            << QStringList{u". (-ted, -ting) sökmek"_qs, u")(-ted, -ting) pıhtı"_qs, u")aspirin"_qs}
            << QStringList{u"(-ted, -ting) sökmek"_qs, u"(-ted, -ting) pıhtı"_qs, u"aspirin"_qs};
        // A ")" further on means the label's own ")" closed the note too early, so that one is
        // dropped; "(bot.) (Verbascum)" has no unmatched ")" and stays.
        QTest::newRow("a note closed after its label")
            << QStringList{u"(çoğ.) leaves)  yaprak, varak"_qs, u"(çoğ.) cactuses, cacti) kaktüs"_qs, u"(bot.) (Verbascum)"_qs}
            << QStringList{u"(çoğ. leaves)  yaprak, varak"_qs, u"(çoğ. cactuses, cacti) kaktüs"_qs, u"(bot.) (Verbascum)"_qs};
        // Endings get their hyphens back, while "(had, having)" holds whole words and stays.
        QTest::newRow("endings without their hyphens")
            << QStringList{u"(ped, ping) geçmek"_qs, u"(-ted, -ting) sökmek"_qs, u"(had, having) sahip olmak"_qs}
            << QStringList{u"(-ped, -ping) geçmek"_qs, u"(-ted, -ting) sökmek"_qs, u"(had, having) sahip olmak"_qs};
        // "mark" after "(tic.)", bare, bracketed or bracketed with a dot, joins the label as
        // "(tic. mark.)"; the longer word "markalı" stays.
        QTest::newRow("the trade-mark label in pieces")
            << QStringList{u"(tic.) mark vazelin"_qs, u"(tic.) (mark) diktafon"_qs, u"(tic.) (mark.), küçük fotoğraf makinası"_qs,
                           u"(tic.) markalı mal"_qs}
            << QStringList{u"(tic. mark.) vazelin"_qs, u"(tic. mark.) diktafon"_qs, u"(tic. mark.) küçük fotoğraf makinası"_qs,
                           u"(tic.) markalı mal"_qs};
        QTest::newRow("a stop moved onto the next word")
            << QStringList{u"fazla bariz .edginess sinirlilik"_qs, u"hava tüfek.air hammer çekiç"_qs,
                           u"(kaba.sanat) resim"_qs, u"ilaç.kaba"_qs}
            << QStringList{u"fazla bariz. edginess sinirlilik"_qs, u"hava tüfek. air hammer çekiç"_qs,
                           u"(kaba.sanat) resim"_qs, u"ilaç.kaba"_qs};
        // A sense with an unclosed "(" is joined to the following ones up to the sense holding
        // ")", with "; " between the pieces.
        QTest::newRow("a note on forms cut into senses")
            << QStringList{u"(sprang veya sprung"_qs, u"sprung) yay gibi fırlamak"_qs, u"ileri atılmak"_qs}
            << QStringList{u"(sprang veya sprung; sprung) yay gibi fırlamak"_qs, u"ileri atılmak"_qs};
        QTest::newRow("a note cut twice, with a label inside")
            << QStringList{u"(cleft veya clove"_qs, u"cleft veya cloven"_qs, u"(eski) clave) yarmak"_qs, u"ayırmak"_qs}
            << QStringList{u"(cleft veya clove; cleft veya cloven; (eski) clave) yarmak"_qs, u"ayırmak"_qs};
        // Here ")" turns up only in the fourth sense, and all four are expected unchanged.
        QTest::newRow("a bracket never closed")
            << QStringList{u"(eski anlam"_qs, u"yeni anlam"_qs, u"başka"_qs, u"son) anlam"_qs}
            << QStringList{u"(eski anlam"_qs, u"yeni anlam"_qs, u"başka"_qs, u"son) anlam"_qs};
        // "kdili" and "k dili." become "(k. dili)", but "dili" after another word, as in "Türk
        // dili", stays.
        QTest::newRow("the colloquial label typed bare")
            << QStringList{u"pick up the tab kdili parayı çekmek"_qs, u"hiddetle; k dili. çok"_qs, u"Türk dili"_qs}
            << QStringList{u"pick up the tab (k. dili) parayı çekmek"_qs, u"hiddetle; (k. dili) çok"_qs, u"Türk dili"_qs};
        // Bare ABD after English text is bracketed; after the Turkish word ilaç, or with a suffix
        // as in "ABD'de", it stays.
        QTest::newRow("the label of American usage typed bare")
            << QStringList{u"captive audience ABD zoraki dinleyiciler"_qs, u"go bail ABD, (argo) kefil olmak"_qs,
                           u"ilaç ABD başkanı"_qs, u"ABD'de"_qs}
            << QStringList{u"captive audience (A.B.D.) zoraki dinleyiciler"_qs, u"go bail (A.B.D.), (argo) kefil olmak"_qs,
                           u"ilaç ABD başkanı"_qs, u"ABD'de"_qs};
        // The form note leaves the first sense, a noun, and opens the sense with the verb
        // "haritasını yapmak".
        QTest::newRow("a verb's forms at its first sense")
            << QStringList{u"(-ped, -ping) harita, plan"_qs, u"(argo) surat"_qs, u"haritasını yapmak"_qs, u"planlamak"_qs}
            << QStringList{u"harita, plan"_qs, u"(argo) surat"_qs, u"(-ped, -ping) haritasını yapmak"_qs, u"planlamak"_qs};
        // The verb inside the noun phrase "yakıt yerleştirmek için bölme" does not draw the note;
        // it goes before the label of "kabuklarını soymak".
        QTest::newRow("a verb inside a noun's rendering")
            << QStringList{u"(-ded, -ding) (bot.) tohum zarfı"_qs, u"(hav.) yakıt yerleştirmek için bölme"_qs,
                           u"(k. dili) kabuklarını soymak"_qs}
            << QStringList{u"(bot.) tohum zarfı"_qs, u"(hav.) yakıt yerleştirmek için bölme"_qs,
                           u"(-ded, -ding) (k. dili) kabuklarını soymak"_qs};
        QTest::newRow("a verb's forms without a verb sense")
            << QStringList{u"(-ted, -ting) ağ, şebeke"_qs, u"tuzak"_qs} << QStringList{u"(-ted, -ting) ağ, şebeke"_qs, u"tuzak"_qs};
        QTest::newRow("senses of labels only")
            << QStringList{u"çizme"_qs, u"ing. (bot.)"_qs, u"( ABD), (k. dili)."_qs, u"(Verbascum)"_qs}
            << QStringList{u"çizme"_qs, u"(Verbascum)"_qs};
    }

    void writesEachSenseOneWay()
    {
        QFETCH(QStringList, senses);
        QFETCH(QStringList, tidied);
        SenseTidying tidying(labelledEntries(), turkish());
        // Only the senses are compared; the headword and pronunciation are the same in every row.
        QCOMPARE(tidying.tidied({u"word"_qs, u"/wˈɜːd/"_qs, senses}).senses, tidied);
    }

    // Counts add up across calls on one tidier: the map entry supplies the moved verb form and the
    // boot entry the other kinds, so each counter is expected to read 1.
    void countsWhatItChanged()
    {
        SenseTidying tidying(labelledEntries(), turkish());
        tidying.tidied({u"boot"_qs, {}, {u"çizme"_qs, u"ing. (bot.)"_qs, u". ( ABD) bagaj"_qs, u"(çoğ.) boots) çizme"_qs,
                                         u"çizme .bootblack ayakkabı boyacısı"_qs, u"(booted"_qs, u"booting) giymek"_qs}});
        tidying.tidied({u"map"_qs, {}, {u"(-ped, -ping) harita"_qs, u"haritasını yapmak"_qs}});
        const SenseTidying::Counts &counts = tidying.counts();
        QCOMPARE(counts.bareLabels, 1);
        QCOMPARE(counts.emptySenses, 1);
        QCOMPARE(counts.strayMarks, 1);
        QCOMPARE(counts.respelledLabels, 1);
        QCOMPARE(counts.closedNotes, 1);
        QCOMPARE(counts.placedStops, 1);
        QCOMPARE(counts.rejoinedNotes, 1);
        QCOMPARE(counts.movedVerbForms, 1);
    }
};

QTEST_GUILESS_MAIN(TestSenseTidying)
#include "tst_sensetidying.moc"
