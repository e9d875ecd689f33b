/*
 * Checks ScanningRepair, which fixes letters misread in scanned dictionary text, splits glued
 * compound headwords and joins words cut by a hyphen or a blank. It uses an English and a Turkish
 * Hunspell dictionary. Each data-driven slot tests one kind of correction on its own, and the last
 * slot checks that repair() applies them to a whole entry and tallies each kind in counts(). The
 * FreeDictEntry list given to the constructor supplies the headwords and the sense text that rows
 * depend on, such as whether a correction is already a headword, or how often the entries write a
 * reading.
 */
#include "ScanningRepair.h"

#include <QTest>

namespace {

// Built once. Rows rely on its contents: "bleat" for a correction that is already a headword,
// "Bell" as a name with a capital, and hart, harts, horn and shorn for a compound that can be cut
// in two ways.
const SpellingDictionary &english()
{
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"0\nreplace\nexplore\nchangeable\nresistance\ncupola\nblest\nbleat\nwell\nknown\nself\nevident\nmother\nof\npearl\n"
        "walk\non\nhart\nharts\nhorn\nshorn\ngruel\nling\nbrachycephalous\nBell\nauto\npathic\nquestion\neffeminately\nhypo\nhypodermic\n"_qs,
        u"SET UTF-8\n"_qs);
    return dictionary;
}

// Hunspell affixes with numeric flags: flag 1 adds "nde", so üzeri/1 also yields üzerinde, and
// flag 2 adds "ları", giving kaşları and kasları. Irak and Önal are listed as names with a
// capital.
const SpellingDictionary &turkish()
{
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"0\ndurum\nbütün\nkarşı\ndevrim\ngeldiği\nölçüsü\nıstırap\nIrak\nlâl\nyapılan\nlastiği\ngösteren\ngece\ngeçesi\n"
        "kaşun\nkasün\nÖnal\nöner\ngörünmek\nkuşu\nküsü\nşüyu\nüzeri/1\nkaş/2\nkas/2\n"_qs,
        u"LANG tr_TR\nFLAG num\nSFX 1 Y 1\nSFX 1 0 nde .\nSFX 2 Y 1\nSFX 2 0 ları .\n"_qs);
    return dictionary;
}

// Builds a repair whose entries carry only headwords, with no pronunciation or sense text.
ScanningRepair repairWith(const QStringList &headwords)
{
    std::vector<FreeDictEntry> entries;
    for (const QString &headword : headwords)
        entries.push_back({headword, {}, {}});
    return ScanningRepair(english(), turkish(), entries);
}

} // namespace

class TestScanningRepair : public QObject
{
    Q_OBJECT

private slots:
    void correctsMisreadHeadwords_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("l read as i") << u"repiace"_qs << u"replace"_qs;
        QTest::newRow("l read as i, once more") << u"expiore"_qs << u"explore"_qs;
        QTest::newRow("g read as q") << u"chanqeable"_qs << u"changeable"_qs;
        QTest::newRow("a read as s") << u"resistsnce"_qs << u"resistance"_qs;
        QTest::newRow("c read as e") << u"eupola"_qs << u"cupola"_qs;
        QTest::newRow("a known word") << u"blest"_qs << u"blest"_qs;
        // "bieat" could read as bleat, but the slot always adds "bleat" as a headword, so it
        // stays.
        QTest::newRow("correction already a headword") << u"bieat"_qs << u"bieat"_qs;
        QTest::newRow("no correction known") << u"zqzq"_qs << u"zqzq"_qs;
        // A headword with a blank in it is left as it is.
        QTest::newRow("a phrase") << u"materia rnedica"_qs << u"materia rnedica"_qs;
        // The only listed reading is "Bell", a name with a capital, so nothing changes.
        QTest::newRow("a name, not a common word") << u"beil"_qs << u"beil"_qs;
    }
    void correctsMisreadHeadwords()
    {
        QFETCH(QString, headword);
        QFETCH(QString, corrected);
        QCOMPARE(repairWith({headword, u"bleat"_qs}).correctedHeadword(headword), corrected);
    }

    void spellsGluedCompoundsOut_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QStringList>("spellings");
        // Spellings come with a hyphen first, then with a blank.
        QTest::newRow("two words") << u"wellknown"_qs << QStringList{u"well-known"_qs, u"well known"_qs};
        QTest::newRow("self-") << u"selfevident"_qs << QStringList{u"self-evident"_qs, u"self evident"_qs};
        QTest::newRow("link word inside") << u"motherofpearl"_qs << QStringList{u"mother-of-pearl"_qs, u"mother of pearl"_qs};
        QTest::newRow("link word at the end") << u"walkon"_qs << QStringList{u"walk-on"_qs, u"walk on"_qs};
        // hart+shorn and harts+horn are both listed, so no spelling is offered.
        QTest::newRow("two ways to cut") << u"hartshorn"_qs << QStringList{};
        // gruel and ling are both listed, yet ling counts as an ending, so nothing is offered.
        QTest::newRow("an ending, not a word") << u"gruelling"_qs << QStringList{};
        QTest::newRow("a known word") << u"brachycephalous"_qs << QStringList{};
        QTest::newRow("already hyphenated") << u"well-known"_qs << QStringList{};
        // auto and pathic are both listed, but auto counts as a combining form.
        QTest::newRow("a combining form") << u"autopathic"_qs << QStringList{};
    }
    void spellsGluedCompoundsOut()
    {
        QFETCH(QString, headword);
        QFETCH(QStringList, spellings);
        QCOMPARE(repairWith({}).compoundSpellings(headword), spellings);
    }

    void joinsWordsSplitAtALineEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joined");
        // "du- ruma" joins into duruma, built on the listed "durum".
        QTest::newRow("stem and ending") << u"bu du- ruma göre"_qs << u"bu duruma göre"_qs;
        QTest::newRow("whole word") << u"bü- tün gün"_qs << u"bütün gün"_qs;
        QTest::newRow("listed form") << u"geldi- ği yer"_qs << u"geldiği yer"_qs;
        QTest::newRow("English word") << u"brachy- cephalous"_qs << u"brachycephalous"_qs;
        // karşı and devrim are each listed words, so the hyphen stays.
        QTest::newRow("two words that join into none") << u"karşı- devrim"_qs << u"karşı- devrim"_qs;
        // A hyphen with a blank on both sides is removed too, since görünmek is listed; "ağaç -
        // dal" below joins into no listed word and stays.
        QTest::newRow("a blank on both sides") << u"yapar gibi görün - mek"_qs << u"yapar gibi görünmek"_qs;
        QTest::newRow("a dash between words") << u"ağaç - dal"_qs << u"ağaç - dal"_qs;
    }
    void joinsWordsSplitAtALineEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, joined);
        QCOMPARE(repairWith({}).joinedSplits(text), joined);
    }

    void joinsWordsSplitByABlank_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("joined");
        // effeminately is listed, though neither effemi nor nately is.
        QTest::newRow("neither half a word") << u"kadınsı olarak, effemi nately"_qs << u"kadınsı olarak, effeminately"_qs;
        QTest::newRow("one half a word") << u"hypo dermic iğne"_qs << u"hypodermic iğne"_qs;
        // ha is listed on its own, yet ha and reketi join, because hareket with flag 1 yields
        // hareketi.
        QTest::newRow("a Turkish word with an ending") << u"yürüme ha reketi"_qs << u"yürüme hareketi"_qs;
        QTest::newRow("two words") << u"karşı devrim"_qs << u"karşı devrim"_qs;
        // Both halves are listed, but dayanmak appears twelve times in the entries' text, so they
        // join.
        QTest::newRow("two words the source writes as one") << u"sıkıntıya da yanmak"_qs << u"sıkıntıya dayanmak"_qs;
        // vekil is written as often as dayanmak, yet with "ve" as a grammar word the halves stay
        // apart.
        QTest::newRow("a word of grammar and a word") << u"kum ve kil"_qs << u"kum ve kil"_qs;
        // tide is written often too, but "de" after the short "ti" stays apart.
        QTest::newRow("\"de\" after a short word") << u"notaya ti de denilir"_qs << u"notaya ti de denilir"_qs;
        QTest::newRow("halves that join into no word") << u"kadınsı effemi"_qs << u"kadınsı effemi"_qs;
    }
    void joinsWordsSplitByABlank()
    {
        QFETCH(QString, text);
        QFETCH(QString, joined);
        // Flag 1 adds "i", so hareket/1 gives hareketi. The list holds both the halves and the
        // joined forms, so the entries' text decides each row.
        static const SpellingDictionary turkish = SpellingDictionary::fromText(
            u"0\nkarşı\ndevrim\nkarşıdevrim\nhareket/1\nha\nyürüme\nkadınsı\nolarak\niğne\nsıkıntıya\nda\nyanmak\n"
            "dayanmak\nkum\nve\nkil\nvekil\nnotaya\nti\nde\ntide\ndenilir\n"_qs,
            u"LANG tr_TR\nFLAG num\nSFX 1 N 1\nSFX 1 0 i .\n"_qs);
        // The source writes "dayanmak", "vekil" and "tide" often, "karşıdevrim" never.
        const QString often = QStringList(12, u"dayanmak vekil tide"_qs).join(u", "_qs);
        // One entry whose senses hold the twelve copies and the split "da yanmak" itself.
        const ScanningRepair repair(english(), turkish, {{u"x"_qs, {}, {often, u"da yanmak"_qs}}});
        QCOMPARE(repair.joinedBlankSplits(text), joined);
    }

    void correctsACapitalIReadForLOrDotlessI_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("inside a word") << u"değişim öIçüsü"_qs << u"değişim ölçüsü"_qs;
        QTest::newRow("at the start") << u"şiddetli Istırap"_qs << u"şiddetli ıstırap"_qs;
        QTest::newRow("with a circumflex") << u"kırmızı taş, Iâl taşı"_qs << u"kırmızı taş, lâl taşı"_qs;
        // Irak is a listed name and stays.
        QTest::newRow("a name") << u"Irak petrolü"_qs << u"Irak petrolü"_qs;
        QTest::newRow("no reading known") << u"Ixyz"_qs << u"Ixyz"_qs;
    }
    void correctsACapitalIReadForLOrDotlessI()
    {
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        QCOMPARE(repairWith({}).correctedCapitalI(text), corrected);
    }

    void correctsACapitalIInAWordWithItsEndings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        // üIkesi becomes ülkesi through ülke with flag 1.
        QTest::newRow("inside a word") << u"sınır, üIkesi"_qs << u"sınır, ülkesi"_qs;
        QTest::newRow("for l at the start") << u"Iimanından"_qs << u"limanından"_qs;
        QTest::newRow("for ı at the start, which may begin a sentence") << u"Irkının"_qs << u"Irkının"_qs;
        // kIr could read as kır, which is listed, or kir, which is ki with flag 4 adding r; the
        // listed word wins.
        QTest::newRow("a listed word before one with endings") << u"kIr"_qs << u"kır"_qs;
    }
    void correctsACapitalIInAWordWithItsEndings()
    {
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        const SpellingDictionary turkish = SpellingDictionary::fromText(
            u"0\nülke/1\nliman/2\nırk/3\nkır\nki/4\n"_qs,
            u"LANG tr_TR\nFLAG num\nSFX 1 N 1\nSFX 1 0 si .\nSFX 2 N 1\nSFX 2 0 ından .\nSFX 3 N 1\nSFX 3 0 ının .\n"
            "SFX 4 N 1\nSFX 4 0 r .\n"_qs);
        QCOMPARE(ScanningRepair(english(), turkish, {}).correctedCapitalI(text), corrected);
    }

    void correctsADigitOrCapitalReadForALetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        // Each digit becomes a letter when the result is listed, as in gülüş and layık.
        QTest::newRow("1 for l") << u"gü1üş, 1ayık"_qs << u"gülüş, layık"_qs;
        // kumaş with flag 1 gives kumaşı.
        QTest::newRow("5 for ş and 1 for ı, with an ending") << u"kuma51 boyama"_qs << u"kumaşı boyama"_qs;
        // The list has telaşçı without a circumflex, yet the output keeps â.
        QTest::newRow("3 for â, which the reference leaves out") << u"tel3şçı"_qs << u"telâşçı"_qs;
        QTest::newRow("a capital inside a word") << u"boyama iSi"_qs << u"boyama işi"_qs;
        QTest::newRow("a unit") << u"5 cm3"_qs << u"5 cm3"_qs;
        QTest::newRow("a name's capital") << u"McCarthy"_qs << u"McCarthy"_qs;
        // k1l could read as kil or kıl, both listed, so it stays.
        QTest::newRow("two readings are words") << u"k1l"_qs << u"k1l"_qs;
        QTest::newRow("too short") << u"a1"_qs << u"a1"_qs;
    }
    void correctsADigitOrCapitalReadForALetter()
    {
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        const SpellingDictionary turkish = SpellingDictionary::fromText(
            u"0\ngülüş\nlayık\nkumaş/1\ntelaşçı\nişi\nkil\nkıl\nboyama\n"_qs,
            u"LANG tr_TR\nFLAG num\nSFX 1 Y 1\nSFX 1 0 ı .\n"_qs);
        QCOMPARE(ScanningRepair(english(), turkish, {}).correctedDigitsAndCapitals(text), corrected);
    }

    void correctsATurkishLetterReadAsAPlainOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("ı read as l") << u"servis yapllan yemek"_qs << u"servis yapılan yemek"_qs;
        QTest::newRow("ğ read as g") << u"dış lastigi"_qs << u"dış lastiği"_qs;
        QTest::newRow("ö read as o") << u"yolu gosteren"_qs << u"yolu gösteren"_qs;
        // bütün is written in the entries and is restored; gün isn't in turkish(), so gun stays.
        QTest::newRow("every dot lost") << u"butun gun"_qs << u"bütün gun"_qs;
        // kuşu and küsü are both listed; kuşu changes one letter against küsü's two and is chosen.
        QTest::newRow("the fewest letters changed") << u"kusu"_qs << u"kuşu"_qs;
        // Like bütün, şüyu is listed and every letter that takes a mark has lost it; unlike bütün,
        // it appears in no entry's text, and suyu stays.
        QTest::newRow("every dot lost, a reading the source never writes") << u"suyu"_qs << u"suyu"_qs;
        // gecesi stays although geçesi is listed.
        QTest::newRow("a known word with an ending") << u"gecesi"_qs << u"gecesi"_qs;
        // kaşun and kasün are both listed, so nothing changes.
        QTest::newRow("two readings") << u"kasun"_qs << u"kasun"_qs;
        // The only reading, Önal, is a name with a capital.
        QTest::newRow("a name, not a word") << u"onal"_qs << u"onal"_qs;
        // üzeri with flag 1 gives üzerinde, which the entries also write.
        QTest::newRow("a word with its ending") << u"su uzerinde"_qs << u"su üzerinde"_qs;
        // kasları is already kas with flag 2, so the entries' kaşları doesn't replace it.
        QTest::newRow("a word with an ending as it stands") << u"kol kasları"_qs << u"kol kasları"_qs;
        // After an apostrophe inside an English word, "oner" isn't read as öner.
        QTest::newRow("part of a stressed English word") << u"prison'oner"_qs << u"prison'oner"_qs;
    }
    void correctsATurkishLetterReadAsAPlainOne()
    {
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        // Sense text the repair compares against; bütün, üzerinde and kaşları appear here.
        const std::vector<FreeDictEntry> entries{{u"whole"_qs, {}, {u"bütün, tüm"_qs, u"bütün gün"_qs}},
                                                 {u"on"_qs, {}, {u"masa üzerinde"_qs, u"kaşları çatık"_qs}}};
        QCOMPARE(ScanningRepair(english(), turkish(), entries).correctedTurkishLetters(text), corrected);
    }

    // The source's own text tells which reading it writes elsewhere.
    void correctsALetterReadAsOneThatLooksLikeIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        // kıvrılma is listed with flag 1 and written in curl's senses.
        QTest::newRow("t read for r") << u"saçın kıvtılma hali"_qs << u"saçın kıvrılma hali"_qs;
        QTest::newRow("m read for ın") << u"puta tapmmak"_qs << u"puta tapınmak"_qs;
        QTest::newRow("a Turkish ending on the reading") << u"kıvtılmada"_qs << u"kıvrılmada"_qs;
        // English words are corrected too: questlon becomes question, which the entries write.
        QTest::newRow("an English word") << u"beg the questlon"_qs << u"beg the question"_qs;
        // kıvtık appears three times against kıvrık's two, and stays.
        QTest::newRow("a word the source writes often") << u"kıvtık"_qs << u"kıvtık"_qs;
        // yalpalanmak is listed, but no entry writes it.
        QTest::newRow("a reading the source never writes") << u"yalpalamak"_qs << u"yalpalamak"_qs;
        // karat and katar are both listed and written, so nothing changes.
        QTest::newRow("two readings") << u"katat"_qs << u"katat"_qs;
        // fulya is written, but fulva after a genus with a capital stays.
        QTest::newRow("a Latin species after its genus") << u"(bot.) Hemerocallis fulva"_qs << u"(bot.) Hemerocallis fulva"_qs;
        QTest::newRow("rı read as n") << u"saçları kanşık"_qs << u"saçları karışık"_qs;
        // antmak could be artmak or arıtmak, both listed and written; arıtmak is expected.
        QTest::newRow("rı read as n before n read as r") << u"suyu antmak"_qs << u"suyu arıtmak"_qs;
        // buldukları is listed but written in no entry, yet it is still expected.
        QTest::newRow("rı read as n, the reading written nowhere else") << u"bulduklan yer"_qs << u"buldukları yer"_qs;
        // dışan appears three times against dışarı's nine, and is corrected.
        QTest::newRow("rı read as n again and again") << u"dışan çıkmak"_qs << u"dışarı çıkmak"_qs;
        // kansız is listed and written, yet karısız isn't turned into it.
        QTest::newRow("rı is never read back as n") << u"dul ve karısız"_qs << u"dul ve karısız"_qs;
        // toman matches the headword passed in, so it stays although tomarı is written.
        QTest::newRow("the headword itself") << u"toman (İran parası)"_qs << u"toman (İran parası)"_qs;
    }
    void correctsALetterReadAsOneThatLooksLikeIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        // Flag 1 adds "da", giving kıvrılmada, and flag 2 adds "ı", giving tomarı.
        static const SpellingDictionary turkish = SpellingDictionary::fromText(
            u"0\nkıvrılma/1\nkıvrık\ntapınmak\nkarat\nkatar\nfulya\nyalpalanmak\nkarışık\nartmak\narıtmak\ntomar/2\nkansız\ndışarı\nbuldukları\n"_qs,
            u"LANG tr_TR\nFLAG num\nSFX 1 N 1\nSFX 1 0 da .\nSFX 2 N 1\nSFX 2 0 ı .\n"_qs);
        // Words are repeated because how often the entries write each one matters; see the kıvtık
        // and dışan rows.
        const std::vector<FreeDictEntry> entries{
            {u"curl"_qs, {}, {u"kıvrılma, kıvrılmada kıvrılma"_qs, u"kıvrılmada"_qs}},
            {u"curly"_qs, {}, {u"kıvrık, kıvrık"_qs, u"kıvtık kıvtık kıvtık"_qs}},
            {u"worship"_qs, {}, {u"tapınmak, tapınmak"_qs}},
            {u"question"_qs, {}, {u"question, question"_qs}},
            {u"carat"_qs, {}, {u"karat, karat, katar, katar"_qs}},
            {u"jonquil"_qs, {}, {u"fulya, fulya"_qs}},
            {u"tangled"_qs, {}, {u"karışık, karışık"_qs}},
            {u"grow"_qs, {}, {u"artmak, artmak"_qs}},
            {u"purify"_qs, {}, {u"arıtmak, arıtmak"_qs}},
            {u"scroll"_qs, {}, {u"tomarı, tomarı"_qs}},
            {u"bloodless"_qs, {}, {u"kansız, kansız"_qs}},
            {u"out"_qs, {}, {u"dışan, dışan, dışan"_qs, u"dışarı, dışarı, dışarı, dışarı, dışarı, dışarı, dışarı, dışarı, dışarı"_qs}},
        };
        QCOMPARE(ScanningRepair(english(), turkish, entries).correctedLookAlikes(text, u"toman"_qs), corrected);
    }

    void repairsAnEntryAndCountsIt()
    {
        // Not const, because repair() adds to counts() as it goes.
        ScanningRepair repair = repairWith({u"wellknown"_qs, u"repiace"_qs});
        // A glued headword yields two entries, and the line-end split in its sense is joined in
        // them.
        const auto compound = repair.repair({u"wellknown"_qs, u"/wˈɛlnəʊn/"_qs, {u"ünlü, bü- tün dünyaca bilinen"_qs}});
        QCOMPARE(compound.size(), size_t(2));
        QCOMPARE(compound[0].headword, u"well-known"_qs);
        QCOMPARE(compound[1].headword, u"well known"_qs);
        QCOMPARE(compound[1].senses, QStringList{u"ünlü, bütün dünyaca bilinen"_qs});
        const FreeDictEntry misread = repair.repair({u"repiace"_qs, u"/ɹɪpˈɪeɪs/"_qs, {u"yerine koymak"_qs}}).front();
        QCOMPARE(misread.headword, u"replace"_qs);
        QCOMPARE(misread.pronunciation, QString()); // said as the misread letters are
        QCOMPARE(compound[0].pronunciation, u"/wˈɛlnəʊn/"_qs); // the same letters
        // The compound's two output entries count as one glued compound and one split word.
        QCOMPARE(repair.counts().gluedCompounds, 1);
        QCOMPARE(repair.counts().misreadHeadwords, 1);
        QCOMPARE(repair.counts().splitWords, 1);
        // A headword needing no change still has the Turkish letters in its senses fixed, counted
        // under misreadTurkishLetters.
        QCOMPARE(repair.repair({u"chow mein"_qs, {}, {u"servis yapllan yemek"_qs}}).front().senses,
                 QStringList{u"servis yapılan yemek"_qs});
        QCOMPARE(repair.counts().misreadTurkishLetters, 1);
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestScanningRepair)
#include "tst_scanningrepair.moc"
