/*
 * Checks RunOnLayout, which finds run-on entries (derived words, idioms and phrases) inside a
 * headword's senses, moves each into an entry of its own, and renders the result as text. One
 * data-driven slot passes each row through separated() and then laidOut() and compares the text.
 * The other slot checks the separated entries directly. Both share the layout built by layout()
 * from an English and a Turkish word list, a list of known phrases and some Turkish renderings. So
 * whether a word starts, continues or ends a run-on depends on exactly what those lists hold.
 */
#include "RunOnLayout.h"

#include <QTest>

namespace {

// Function-local statics are built on the first call and kept for the whole run, so every row of
// both slots uses the same RunOnLayout.
const RunOnLayout &layout()
{
    // English words the layout may take as part of a run-on. Several (tam, her, transfer, piston,
    // ring, test, fare, net, but, not, plaster, bed, aside) are also in the Turkish list below,
    // and the rows about words "Turkish spells too" rely on that overlap.
    static const SpellingDictionary english = SpellingDictionary::fromText(
        u"0\nwait\ntable\nclean\ntam\ngain\nground\ncarry\ndon't\nsupper\nme\nbalkan\npay\nheed\nexception\nwith\nday\nher\nboots\nhessian\nbegrudgingly\nbegrudger\ndebt\ntransfer\nconsolidated\nwhen\nBactrian\ncamel\nput\ncart\nbefore\nhorse\nholy\nsee\nPortland\ncement\nyear\nbed\nafter\nword\npiston\nring\nbrush\naside\naway\nmake\namends\nfor\nchronological\nage\naridity\naridness\nanatomic\narc\nlamp\nlight\ncoma\ncomatose\ncomatous\nrelative\nhumid\nhumidity\nfolding\nfold\ntemporary\ntemporariness\nbu\ndemography\ndemographics\nI'll\ntensile\ntest\nbill\nof\nfare\nnet\nprofit\nlast\nbut\nnot\nleast\npermanence\npermanency\natmospheric\natmospherical\nflocculence\ndam\ngulf\nstream\ntouch\nand\ngo\nlath\nplaster\nnice\nwild\nbeet\nhe\nknows\nlike\nbook\nlend\ngive\nhand\norder\npour\nlame\nduck\nexcuse\nColumba\nlivia\nstock\ndove\n"_qs,
        u"SET UTF-8\n"_qs);
    // Turkish words; "LANG tr_TR" in the affix text marks the dictionary as Turkish. Words such as
    // etrafına, bakınmak, iş and yüklemek let rows show where the Turkish senses begin.
    static const SpellingDictionary turkish =
        SpellingDictionary::fromText(u"0\ntam\nservis\nbeklemek\nher\ngün\ntransfer\npiston\nring\naside\nbed\ntest\nfare\nnet\nbut\nnot\nplaster\netrafına\nbakınmak\niş\nyüklemek\n"_qs, u"SET UTF-8\nLANG tr_TR\n"_qs);
    // Known phrases, plus Turkish renderings for test, fare, net and but. The rows for tensile
    // test, bill of fare, net profit and last but not least expect the split just before Turkish
    // that echoes these renderings (deneyi, yemek, net, fakat), although each of those English
    // words is also in the Turkish list.
    static const RunOnLayout layout(english, turkish, {u"piston ring"_qs, u"brush aside"_qs, u"last but not least"_qs},
                                    EntryRenderings({{u"test"_qs, QString(), {u"deney, sınav"_qs}},
                                                     {u"fare"_qs, QString(), {u"yol parası"_qs, u"yemek"_qs}},
                                                     {u"net"_qs, QString(), {u"ağ"_qs, u"net, safi"_qs}},
                                                     {u"but"_qs, QString(), {u"fakat, ama"_qs}}}));
    return layout;
}

} // namespace

// QTest runs each private slot; a slot whose name ends in _data supplies the rows that its
// namesake reads with QFETCH.
class TestRunOnLayout : public QObject
{
    Q_OBJECT

private slots:
    // Own senses are numbered "1.", "2." when more than one is left, and a single one is not
    // numbered. Each run-on becomes a "• words: senses" line whose senses are joined with "; ".
    void givesEachRunOnEntryALine_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("senses"); // one a line
        QTest::addColumn<QString>("laidOut");
        // The full stop and two blanks before "bushiness" start a run-on, and the two senses
        // before it stay numbered.
        QTest::newRow("after a full stop") << u"bushy"_qs << u"çalıyla kaplı\nçalı gibi, gür. bushiness  çalı gibi oluş."_qs
                                           << u"1. çalıyla kaplı\n2. çalı gibi, gür.\n• bushiness: çalı gibi oluş."_qs;
        // The apostrophe that marks stress is dropped from the run-on's headword.
        QTest::newRow("stress mark dropped") << u"anfractuous"_qs << u"iğribüğrü. anfractuos'ity  iğribüğrülük."_qs
                                             << u"iğribüğrü.\n• anfractuosity: iğribüğrülük."_qs;
        // After a single blank a word still starts a run-on here because it begins with the whole
        // headword; compare "begrudgingly" after a blank below.
        QTest::newRow("after a blank, as the headword begins")
            << u"equivalent"_qs << u"denklik, karşılama equivalently  eşdeğer olarak."_qs
            << u"denklik, karşılama\n• equivalently: eşdeğer olarak."_qs;
        QTest::newRow("two run-ons") << u"placate"_qs << u"yatıştırmak. placative  yatıştırıcı. placation  yatıştırma"_qs
                                     << u"yatıştırmak.\n• placative: yatıştırıcı.\n• placation: yatıştırma"_qs;
        // Senses after a run-on, including the following line, belong to it until the next run-on:
        // "terslikle" joins abruptly, which leaves the headword two own senses.
        QTest::newRow("the senses after a run-on are its own")
            << u"abrupt"_qs << u"ani olan\nçok dik abruptly  birdenbire\nterslikle abruptness  acele\nsertlik, terslik."_qs
            << u"1. ani olan\n2. çok dik\n• abruptly: birdenbire; terslikle\n• abruptness: acele; sertlik, terslik."_qs;
        // Two blanks start nothing when the next word isn't English, and the text is kept as it
        // stands.
        QTest::newRow("two blanks inside a sentence") << u"abase"_qs << u"iki  defa alçaltmak"_qs << u"iki  defa alçaltmak"_qs;
        // An idiom takes the senses the converter numbered on after it.
        QTest::newRow("idiom after a full stop")
            << u"wait"_qs << u"beklemek. wait on servis yapmak\nziyaretine gitmek\nbağlı olmak"_qs
            << u"beklemek.\n• wait on: servis yapmak; ziyaretine gitmek; bağlı olmak"_qs;
        // "tam" is in both lists, yet it begins the Turkish senses, so the idiom is only "clean
        // up".
        QTest::newRow("idiom word that is Turkish too ends the idiom")
            << u"clean"_qs << u"temizlemek. clean up tam temizlemek\nbitirmek"_qs
            << u"temizlemek.\n• clean up: tam temizlemek; bitirmek"_qs;
        // "transfer" and "consolidated" lead up to the headword, so each phrase before its Turkish
        // becomes a run-on, and "debts" still counts as the headword.
        QTest::newRow("a word Turkish spells alike leads up to the headword")
            << u"debt"_qs << u"borç. transfer a debt havale etmek. consolidated debts muntazam borçlar"_qs
            << u"borç.\n• transfer a debt: havale etmek.\n• consolidated debts: muntazam borçlar"_qs;
        // The same words with a capital and a closing full stop read as an example sentence and
        // its translation, so nothing is split.
        QTest::newRow("an example sentence after a word Turkish spells alike")
            << u"debt"_qs << u"borç. Transfer a debt. Borcu devret."_qs << u"borç. Transfer a debt. Borcu devret."_qs;
        QTest::newRow("an example sentence of common words")
            << u"wait"_qs << u"beklemek. When you wait beni ne zaman beklersin"_qs
            << u"beklemek. When you wait beni ne zaman beklersin"_qs;
        QTest::newRow("an idiom of six words") << u"cart"_qs << u"araba. put the cart before the horse işi tersinden yapmak"_qs
                                               << u"araba.\n• put the cart before the horse: işi tersinden yapmak"_qs;
        // Neither "authority" nor "the" is in the English list; the headword's plural, formed with
        // y turned into ies, still marks the idiom.
        QTest::newRow("the headword's plural in -ies") << u"authority"_qs << u"yetki. the authorities yetkili olanlar"_qs
                                                       << u"yetki.\n• the authorities: yetkili olanlar"_qs;
        QTest::newRow("a name begins an idiom") << u"camel"_qs << u"deve. Bactrian camel iki hörgüçlü deve"_qs
                                                << u"deve.\n• Bactrian camel: iki hörgüçlü deve"_qs;
        // Only lower-case "holy" is listed, yet with a capital it still starts the name.
        QTest::newRow("a common word with a capital begins a name")
            << u"see"_qs << u"görmek. Holy See Papalık makamı"_qs << u"görmek.\n• Holy See: Papalık makamı"_qs;
        QTest::newRow("idiom with the headword inside") << u"heed"_qs << u"dikkat. pay heed dikkat etmek"_qs
                                                        << u"dikkat.\n• pay heed: dikkat etmek"_qs;
        // A run-on after a blank is taken when it begins with the headword, and the label "(ödül)"
        // stays with the own sense.
        QTest::newRow("idiom after a blank begins with the headword")
            << u"carry"_qs << u"taşımak\nkazanmak (ödül) carry on devam etmek\ndeli gibi davranmak"_qs
            << u"1. taşımak\n2. kazanmak (ödül)\n• carry on: devam etmek; deli gibi davranmak"_qs;
        // Only one own sense is left, so it gets no number.
        QTest::newRow("idiom that the converter cut off at its numbers")
            << u"wait"_qs << u"beklemek\nwait at table servis yapmak"_qs << u"beklemek\n• wait at table: servis yapmak"_qs;
        QTest::newRow("a derived word at a sentence's start")
            << u"begrudge"_qs << u"kıskanmak. begrudgingly kıskanarak. begrudger kıskanç"_qs
            << u"kıskanmak.\n• begrudgingly: kıskanarak.\n• begrudger: kıskanç"_qs;
        // "begrudgingly" doesn't contain the whole headword, so after a blank it stays, whereas
        // after a full stop in the row above it splits.
        QTest::newRow("a derived word after a blank") << u"begrudge"_qs << u"kıskanmak begrudgingly kıskanarak"_qs
                                                      << u"kıskanmak begrudgingly kıskanarak"_qs;
        // The headword followed by Turkish is no run-on, because nothing after it is English.
        QTest::newRow("the headword then Turkish") << u"balkan"_qs << u"Balkan'a ait. Balkan yarımadasına ait"_qs
                                                   << u"Balkan'a ait. Balkan yarımadasına ait"_qs;
        QTest::newRow("an English sentence") << u"wait"_qs << u"beklemek. Don't wait supper for me. Beni bekleme."_qs
                                             << u"beklemek. Don't wait supper for me. Beni bekleme."_qs;
        // The Turkish before "wild" stays in the own sense, and "wild beet", which ends with the
        // headword, becomes the run-on.
        QTest::newRow("words that lead up to the headword after a Turkish one")
            << u"beet"_qs << u"pancar. şeker pancarı wild beet yaban pancarı"_qs
            << u"pancar. şeker pancarı\n• wild beet: yaban pancarı"_qs;
        // Kept whole although "like a book" ends with the headword.
        QTest::newRow("words that lead up to the headword in an example sentence")
            << u"book"_qs << u"kitap. He knows it like a book ezbere biliyor."_qs
            << u"kitap. He knows it like a book ezbere biliyor."_qs;
        QTest::newRow("words that lead up to the headword after \"veya\"")
            << u"hand"_qs << u"el. kutsamak. lend veya give a hand yardım etmek"_qs
            << u"el. kutsamak. lend veya give a hand yardım etmek"_qs;
        // "one" isn't in the English list, but the two blanks before "order" still start the
        // run-on.
        QTest::newRow("words that lead up to the headword after two blanks")
            << u"about"_qs << u"etrafa, etrafına bakınmak  order one about iş yüklemek"_qs
            << u"etrafa, etrafına bakınmak\n• order one about: iş yüklemek"_qs;
        // A label in brackets ends the own sense before the run-on.
        QTest::newRow("words that lead up to the headword after a label")
            << u"out"_qs << u"dışarı. dağıtmak (öğrenciler) pour out boşaltmak"_qs
            << u"dışarı. dağıtmak (öğrenciler)\n• pour out: boşaltmak"_qs;
        // The word after "(bak.)" stays with the reference as its sense, and the next phrase that
        // holds the headword starts another run-on.
        QTest::newRow("the word a reference names")
            << u"lame"_qs << u"topal. lame duck (bak.) duck lame excuse kabul edilmez özür."_qs
            << u"topal.\n• lame duck: (bak.) duck\n• lame excuse: kabul edilmez özür."_qs;
        // After the Latin name that follows a label, "stock dove" stays in the sense.
        QTest::newRow("a species' name after a label")
            << u"dove"_qs << u"güvercin. kaya güvercini, (zool.) Columba livia stock dove mavi güvercin"_qs
            << u"güvercin. kaya güvercini, (zool.) Columba livia stock dove mavi güvercin"_qs;
        // Kept whole: the idiom starts with "with the" before the headword.
        QTest::newRow("an idiom begun before the headword") << u"exception"_qs << u"istisna, with the exception of hariç"_qs
                                                             << u"istisna, with the exception of hariç"_qs;
        // "her" is in both lists; after "day out" it begins the senses.
        QTest::newRow("Turkish \"her\" after an idiom") << u"day"_qs << u"gün. day in, day out her gün"_qs
                                                        << u"gün.\n• day in, day out: her gün"_qs;
        QTest::newRow("Turkish \"on\" before a number")
            << u"hessian"_qs << u"Hesse'li. Hessian boots on dokuzuncu yüzyılda giyilen çizme"_qs
            << u"Hesse'li.\n• Hessian boots: on dokuzuncu yüzyılda giyilen çizme"_qs;
        // The split falls at the second "Portland", so the senses may repeat the idiom's first
        // word.
        QTest::newRow("senses that begin with the idiom's first word")
            << u"cement"_qs << u"çimento. Portland cement Portland çimentosu"_qs
            << u"çimento.\n• Portland cement: Portland çimentosu"_qs;
        // The whole idiom repeated at the start of its senses still ends it.
        QTest::newRow("senses that begin with the whole idiom") << u"gulf"_qs << u"körfez. Gulf Stream Gulf Stream akıntısı"_qs
                                                                << u"körfez.\n• Gulf Stream: Gulf Stream akıntısı"_qs;
        QTest::newRow("the first word again after a conjunction") << u"year"_qs << u"yıl. year after year yıllarca"_qs
                                                                  << u"yıl.\n• year after year: yıllarca"_qs;
        QTest::newRow("a short word after a conjunction") << u"touch"_qs << u"taç. touch and go tehlikeli durum"_qs
                                                          << u"taç.\n• touch and go: tehlikeli durum"_qs;
        QTest::newRow("a word Turkish spells too after a conjunction")
            << u"lath"_qs << u"tiriz. lath and plaster bağdadi kaplama."_qs << u"tiriz.\n• lath and plaster: bağdadi kaplama."_qs;
        // The idiom can end on the conjunction when Turkish follows.
        QTest::newRow("Turkish after a conjunction") << u"nice"_qs << u"hoş. nice and iyice"_qs << u"hoş.\n• nice and: iyice"_qs;
        QTest::newRow("the first word again after a particle") << u"word"_qs << u"söz. word for word aynen"_qs
                                                               << u"söz.\n• word for word: aynen"_qs;
        QTest::newRow("a phrase WordNet knows, of words Turkish spells too")
            << u"piston"_qs << u"(mak.) piston. piston ring piston yayı."_qs << u"(mak.) piston.\n• piston ring: piston yayı."_qs;
        // Two idioms joined by a comma share one run-on line and its senses.
        QTest::newRow("two idioms listed with a comma")
            << u"dam"_qs << u"baraj. dam in, dam up kapatmak, geri tutmak."_qs
            << u"baraj.\n• dam in, dam up: kapatmak, geri tutmak."_qs;
        // A comma after Turkish stays with the own sense.
        QTest::newRow("Turkish listed with a comma before an idiom")
            << u"dam"_qs << u"baraj. su baskını, dam up kapatmak"_qs << u"baraj. su baskını,\n• dam up: kapatmak"_qs;
        // Two idioms written one after the other, the first a known phrase, are listed with ", "
        // on one line.
        QTest::newRow("a phrase in a list of idioms that share their senses")
            << u"brush"_qs << u"süpürmek. brush aside brush away bir kenara itmek"_qs
            << u"süpürmek.\n• brush aside, brush away: bir kenara itmek"_qs;
        // The two blanks inside the idiom become one, and the numbered line after it becomes its
        // second sense.
        QTest::newRow("two blanks slipped into an idiom") << u"amends"_qs
            << u"(çoğ.) tazminat. make  amends for özür dilemek\naf dilemek"_qs
            << u"(çoğ.) tazminat.\n• make amends for: özür dilemek; af dilemek"_qs;
        QTest::newRow("two blanks slipped before the headword")
            << u"age"_qs << u"yaş. chronological  age kronolojik yaş."_qs << u"yaş.\n• chronological age: kronolojik yaş."_qs;
        QTest::newRow("two blanks before a word derived from the headword stay")
            << u"amends"_qs << u"tazminat. make  amendsful borç"_qs << u"tazminat.\n• make: amendsful borç"_qs;
        QTest::newRow("two blanks after a Turkish word stay")
            << u"age"_qs << u"yaş. tam  age uygun"_qs << u"yaş.\n• tam: age uygun"_qs;
        // Stress marks are dropped, and the two derived words listed with a comma share one line.
        QTest::newRow("two derived words listed with a comma")
            << u"arid"_qs << u"kurak. arid'ity, aridness  kuraklık, çoraklık"_qs
            << u"kurak.\n• aridity, aridness: kuraklık, çoraklık"_qs;
        QTest::newRow("stress marks in two derived words listed with a comma")
            << u"excrete"_qs << u"ifraz etmek. boşaltım excre'tive, ex'cretory  ifraz eden"_qs
            << u"ifraz etmek. boşaltım\n• excretive, excretory: ifraz eden"_qs;
        QTest::newRow("two phrases listed with a comma")
            << u"arc"_qs << u"kavis. arc lamp, arc light  ark lambası"_qs << u"kavis.\n• arc lamp, arc light: ark lambası"_qs;
        QTest::newRow("a sense of the headword before two derived words")
            << u"coma"_qs << u"coma comatose, comatous  komada"_qs << u"coma\n• comatose, comatous: komada"_qs;
        // The duplicate with a capital is dropped, leaving a single "aridness".
        QTest::newRow("the same word with a capital listed first")
            << u"arid"_qs << u"kurak. Aridness, aridness  kuraklık"_qs << u"kurak.\n• aridness: kuraklık"_qs;
        QTest::newRow("a Turkish word listed before a derived word")
            << u"anatomical"_qs << u"anatomik, anatomy  anatomi"_qs << u"anatomik,\n• anatomy: anatomi"_qs;
        // "-cy" replaces the ending, so permanence becomes permanency, which the English list
        // holds.
        QTest::newRow("a derived word with its other ending in place of its own")
            << u"permanent"_qs << u"sürekli, ondüle. ondüle permanence, -cy  süreklilik"_qs
            << u"sürekli, ondüle. ondüle\n• permanence, permanency: süreklilik"_qs;
        // "-al" is added after the whole word: atmospheric becomes atmospherical.
        QTest::newRow("a derived word with its other ending after it")
            << u"atmosphere"_qs << u"hava. atmospher'ic, -al  havaya ait"_qs
            << u"hava.\n• atmospheric, atmospherical: havaya ait"_qs;
        // flocculency isn't in the English list, so the "-cy" form is left out.
        QTest::newRow("a derived word with an other ending no reference knows")
            << u"flocculent"_qs << u"yünlü. flocculence, -cy  yün gibi olma"_qs << u"yünlü.\n• flocculence: yün gibi olma"_qs;
        // humidity, derived from humid, marks the idiom even though humid itself isn't in it.
        QTest::newRow("a word derived from the headword inside an idiom")
            << u"humid"_qs << u"nemli. relative humidity nispi nem."_qs << u"nemli.\n• relative humidity: nispi nem."_qs;
        QTest::newRow("a derived word, then one Turkish spells too")
            << u"fold"_qs << u"katlamak. folding bed açılır karyola"_qs << u"katlamak.\n• folding bed: açılır karyola"_qs;
        QTest::newRow("a stress-marked derived word, one blank before its senses")
            << u"temporary"_qs << u"geçici. temporar'iness geçicilik."_qs << u"geçici.\n• temporariness: geçicilik."_qs;
        // "bu" is in both lists and begins the senses after demographics.
        QTest::newRow("a derived word, then a short word Turkish spells too")
            << u"demography"_qs << u"demografi. demograph'ics bu bilgiye ait."_qs
            << u"demografi.\n• demographics: bu bilgiye ait."_qs;
        QTest::newRow("a word Turkish spells too, translated after it")
            << u"tensile"_qs << u"gerilir. tensile test germe deneyi."_qs << u"gerilir.\n• tensile test: germe deneyi."_qs;
        QTest::newRow("a word Turkish spells too after a particle, translated after it")
            << u"bill"_qs << u"fatura. bill of fare yemek listesi"_qs << u"fatura.\n• bill of fare: yemek listesi"_qs;
        QTest::newRow("a translated word inside a longer phrase WordNet knows")
            << u"last"_qs << u"son. last but not least son fakat önemli"_qs
            << u"son.\n• last but not least: son fakat önemli"_qs;
        QTest::newRow("a word Turkish spells too, translated by itself")
            << u"profit"_qs << u"kâr. net profit net kâr"_qs << u"kâr.\n• net profit: net kâr"_qs;
        // Expected unsplit: "wait a" would end the idiom on an article.
        QTest::newRow("an idiom ending in an article") << u"wait"_qs << u"beklemek. wait a servis"_qs
                                                       << u"beklemek. wait a servis"_qs;
    }
    // Wraps each row's senses in an entry with an empty pronunciation, separates it, and renders
    // the resulting entries with the static laidOut.
    void givesEachRunOnEntryALine()
    {
        QFETCH(QString, headword);
        QFETCH(QString, senses);
        QFETCH(QString, laidOut);
        QCOMPARE(RunOnLayout::laidOut(layout().separated({headword, QString(), senses.split(u'\n')})), laidOut);
    }

    // Read backwards, "birdenbire" translates "abruptly", not "abrupt".
    void separatesTheRunOnWords()
    {
        // The senses arrive as two lines. The first entry keeps the pronunciation but only "ani.",
        // while the second line goes on to the run-on's sense.
        const auto entries = layout().separated({u"abrupt"_qs, u"/ɐbɹˈʌpt/"_qs, {u"ani. abruptly  birdenbire"_qs, u"terslikle"_qs}});
        // Compared against size_t so that the types in QCOMPARE match.
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[0].pronunciation, u"/ɐbɹˈʌpt/"_qs);
        QCOMPARE(entries[0].senses, QStringList{u"ani."_qs});
        QCOMPARE(entries[1].headword, u"abruptly"_qs);
        QCOMPARE(entries[1].senses, (QStringList{u"birdenbire"_qs, u"terslikle"_qs}));
    }
};

// Runs the slots under a QCoreApplication, without a GUI. The .moc include below compiles moc's
// output for this Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestRunOnLayout)
#include "tst_runonlayout.moc"
