/*
 * Checks SpellingVariants. Its static apart splits a headword listing several spellings into the
 * first spelling and the others, each with its share of the pronunciation and its label. Its rows
 * method writes a pointing entry for each other spelling that has no entry of its own. A small
 * English dictionary tells which words exist.
 */
#include "SpellingVariants.h"

#include <QTest>

namespace {

const SpellingDictionary &english()
{
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"0\nclone\nconveyor\nsea\nof\nmated\ngraphic\ndyke\ndike\nthunderstorm\nama\nma\nkino\n"_qs, u"SET UTF-8\n"_qs);
    return dictionary;
}

// Joins each other spelling as label|word|pronunciation, separated by ";", to match the others
// column; an entry with no other spellings gives "".
QString spellingsOf(const FreeDictEntry &entry)
{
    QStringList spellings;
    for (const OtherSpelling &other : entry.otherSpellings)
        spellings.append(QStringList{other.label, other.word, other.pronunciation}.join(u'|'));
    return spellings.join(u';');
}

} // namespace

class TestSpellingVariants : public QObject
{
    Q_OBJECT

private slots:
    void takesTheOtherSpellingsOutOfTheHeadword_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("pronunciation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstPronunciation");
        QTest::addColumn<QString>("others"); // label|word|pronunciation;…

        // The pronunciation has one word per spelling, so each spelling takes its own.
        QTest::newRow("known spelling") << u"clon, clone"_qs << u"/klˈɒn klˈəʊn/"_qs << u"clon"_qs << u"/klˈɒn/"_qs
                                        << u"|clone|/klˈəʊn/"_qs;
        QTest::newRow("respelling the reference lacks")
            << u"wadi , wady"_qs << u"/wˈɒdi wˈeɪdi/"_qs << u"wadi"_qs << u"/wˈɒdi/"_qs << u"|wady|/wˈeɪdi/"_qs;
        QTest::newRow("respelling with another first letter")
            << u"engulf , ingulf"_qs << u"/ɛŋɡˈʌlf ɪŋɡˈʌlf/"_qs << u"engulf"_qs << u"/ɛŋɡˈʌlf/"_qs << u"|ingulf|/ɪŋɡˈʌlf/"_qs;
        QTest::newRow("British spelling under its label")
            << u"jail, (İng.) gaol"_qs << u"/dʒˈeɪl ˈɪŋ dʒˈeɪl/"_qs << u"jail"_qs << u"/dʒˈeɪl/"_qs
            << u"(İng.)|gaol|/dʒˈeɪl/"_qs;
        // The ending "ise" stands for realise, "(ing)" is written "(İng.)", and the sounds ˈɪŋ
        // ˈiːz of label and ending are dropped, leaving realise with no pronunciation.
        QTest::newRow("British ending under its label")
            << u"realize, (ing) ise"_qs << u"/ɹˈiəlaɪz ˈɪŋ ˈiːz/"_qs << u"realize"_qs << u"/ɹˈiəlaɪz/"_qs
            << u"(İng.)|realise|"_qs;
        // "- tre" marks an ending, so centimeter becomes centimetre.
        QTest::newRow("ending marked by a hyphen")
            << u"centimeter,- tre"_qs << u"/sˈɛntɪmˌiːtə tɹˈiː/"_qs << u"centimeter"_qs << u"/sˈɛntɪmˌiːtə/"_qs
            << u"|centimetre|"_qs;
        // poetic and ical share "ic", giving poetical.
        QTest::newRow("ending overlapping by two letters")
            << u"poetic, ical"_qs << u"/pəʊˈɛtɪk ˈaɪkəl/"_qs << u"poetic"_qs << u"/pəʊˈɛtɪk/"_qs << u"|poetical|"_qs;
        QTest::newRow("another name the reference knows")
            << u"thundershower, thunderstorm"_qs << u""_qs << u"thundershower"_qs << u""_qs << u"|thunderstorm|"_qs;
        // A repeated headword, its dotted abbreviation or a trailing comma gives no other
        // spelling.
        QTest::newRow("the same word again") << u"emf, emf"_qs << u"/ˈɛmf ˈɛmf/"_qs << u"emf"_qs << u"/ˈɛmf/"_qs << u""_qs;
        QTest::newRow("dotted abbreviation") << u"tnt, t.n.t."_qs << u""_qs << u"tnt"_qs << u""_qs << u""_qs;
        QTest::newRow("stray comma") << u"cognizable,"_qs << u"/kˈɒɡnɪzəbəl/"_qs << u"cognizable"_qs
                                     << u"/kˈɒɡnɪzəbəl/"_qs << u""_qs;
        // A single pronunciation word for two spellings stays whole on the first, and copeck gets
        // none.
        QTest::newRow("pronunciation that does not match the words stays whole")
            << u"kopeck, copeck"_qs << u"/kˈəʊpɛk/"_qs << u"kopeck"_qs << u"/kˈəʊpɛk/"_qs << u"|copeck|"_qs;

        // What names something else keeps the headword as the source wrote it.
        for (const QString &headword : {u"azov, sea of"_qs, u"am, ma"_qs, u"kino , kino gum"_qs, u"dietitian,cian"_qs})
            QTest::newRow(qPrintable(headword)) << headword << u""_qs << headword << u""_qs << u""_qs;
    }

    void takesTheOtherSpellingsOutOfTheHeadword()
    {
        QFETCH(QString, headword);
        QFETCH(QString, pronunciation);
        QFETCH(QString, first);
        QFETCH(QString, firstPronunciation);
        QFETCH(QString, others);
        const FreeDictEntry entry = SpellingVariants::apart({headword, pronunciation, {u"anlam"_qs}}, english());
        QCOMPARE(entry.headword, first);
        QCOMPARE(entry.pronunciation, firstPronunciation);
        QCOMPARE(spellingsOf(entry), others);
        QCOMPARE(entry.senses, QStringList{u"anlam"_qs});
    }

    void namesTheOtherSpellingsInTheMeaning()
    {
        const FreeDictEntry entry =
            SpellingVariants::apart({u"harbor, (ing.) harbour"_qs, u"/hˈɑːbəɹ ˈɪŋ hˈɑːbə/"_qs, {u"liman"_qs, u"sığınak"_qs}}, english());
        // meaning() writes the first pronunciation, numbers the senses and names the other
        // spellings after "Ayrıca:", with "(ing.)" written "(İng.)".
        QCOMPARE(entry.meaning(), u"/hˈɑːbəɹ/\n1. liman\n2. sığınak\nAyrıca: (İng.) harbour"_qs);
    }

    void givesEachOtherSpellingWithoutAnEntryOneThatPointsBack()
    {
        // The constructor takes the headwords that have entries of their own.
        SpellingVariants variants({u"dike"_qs, u"dyke"_qs, u"wadi"_qs});
        const FreeDictEntry wadi = SpellingVariants::apart({u"wadi , wady"_qs, u"/wˈɒdi wˈeɪdi/"_qs, {u"vadi"_qs}}, english());
        const FreeDictEntry runOn{u"wadiful"_qs, QString(), {u"vadili"_qs}};
        // wady gets a row with its own pronunciation, wadi's senses, the following wadiful as a
        // run-on line and a "(bak.)" pointer back to wadi.
        QCOMPARE(variants.rows({wadi, runOn}),
                 (std::vector<DictionaryRow>{{u"wady"_qs, u"/wˈeɪdi/\nvadi\n• wadiful: vadili\n(bak.) wadi"_qs}}));
        // The same object remembers wady and writes no second row.
        QCOMPARE(variants.rows({wadi}), std::vector<DictionaryRow>{}); // once only

        const FreeDictEntry dike = SpellingVariants::apart({u"dike, dyke"_qs, QString(), {u"set"_qs}}, english());
        QCOMPARE(dike.otherSpellings.size(), size_t(1));
        QCOMPARE(variants.rows({dike}), std::vector<DictionaryRow>{}); // "dyke" has an entry of its own
    }
};

QTEST_GUILESS_MAIN(TestSpellingVariants)
#include "tst_spellingvariants.moc"
