#include "FreeDictEntry.h"
#include "ReverseMerge.h"

#include <QtTest>

namespace {

std::vector<FreeDictEntry> parsed(const QStringList &articles)
{
    std::vector<FreeDictEntry> entries;
    for (const QString &article : articles)
        entries.push_back(FreeDictEntry::parse(article));
    return entries;
}

QString meaningOf(const std::vector<DictionaryRow> &rows, const QString &headword)
{
    QString meaning;
    for (const DictionaryRow &row : rows)
        if (row.headword == headword) {
            if (!meaning.isNull())
                return u"<twice>"_qs;
            meaning = row.meaning;
        }
    return meaning;
}

} // namespace

class TestReverseMerge : public QObject
{
    Q_OBJECT

private slots:
    void findsTheTurkishRenderingsOfASense_data()
    {
        QTest::addColumn<QString>("sense");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QStringList>("renderings");
        QTest::newRow("list") << u"ağaç, odun; kereste."_qs << u"wood"_qs << QStringList{u"ağaç"_qs, u"odun"_qs, u"kereste"_qs};
        QTest::newRow("labels and notes dropped") << u"(den.) faça, (bazen) geri"_qs << u"aback"_qs
                                                  << QStringList{u"faça"_qs, u"geri"_qs};
        QTest::newRow("run-on entry and example cut") << u"terk etmek. abandonment terk: abandon ship"_qs << u"abandon"_qs
                                                      << QStringList{u"terk etmek"_qs};
        QTest::newRow("derived English word") << u"alçaltmak, gururunu kırmak abasement"_qs << u"abase"_qs
                                              << QStringList{u"alçaltmak"_qs};
        QTest::newRow("longer than three words") << u"tekne, bir iki üç dört"_qs << u"boat"_qs << QStringList{u"tekne"_qs};
        QTest::newRow("Latin name") << u"sığırkuyruğu, (bot.) Verbascum thapsus"_qs << u"aaron's rod"_qs
                                    << QStringList{u"sığırkuyruğu"_qs};
        QTest::newRow("abbreviation spelt out") << u"(kıs.) Bachelor of Arts"_qs << u"ab"_qs << QStringList{};
        QTest::newRow("digits and signs") << u"3 kat, %5, kat"_qs << u"ply"_qs << QStringList{u"kat"_qs};
        QTest::newRow("repeated") << u"ev, ev"_qs << u"house"_qs << QStringList{u"ev"_qs};
    }
    void findsTheTurkishRenderingsOfASense()
    {
        QFETCH(QString, sense);
        QFETCH(QString, headword);
        QFETCH(QStringList, renderings);
        QCOMPARE(ReverseMerge::renderings(sense, headword), renderings);
    }

    void mergesBothSourcesIntoOneRowPerHeadword()
    {
        const auto turkishEnglish = parsed({u"acı /adʒˈɯ/\n1. bitter\n2. pain\n"_qs,
                                            u"acı /adʒˈɯ/\n1. bitter\n"_qs,
                                            u"abajur /abaʒˈʊr/\nlampshade\n"_qs});
        const auto englishTurkish = parsed({u"ache /ˈeɪk/\n1. ağrı, acı\n2. ağrımak\n"_qs,
                                            u"bitter /bˈɪtə/\n1. acı, keskin\n"_qs,
                                            u"pain /pˈeɪn/\n1. acı, ağrı\n2. acı\n"_qs,
                                            u"sharp /ʃˈɑːp/\n1. keskin\n"_qs,
                                            u"ear(1) /ˈiə wˈɒn/\n1. kulak\n"_qs,
                                            u"ear(2) /ˈiə tˈuː/\n1. başak, kulak\n"_qs});
        const auto rows = ReverseMerge::merge(turkishEnglish, englishTurkish);

        // The Turkish–English article comes first; the reversed source adds
        // only what it does not list yet, each English word once.
        QCOMPARE(meaningOf(rows, u"acı"_qs), u"/adʒˈɯ/\n1. bitter\n2. pain\n3. ache"_qs);
        QCOMPARE(meaningOf(rows, u"ağrı"_qs), u"ache, pain"_qs);
        QCOMPARE(meaningOf(rows, u"keskin"_qs), u"bitter, sharp"_qs);
        QCOMPARE(meaningOf(rows, u"ağrımak"_qs), u"ache"_qs);
        QCOMPARE(meaningOf(rows, u"abajur"_qs), u"/abaʒˈʊr/\nlampshade"_qs);
        QCOMPARE(meaningOf(rows, u"kulak"_qs), u"ear"_qs);
        QCOMPARE(rows.size(), size_t(7));
    }

    void mergesSpellingsOfOneHeadword()
    {
        const auto turkishEnglish = parsed({u"âdet /aːdˈɛt/\ncustom\n"_qs});
        const auto englishTurkish = parsed({u"habit /hˈabɪt/\n1. adet, alışkanlık\n"_qs,
                                            u"moral /mˈɒɹəl/\n1. ahlak\n"_qs,
                                            u"morality /mɒɹˈalɪti/\n1. ahlâk, ahlak\n"_qs,
                                            u"ethic /ˈɛθɪk/\n1. Ahlâk\n"_qs,
                                            u"attention /ɐtˈɛnʃən/\n1. Dikkat\n2. dikkat, özen\n"_qs});
        const auto rows = ReverseMerge::merge(turkishEnglish, englishTurkish);
        QCOMPARE(meaningOf(rows, u"âdet"_qs), u"/aːdˈɛt/\n1. custom\n2. habit"_qs);
        QCOMPARE(meaningOf(rows, u"ahlak"_qs), u"ethic, moral, morality"_qs);
        QCOMPARE(meaningOf(rows, u"dikkat"_qs), u"attention"_qs);
        QCOMPARE(rows.size(), size_t(5)); // âdet, ahlak, alışkanlık, dikkat, özen
    }
};

QTEST_GUILESS_MAIN(TestReverseMerge)
#include "tst_reversemerge.moc"
