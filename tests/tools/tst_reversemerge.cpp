/*
 * Tests ReverseMerge, which builds one Turkish-headed dictionary from a Turkish–English source and
 * reversed English–Turkish entries. The helpers parse article texts, feed them to a merge built on
 * small English and Turkish spelling lists, and read back one headword's meaning from the rows.
 * The cases cover cutting a sense into Turkish renderings, ordering the English words under a
 * Turkish headword by sense position, agreement and frequency tables, the second sources added
 * through addWhereMissing and confirmWith, and the spelling and capitals of headwords.
 */
#include "FreeDictEntry.h"
#include "ReverseMerge.h"
#include "SpellingDictionary.h"

#include <QTest>

namespace {

std::vector<FreeDictEntry> parsed(const QStringList &articles)
{
    std::vector<FreeDictEntry> entries;
    for (const QString &article : articles)
        entries.push_back(FreeDictEntry::parse(article));
    return entries;
}

// Returns the one matching row's meaning, a null string when no row has the headword, or "<twice>"
// when a second row matches after one with a non-null meaning, so a duplicated headword fails a
// comparison instead of hiding behind the first.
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

// Small spelling references: English words that leak in, Turkish words
// that are names or are spelled like their English source.
const SpellingDictionary &english()
{
    // A word with a flag also matches the forms its suffix rule builds, so with S the list covers
    // haves as well as have.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"5\nhave/S\nhad\nscald/D\ntree\nFinn\n"_qs, u"SET UTF-8\nSFX S Y 1\nSFX S 0 s .\nSFX D Y 1\nSFX D 0 ed e\n"_qs);
    return dictionary;
}

const SpellingDictionary &turkish()
{
    // FLAG num makes flags comma-separated numbers; only flag 9 has a rule, adding ler, so yemek
    // also stands for yemekler. İstanbul, İspanyolca and Hakkı give the capitals that names are
    // expected to take.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"4\nağaç/1,2\nprogram/3\nİstanbul\nsahip\nHakkı\nhak\nİspanyolca\nplato\ndövmek\nezmek\nertelemek\netmek\nyemek/9\n"
        "vermek\ndemek\nistemek\n"_qs,
        u"SET UTF-8\nLANG tr_TR\nFLAG num\nSFX 9 N 1\nSFX 9 0 ler .\n"_qs);
    return dictionary;
}

std::vector<DictionaryRow> merged(const QStringList &turkishEnglish, const QStringList &englishTurkish)
{
    // Each call builds a new merge, so cases never share rows; the Turkish–English entries are
    // added before the reversed ones.
    ReverseMerge merge(english(), turkish());
    merge.addTurkishEnglish(parsed(turkishEnglish));
    merge.addEnglishTurkish(parsed(englishTurkish));
    return merge.rows();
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
        // Commas and semicolons both separate renderings, and the closing stop is dropped.
        QTest::newRow("list") << u"ağaç, odun; kereste."_qs << u"wood"_qs << QStringList{u"ağaç"_qs, u"odun"_qs, u"kereste"_qs};
        QTest::newRow("labels and notes dropped") << u"(den.) faça, (bazen) geri"_qs << u"aback"_qs
                                                  << QStringList{u"faça"_qs, u"geri"_qs};
        // The stop and blank inside (k. dili) must not end the sense; the stop after görünmek
        // does, cutting the rest.
        QTest::newRow("label with a dot and a blank") << u"(k. dili) görünmek. come across with"_qs << u"come across"_qs
                                                     << QStringList{u"görünmek"_qs};
        QTest::newRow("run-on entry and example cut") << u"terk etmek. abandonment terk: abandon ship"_qs << u"abandon"_qs
                                                      << QStringList{u"terk etmek"_qs};
        QTest::newRow("derived English word") << u"alçaltmak, gururunu kırmak abasement"_qs << u"abase"_qs
                                              << QStringList{u"alçaltmak"_qs, u"gururunu kırmak"_qs};
        // program is kept because the Turkish list holds it; programme and the bracketed
        // inflections go.
        QTest::newRow("Turkish word spelled as the headword") << u"(İng.) programme (-med, -ming) program"_qs << u"program"_qs
                                                              << QStringList{u"program"_qs};
        QTest::newRow("English that leaked in") << u"sahip olmak, have, had"_qs << u"possess"_qs
                                                << QStringList{u"sahip olmak"_qs};
        // The stress apostrophe marks manip'ulative as English; the apostrophe before a Turkish
        // ending in Türkiye'de keeps it.
        QTest::newRow("English stress mark") << u"hile, manip'ulative, Türkiye'de"_qs << u"manipulate"_qs
                                             << QStringList{u"hile"_qs, u"Türkiye'de"_qs};
        QTest::newRow("English inflection") << u"haşlamak, scalded"_qs << u"scald"_qs << QStringList{u"haşlamak"_qs};
        QTest::newRow("longer than three words") << u"tekne, bir iki üç dört"_qs << u"boat"_qs << QStringList{u"tekne"_qs};
        QTest::newRow("Latin name") << u"sığırkuyruğu, (bot.) Verbascum thapsus"_qs << u"aaron's rod"_qs
                                    << QStringList{u"sığırkuyruğu"_qs};
        // Under an abbreviation or affix label the whole sense yields nothing, even the Turkish
        // words of the next row.
        QTest::newRow("abbreviation spelt out") << u"(kıs.) Bachelor of Arts"_qs << u"ab"_qs << QStringList{};
        QTest::newRow("an affix") << u"(önek) birinci, ilk"_qs << u"proto"_qs << QStringList{};
        QTest::newRow("digits and signs") << u"3 kat, %5, kat"_qs << u"ply"_qs << QStringList{u"kat"_qs};
        QTest::newRow("repeated") << u"ev, ev"_qs << u"house"_qs << QStringList{u"ev"_qs};
        QTest::newRow("an empty part between commas") << u"ev, , konut"_qs << u"house"_qs
                                                      << QStringList{u"ev"_qs, u"konut"_qs};
        QTest::newRow("describes the sense before") << u"böyle kumaş dokumak, böyle böyle"_qs << u"twill"_qs
                                                    << QStringList{u"böyle böyle"_qs};
        QTest::newRow("narrows the sense before") << u"hayvan yavrusu, bilhassa buzağı"_qs << u"slink"_qs
                                                  << QStringList{u"hayvan yavrusu"_qs};
        // A name at the start of a phrase, or the headword itself written as a name, does not make
        // the part count as English.
        QTest::newRow("a name a phrase begins with") << u"montana mumu"_qs << u"montan wax"_qs
                                                     << QStringList{u"montana mumu"_qs};
        QTest::newRow("a name the headword is") << u"Mississippi nehri"_qs << u"mississippi"_qs
                                                << QStringList{u"Mississippi nehri"_qs};
        // The headword repeated at the front, with its run of blanks, is cut off.
        QTest::newRow("the headword set before the sense") << u"Lesbian   homoseksüel kadın, sevici"_qs << u"lesbian"_qs
                                                           << QStringList{u"homoseksüel kadın"_qs, u"sevici"_qs};
        // afortiori is the headword with its space removed, so that part is dropped along with the
        // label.
        QTest::newRow("the phrase glued") << u"(fels.) afortiori, daha ziyade"_qs << u"a fortiori"_qs
                                          << QStringList{u"daha ziyade"_qs};
        // Without commas the infinitives are split one by one, and tehir etmek stays whole.
        QTest::newRow("verbs listed without a comma") << u"dövmek ezmek; ertelemek tehir etmek"_qs << u"pound"_qs
                                                      << QStringList{u"dövmek"_qs, u"ezmek"_qs, u"ertelemek"_qs, u"tehir etmek"_qs};
        // yemek carries the plural flag in the Turkish list, and yemek vermek is expected to stay
        // one rendering, like demek istemek below.
        QTest::newRow("a noun ending as an infinitive") << u"yemek vermek"_qs << u"dine"_qs << QStringList{u"yemek vermek"_qs};
        QTest::newRow("a verb the next word completes") << u"demek istemek"_qs << u"mean"_qs << QStringList{u"demek istemek"_qs};
    }
    void findsTheTurkishRenderingsOfASense()
    {
        QFETCH(QString, sense);
        QFETCH(QString, headword);
        QFETCH(QStringList, renderings);
        // renderings needs only the spelling lists and the headword; no entries are added.
        QCOMPARE(ReverseMerge(english(), turkish()).renderings(sense, headword), renderings);
    }

    void mergesBothSourcesIntoOneRowPerHeadword()
    {
        // The second acı article repeats bitter and must add neither a row nor a sense; pain is
        // already listed, so only ache is added as sense 3.
        const auto rows = merged({u"acı /adʒˈɯ/\n1. bitter\n2. pain\n"_qs, u"acı /adʒˈɯ/\n1. bitter\n"_qs,
                                  u"abajur /abaʒˈʊr/\nlampshade\n"_qs},
                                 {u"ache /ˈeɪk/\n1. ağrı, acı\n2. ağrımak\n"_qs, u"bitter /bˈɪtə/\n1. acı, keskin\n"_qs,
                                  u"pain /pˈeɪn/\n1. acı, ağrı\n2. acı\n"_qs, u"sharp /ʃˈɑːp/\n1. keskin\n"_qs,
                                  u"ear(1) /ˈiə wˈɒn/\n1. kulak\n"_qs, u"ear(2) /ˈiə tˈuː/\n1. başak, kulak\n"_qs});

        // The Turkish–English article comes first; the reversed source adds
        // only what it does not list yet, each English word once.
        QCOMPARE(meaningOf(rows, u"acı"_qs), u"/adʒˈɯ/\n1. bitter\n2. pain\n3. ache"_qs);
        // ağrımak comes only from the reversed ache entry, so its row has no pronunciation line.
        QCOMPARE(meaningOf(rows, u"ağrımak"_qs), u"ache"_qs);
        QCOMPARE(meaningOf(rows, u"abajur"_qs), u"/abaʒˈʊr/\nlampshade"_qs);
        QCOMPARE(meaningOf(rows, u"kulak"_qs), u"ear"_qs);
        // Seven headwords: acı, abajur, ağrı, ağrımak, keskin, kulak and başak.
        QCOMPARE(rows.size(), size_t(7));
    }

    // The English word whose entry gives the Turkish one first comes first;
    // among those, the word more entries agree on, then the word with the
    // longer entry, the more common one.
    void listsTheCentralSenseFirst_data()
    {
        QTest::addColumn<QStringList>("englishTurkish");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("meaning");
        // tree gives ağaç first; wood and burl both give it second in their first sense, and
        // wood's longer entry puts it before burl.
        QTest::newRow("first of the first sense") << QStringList{u"burl\nağaç yumrusu, ağaç\n"_qs, u"tree\nağaç\n"_qs,
                                                                 u"wood\n1. odun, ağaç\n2. orman\n"_qs}
                                                  << u"ağaç"_qs << u"tree, wood, burl"_qs;
        // year and twelvemonth both give yıl first, and year's longer entry puts it ahead; sun
        // gives yıl only in sense 2.
        QTest::newRow("the more common word") << QStringList{u"twelvemonth\nyıl\n"_qs, u"sun\n1. güneş\n2. yıl\n"_qs,
                                                             u"year\n1. yıl, sene\n2. yaş\n3. çağ\n"_qs}
                                              << u"yıl"_qs << u"year, twelvemonth, sun"_qs;
        QTest::newRow("earlier sense before later") << QStringList{u"ache\n1. ağrı\n2. ağrımak\n"_qs,
                                                                   u"pain\n1. acı, ağrı\n"_qs}
                                                    << u"ağrı"_qs << u"ache, pain"_qs;
        // program gives the word behind an (İng.) label and programme, yet still leads card, which
        // gives it in sense 2.
        QTest::newRow("common word, then glossary") << QStringList{u"program\n(İng.) programme program\n"_qs,
                                                                   u"card\n1. kart\n2. program\n"_qs}
                                                    << u"program"_qs << u"program, card"_qs;
        // One entry giving the word in two senses is one vote.
        QTest::newRow("the word more entries agree on")
            << QStringList{u"tick\n1. tıklamak\n2. tıklamak, tıkırdamak\n3. kene\n"_qs, u"click\ntıklamak\n"_qs,
                           u"click\ntıklamak\n"_qs}
            << u"tıklamak"_qs << u"click, tick"_qs;
        // shenanigans gives açıkgözlük first, but under (k. dili), so alertness, which gives it in
        // sense 2, leads.
        QTest::newRow("a colloquial sense after the plain ones")
            << QStringList{u"shenanigans\n(k. dili) açıkgözlük\n"_qs, u"alertness\n1. uyanıklık\n2. açıkgözlük\n"_qs}
            << u"açıkgözlük"_qs << u"alertness, shenanigans"_qs;
        // years and well known are dropped beside year and well-known, which give the same
        // rendering.
        QTest::newRow("a plural beside its word") << QStringList{u"years\nyıl\n"_qs, u"year\nyıl\n"_qs}
                                                  << u"yıl"_qs << u"year"_qs;
        QTest::newRow("a compound spelled two ways") << QStringList{u"well-known\nünlü\n"_qs, u"well known\nünlü\n"_qs}
                                                     << u"ünlü"_qs << u"well-known"_qs;
        // biyografi sounds like biography, which leads though it gives the word only in sense 2.
        QTest::newRow("a loanword's own word")
            << QStringList{u"life history\nbiyografi\n"_qs, u"memoir\nbiyografi, hatırat\n"_qs,
                           u"biography\n1. hayat hikâyesi\n2. biyografi\n"_qs}
            << u"biyografi"_qs << u"biography, memoir, life history"_qs;
        // etiket sounds like ticket but begins with another letter, so label, which gives it
        // first, stays ahead.
        QTest::newRow("a word sounded alike but begun otherwise")
            << QStringList{u"label\netiket\n"_qs, u"ticket\n1. bilet\n2. etiket\n"_qs} << u"etiket"_qs
            << u"label, ticket"_qs;
        QTest::newRow("a name sounded like a common word")
            << QStringList{u"tableland\nplato\n"_qs, u"Plato\n1. Eflatun\n2. plato\n"_qs} << u"plato"_qs
            << u"tableland, Plato"_qs;
        // sidero- and proto, whose sense is labelled (önek), give no words, leaving iron.
        QTest::newRow("no affix") << QStringList{u"sidero-\ndemir\n"_qs, u"proto\n(önek) demir\n"_qs, u"iron\ndemir\n"_qs}
                                  << u"demir"_qs << u"iron"_qs;
        QTest::newRow("a plural in -es") << QStringList{u"boxes\nkutu\n"_qs, u"box\nkutu, sandık\n"_qs}
                                         << u"kutu"_qs << u"box"_qs;
        // The second pile article gives tüy first, yet pile follows feather and appears once.
        QTest::newRow("a side homograph after the main one")
            << QStringList{u"pile\n1. yığın, küme\n2. büyük meblağ\n3. çok büyük bina\n"_qs, u"pile\n1. tüy\n2. kuş tüyü\n"_qs,
                           u"feather\ntüy, kuş tüyü\n"_qs}
            << u"tüy"_qs << u"feather, pile"_qs;
    }
    void listsTheCentralSenseFirst()
    {
        QFETCH(QStringList, englishTurkish);
        QFETCH(QString, headword);
        QFETCH(QString, meaning);
        QCOMPARE(meaningOf(merged({}, englishTurkish), headword), meaning);
    }

    // Among words that give the Turkish one as soon, the word readers meet
    // more often; a commoner word that gives it in a later sense stays
    // behind, but a rarer one follows the common ones of its sense: one the
    // corpus never met, unless the word lists call it common, and the
    // rarer of two it never met. A word neither the corpus nor the word
    // lists know follows every other, whatever sense gives it.
    void listsTheWordsReadersMeetMostFirst()
    {
        // The first table counts how often a corpus met each word; the second holds the word
        // lists' ratings, here only for words the corpus never met.
        ReverseMerge merge(english(), turkish(),
                           {{u"hesitation"_qs, 5}, {u"dark"_qs, 3}, {u"look"_qs, 486}, {u"watch"_qs, 193}, {u"care"_qs, 50},
                            {u"first"_qs, 1200}, {u"head"_qs, 300}, {u"hundredth"_qs, 3}, {u"hundred"_qs, 50},
                            {u"fit"_qs, 40}},
                           {{u"epilepsy"_qs, 35}, {u"sprinkled"_qs, 50}, {u"epsom"_qs, 50},
                            {u"salts"_qs, 35}, {u"centesimal"_qs, 60}, {u"orgy"_qs, 35}});
        merge.addEnglishTurkish(parsed({u"spooniness\naşırı düşkünlük\n"_qs, u"orgy\n1. âlem\n2. aşırı düşkünlük\n"_qs,
                                        u"epilepsy\nsara\n"_qs, u"fit\n1. nöbet, sara\n2. uymak\n"_qs,
                                        u"besprent\nserpilmiş\n"_qs, u"sprinkled\nserpilmiş\n"_qs,
                                        u"epsomsalts\nİngiliz tuzu\n"_qs, u"Epsom salts\nİngiliz tuzu\n"_qs,
                                        u"centesimal\nyüzüncü\n"_qs, u"hundredth\nyüzde birlik, yüzüncü\n"_qs,
                                        u"hundred\n1. yüz\n2. yüzüncü\n"_qs, u"cunctation\ntereddüt\n"_qs, u"hesitation\ntereddüt\n"_qs,
                                        u"crimson\nkoyu kırmızı\n"_qs, u"dark red\nkoyu kırmızı\n"_qs,
                                        u"doubt\n1. şüphe\n2. tereddüt\n"_qs, u"watch\n1. bakmak, dikkat etmek\n2. beklemek\n"_qs,
                                        u"care for\nbakmak\n"_qs, u"look\nbakmak, görünmek\n"_qs,
                                        u"first\nilk, birinci, baş\n"_qs, u"head\nbaş, kafa\n"_qs}));
        const auto rows = merge.rows();
        // cunctation and doubt are in neither table; cunctation gives tereddüt first and doubt
        // only in sense 2, so sense order settles the two behind hesitation.
        QCOMPARE(meaningOf(rows, u"tereddüt"_qs), u"hesitation, cunctation, doubt"_qs);
        // Only dark has a count, 3, and dark red still leads crimson, which has none.
        QCOMPARE(meaningOf(rows, u"koyu kırmızı"_qs), u"dark red, crimson"_qs);
        // All three give bakmak first, so the counts order them: look 486, watch 193, care 50.
        QCOMPARE(meaningOf(rows, u"bakmak"_qs), u"look, watch, care for"_qs);
        // first is counted 1200 against head's 300 but names baş third, where head names it first.
        QCOMPARE(meaningOf(rows, u"baş"_qs), u"head, first"_qs);
        QCOMPARE(meaningOf(rows, u"yüzüncü"_qs), u"hundredth, centesimal, hundred"_qs);
        // epilepsy has only a word-list rating, yet leads fit, counted 40, which names sara
        // second.
        QCOMPARE(meaningOf(rows, u"sara"_qs), u"epilepsy, fit"_qs);
        // spooniness is in neither table, so it follows orgy, which gives the word only in sense
        // 2.
        QCOMPARE(meaningOf(rows, u"aşırı düşkünlük"_qs), u"orgy, spooniness"_qs);
        QCOMPARE(meaningOf(rows, u"serpilmiş"_qs), u"sprinkled, besprent"_qs);
        // The words of Epsom salts are both rated, and it keeps its capital; epsomsalts is in
        // neither table.
        QCOMPARE(meaningOf(rows, u"İngiliz tuzu"_qs), u"Epsom salts, epsomsalts"_qs);
    }

    // Another source only fills the gaps: a word already translated keeps its
    // translations, the other's senses keep their order, and its spelling
    // does not name a word the first sources spell otherwise.
    void addsTranslationsWhereMissing()
    {
        ReverseMerge merge(english(), turkish(), {{u"dependency"_qs, 9}, {u"dependence"_qs, 3}});
        merge.addEnglishTurkish(parsed({u"screen\n1. ekran, perde\n"_qs, u"professional\n1. mesleki\n"_qs,
                                        u"vocational\nmesleki\n"_qs}));
        // This source's headwords are Turkish and its senses list English words, the reverse of
        // addEnglishTurkish.
        merge.addWhereMissing(parsed({u"ekran\nmonitor\n"_qs, u"bağımlılık\n1. dependence, dependency\n2. addiction\n"_qs,
                                      u"meslekî\n1. vocational\n2. professional\n"_qs}));
        const auto rows = merge.rows();
        QCOMPARE(meaningOf(rows, u"ekran"_qs), u"screen"_qs);
        // bağımlılık had no translation, so its article comes in with numbered senses, dependence
        // still before the more often counted dependency.
        QCOMPARE(meaningOf(rows, u"bağımlılık"_qs), u"1. dependence, dependency\n2. addiction"_qs);
        // meslekî's article lands under mesleki, the spelling the first source uses; it names the
        // same two words, whose order now follows its senses.
        QCOMPARE(meaningOf(rows, u"mesleki"_qs), u"1. vocational\n2. professional"_qs);
        QVERIFY(meaningOf(rows, u"meslekî"_qs).isNull());
    }

    // A second source moves a commoner word it agrees on to the front, and
    // nothing else: not a rarer one, not past a lead it agrees on too.
    void leadsWithACommonerWordAnotherSourceConfirms()
    {
        ReverseMerge merge(english(), turkish(),
                           {{u"encourage"_qs, 66}, {u"incite"_qs, 4}, {u"foster"_qs, 30}, {u"tear"_qs, 4}, {u"rend"_qs, 0},
                            {u"rip"_qs, 9}, {u"now and then"_qs, 3}, {u"race"_qs, 36}, {u"root"_qs, 19}});
        merge.addEnglishTurkish(parsed({u"incite\nteşvik etmek\n"_qs, u"foster\n1. beslemek\n2. teşvik etmek\n"_qs,
                                        u"encourage\n1. cesaret vermek\n2. teşvik etmek\n"_qs, u"tear\nyırtmak\n"_qs,
                                        u"rend\nyırtmak\n"_qs, u"rip\n1. sökmek\n2. yırtmak\n"_qs,
                                        u"every once in a while\narada bir\n"_qs, u"now and then\n1. ara sıra\n2. arada bir\n"_qs,
                                        u"ever\n1. hep\n2. arada bir\n"_qs, u"race\nkök, zencefil kökü\n"_qs, u"root\nkök\n"_qs}));
        merge.addEnglishTurkish(parsed({u"unpick\nsökmek\n"_qs}));
        // confirmWith's Turkish-headed entries add no words: hearten and stem appear in no
        // expected meaning.
        merge.confirmWith(parsed({u"teşvik etmek\n1. encourage, foster\n2. hearten\n"_qs, u"yırtmak\n1. tear, rip\n"_qs,
                                  u"sökmek\nunpick\n"_qs, u"arada bir\nnow and then\n"_qs, u"kök\nroot, stem\n"_qs}));
        const auto rows = merge.rows();
        // encourage, counted 66, gives teşvik etmek only in sense 2 but is confirmed, so it moves
        // ahead of incite; foster is confirmed and commoner than incite too, yet stays behind it.
        QCOMPARE(meaningOf(rows, u"teşvik etmek"_qs), u"encourage, incite, foster"_qs);
        QCOMPARE(meaningOf(rows, u"yırtmak"_qs), u"tear, rip, rend"_qs);   // the lead is confirmed too
        QCOMPARE(meaningOf(rows, u"sökmek"_qs), u"rip, unpick"_qs);        // the confirmed word is rarer
        // now and then is confirmed and counted, so it leads every once in a while, which gives
        // arada bir first.
        QCOMPARE(meaningOf(rows, u"arada bir"_qs), u"now and then, every once in a while, ever"_qs);
        QCOMPARE(meaningOf(rows, u"kök"_qs), u"root, race"_qs); // as central, the confirmed word leads though rarer
    }

    // The Turkish–English source lists a sense's words alphabetically.
    void ordersTheTurkishEnglishSensesByUsage()
    {
        ReverseMerge merge(english(), turkish(),
                           {{u"cold"_qs, 90}, {u"chilly"_qs, 4}, {u"name"_qs, 300}, {u"loaf"_qs, 12}, {u"bread"_qs, 9}});
        merge.addTurkishEnglish(parsed({u"soğuk /soːˈʊk/\n1. bleak, chilly, cold\n2. (mec.) aloof, distant\n"_qs,
                                        u"isim /ˈisɪm/\nappellation, name\n"_qs, u"ekmek /ɛkmˈɛk/\nbread, loaf\n"_qs}));
        // Another source's words go first: readers meet "loaf" more often.
        merge.confirmWith(parsed({u"ekmek\nbread, staff of life\n"_qs}));
        const auto rows = merge.rows();
        // Each sense is reordered by count, cold 90 before chilly 4 before the uncounted bleak;
        // the (mec.) label stays at the front and the uncounted aloof and distant keep their
        // order.
        QCOMPARE(meaningOf(rows, u"soğuk"_qs), u"/soːˈʊk/\n1. cold, chilly, bleak\n2. (mec.) aloof, distant"_qs);
        QCOMPARE(meaningOf(rows, u"isim"_qs), u"/ˈisɪm/\nname, appellation"_qs);
        // bread leads though loaf's count is higher, and staff of life is not added.
        QCOMPARE(meaningOf(rows, u"ekmek"_qs), u"/ɛkmˈɛk/\nbread, loaf"_qs);
    }

    void keepsHeadwordsApartWhereTheSourceDoes()
    {
        const auto rows = merged({u"âdet /aːdˈɛt/\ncustom\n"_qs},
                                 {u"snow\n1. kar\n"_qs, u"profit\n1. kâr, kazanç\n"_qs, u"gain\n1. kazanç, kâr\n"_qs,
                                  u"habit\n1. âdet, alışkanlık\n"_qs, u"piece\n1. adet, tane\n"_qs,
                                  u"moral\n1. ahlak\n"_qs, u"morality\n1. ahlâk, ahlak\n"_qs, u"ethic\n1. Ahlâk\n"_qs,
                                  u"attention\n1. Dikkat\n2. dikkat, özen\n"_qs, u"miss\n1. (b. h.) Bayan\n"_qs,
                                  u"lady\n1. bayan, hanım\n"_qs, u"guinea\n1. (b. h.) Gine\n"_qs});
        // Different English words: two headwords that sort together.
        QCOMPARE(meaningOf(rows, u"kar"_qs), u"snow"_qs);
        QCOMPARE(meaningOf(rows, u"kâr"_qs), u"profit, gain"_qs);
        // habit joins the Turkish–English âdet article as sense 2, while piece, which gives adet,
        // keeps its own row.
        QCOMPARE(meaningOf(rows, u"âdet"_qs), u"/aːdˈɛt/\n1. custom\n2. habit"_qs);
        QCOMPARE(meaningOf(rows, u"adet"_qs), u"piece"_qs);
        // The same English words: one headword, spelled as most renderings do.
        QCOMPARE(meaningOf(rows, u"ahlak"_qs), u"ethic, moral, morality"_qs);
        QCOMPARE(meaningOf(rows, u"ahlâk"_qs), QString());
        QCOMPARE(meaningOf(rows, u"dikkat"_qs), u"attention"_qs);
        // A title's capital does not outvote the word; a name keeps its own.
        QCOMPARE(meaningOf(rows, u"bayan"_qs), u"lady, miss"_qs);
        QCOMPARE(meaningOf(rows, u"Gine"_qs), u"guinea"_qs);
    }

    void dropsLeakedEnglishAndCapitalisesNames()
    {
        const auto rows = merged({}, {u"possess\nsahip olmak, have\n"_qs, u"skald\n(bak.) scald\n"_qs,
                                      u"bosporus\nistanbul Boğazı\n"_qs, u"finnish\nFin, finn\n"_qs,
                                      u"freehold\niyelik hakkı\n"_qs, u"castilian\nstandart ispanyolca\n"_qs});
        // have is dropped as English, leaving possess to sahip olmak alone.
        QCOMPARE(meaningOf(rows, u"have"_qs), QString());
        QCOMPARE(meaningOf(rows, u"scald"_qs), QString());
        QCOMPARE(meaningOf(rows, u"finn"_qs), QString());
        // istanbul takes the capital of the Turkish list's İstanbul, a dotted İ.
        QCOMPARE(meaningOf(rows, u"İstanbul Boğazı"_qs), u"bosporus"_qs);
        QCOMPARE(meaningOf(rows, u"iyelik hakkı"_qs), u"freehold"_qs); // "hak" with an ending, not the name Hakkı
        QCOMPARE(meaningOf(rows, u"standart İspanyolca"_qs), u"castilian"_qs);
        QCOMPARE(meaningOf(rows, u"sahip olmak"_qs), u"possess"_qs);
    }
};

QTEST_GUILESS_MAIN(TestReverseMerge)
#include "tst_reversemerge.moc"
