#include "ConverterRepair.h"
#include "FreeDictEntry.h"

#include <memory>
#include <QTest>

namespace {

struct Case
{
    const char *name;
    QString article;
    QString headword; // after repair
    QString meaning;
};

// Damaged articles as the English–Turkish source has them.
const std::vector<Case> &cases()
{
    static const std::vector<Case> table{
        {"label glued into a Turkish word", u"iris /ˈaɪɹɪs/\n1. gözbebeği etrafındaki renkli (kıs.)ım\n"_qs,
         u"iris"_qs, u"/ˈaɪɹɪs/\ngözbebeği etrafındaki renkli kısım"_qs},
        {"label glued to the next word", u"asst /ˈast/\n1. (kıs.)assistant.\n"_qs, u"asst"_qs,
         u"/ˈast/\n(kıs.) assistant."_qs},
        {"Turkish ending on a known stem", u"accrescent /akɹˈɛsənt/\n1. büyüyen, (çoğ.)alan.\n"_qs,
         u"accrescent"_qs, u"/akɹˈɛsənt/\nbüyüyen, çoğalan."_qs},
        {"plural form inside the label", u"labellum /ləbˈɛləm/\n1. (çoğ.)bella) (bot.) dudak\n"_qs, u"labellum"_qs,
         u"/ləbˈɛləm/\n(çoğ.) bella) (bot.) dudak"_qs},
        {"word before a closing parenthesis", u"sigarette /sˌɪɡəɹˈɛt/\n1. paket (sig.)ara)\n"_qs, u"sigarette"_qs,
         u"/sˌɪɡəɹˈɛt/\npaket sigara)"_qs},
        {"label inside an English word", u"di(sin.)fect /dˌɪ sˈɪn fˈɛkt/\n1. dezenfekte etmek\n"_qs, u"disinfect"_qs,
         u"/dˌɪ sˈɪn fˈɛkt/\ndezenfekte etmek"_qs},
        {"possessive s", u"aaron(s.) rod /ˈeəɹən ˈɛs ɹˈɒd/\n1. sığırkuyruğu, (bot.) Verbascum.\n"_qs,
         u"aaron's rod"_qs, u"/ˈeəɹən ˈɛs ɹˈɒd/\nsığırkuyruğu, (bot.) Verbascum."_qs},
        {"abbreviation taken for a label", u"(anat.) /ˈanat/\n1. (kıs.) anatomy.\n"_qs, u"anat."_qs,
         u"/ˈanat/\n(kıs.) anatomy."_qs},
        {"word taken for a label", u"(ask.) /ˈask/\n1. sormak\n2. istemek\n"_qs, u"ask"_qs,
         u"/ˈask/\n1. sormak\n2. istemek"_qs},
        {"letters of an abbreviation", u"(s.)(s.)w. /ˈɛs ˈɛs dˈʌbəljˌuː/\n1. (kıs.) southsouthwest.\n"_qs, u"s.s.w."_qs,
         u"/ˈɛs ˈɛs dˈʌbəljˌuː/\n(kıs.) southsouthwest."_qs},
        {"pronoun before an apostrophe", u"(i.)'d /ˈaɪ dˈiː/\n1. (kıs.) (I.) would, (I.) had.\n"_qs, u"i'd"_qs,
         u"/ˈaɪ dˈiː/\n(kıs.) I would, I had."_qs},
        {"exclamation mark", u"ah /ˈɑː/\n1. (ünlem) vah\n2. Hayret (I.)\n"_qs, u"ah"_qs,
         u"/ˈɑː/\n1. (ünlem) vah\n2. Hayret!"_qs},
        {"Windows letters, real label kept", u"jail, (ýng.) gaol /dʒˈeɪl ˈɪŋ dʒˈeɪl/\n1. hapishane, cezaevi\n"_qs,
         u"jail, (İng.) gaol"_qs, u"/dʒˈeɪl ˈɪŋ dʒˈeɪl/\nhapishane, cezaevi"_qs},
        {"sound ð of the pronunciation kept", u"brother /bɹˈʌðə/\n1. kardeþ, birader\n"_qs, u"brother"_qs,
         u"/bɹˈʌðə/\nkardeş, birader"_qs},
        {"homograph number read aloud", u"ear(1) /ˈiə wˈɒn/\n1. kulak\n2. işitme\n"_qs, u"ear"_qs,
         u"/ˈiə/\n1. kulak\n2. işitme"_qs},
        {"homograph number after a blank", u"easy (1) /ˈiːzi wˈɒn/\n1. kolay\n"_qs, u"easy"_qs, u"/ˈiːzi/\nkolay"_qs},
        {"possessive without its s", u"accede /ɐksˈiːd/\n1. razı olmak. accede to one' wishes isteklerine razı olmak\n"_qs,
         u"accede"_qs, u"/ɐksˈiːd/\nrazı olmak. accede to one's wishes isteklerine razı olmak"_qs},
        {"possessive of a name without its s", u"lord /lˈɔːd/\n1. efendi. the Lord' Prayer İsa'nın duası\n"_qs,
         u"lord"_qs, u"/lˈɔːd/\nefendi. the Lord's Prayer İsa'nın duası"_qs},
        {"apostrophe before Turkish kept", u"doh /dˈəʊ/\n1. do' notası, Berlin' ayıran\n"_qs, u"doh"_qs,
         u"/dˈəʊ/\ndo' notası, Berlin' ayıran"_qs},
        {"optional ending without its brackets", u"hecticical /hɛktˈɪsɪkəl/\n1. heyecanlı, telaşlı\n"_qs,
         u"hectic, -ical"_qs, u"/hɛktˈɪsɪkəl/\nheyecanlı, telaşlı"_qs},
        {"hyphen U+2010", u"lampshade /lˈampʃeɪd/\n1. lamp‐shade, abajur\n"_qs, u"lampshade"_qs,
         u"/lˈampʃeɪd/\nlamp-shade, abajur"_qs},
    };
    return table;
}

// Undamaged text the repair learns its words from.
const QStringList supportArticles{
    u"part /pˈɑːt/\n1. parça, kısım\n"_qs,
    u"cigarette /sˌɪɡəɹˈɛt/\n1. (sig.) sigara\n"_qs,
    u"increase /ɪŋkɹˈiːs/\n1. artmak, çoğalmak\n"_qs,
    u"ischium /ˈɪskiəm/\n1. (çoğ.) ischia (anat.) verek\n"_qs,
    u"assistant /ɐsˈɪstənt/\n1. yardımcı\n"_qs,
    u"sin /sˈɪn/\n1. (sin.) günah\n"_qs,
    u"one /wˈʌn/\n1. bir\n"_qs,
    u"wish /wˈɪʃ/\n1. dilek\n"_qs,
    u"do /dˈuː/\n1. yapmak\n"_qs,
    u"prayer /pɹˈeə/\n1. dua\n"_qs,
};

} // namespace

class TestConverterRepair : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConverterRepair> m_repair;
    std::vector<FreeDictEntry> m_repaired;

private slots:
    void initTestCase()
    {
        std::vector<FreeDictEntry> entries;
        QStringList indexHeadwords;
        QStringList articles = supportArticles;
        for (const Case &c : cases())
            articles.append(c.article);
        for (const QString &article : std::as_const(articles)) {
            entries.push_back(FreeDictEntry::parse(article));
            // The index lists the headword stripped of the converter's labels.
            QString stripped = entries.back().headword;
            stripped.remove(QRegularExpression(QStringLiteral("[^\\p{L} ]")));
            indexHeadwords.append(stripped.toLower());
        }
        m_repair = std::make_unique<ConverterRepair>(entries, indexHeadwords);
        for (FreeDictEntry &entry : entries)
            m_repaired.push_back(m_repair->repair(entry));
    }

    void repairsTheConvertersDamage_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i + supportArticles.size());
    }
    void repairsTheConvertersDamage()
    {
        QFETCH(int, index);
        const Case &expected = cases()[size_t(index) - supportArticles.size()];
        const FreeDictEntry &entry = m_repaired[size_t(index)];
        QCOMPARE(entry.headword, expected.headword);
        QCOMPARE(entry.meaning(), expected.meaning);
    }

    void leavesUndamagedArticlesAlone()
    {
        for (qsizetype i = 0; i < supportArticles.size(); ++i)
            QCOMPARE(m_repaired[size_t(i)].meaning(), FreeDictEntry::parse(supportArticles[i]).meaning());
    }

    void countsTheEntriesEachRepairTouched()
    {
        const ConverterRepair::Counts &counts = m_repair->counts();
        QCOMPARE(counts.letters, 3);        // jail, brother, lampshade
        QCOMPARE(counts.gluedLabels, 5);    // iris, asst, accrescent, labellum, sigarette
        QCOMPARE(counts.headwordLabels, 9); // disinfect, aaron's rod, anat., ask, s.s.w., i'd, ear, easy, hectic
        QCOMPARE(counts.exclamations, 2);   // i'd, ah
        QCOMPARE(counts.possessives, 2);    // accede, lord
    }

    void learnsTheLabelsFromTheData()
    {
        for (const char *label : {"kıs", "bot", "çoğ", "anat", "İng", "sin"})
            QVERIFY2(m_repair->labels().contains(QString::fromUtf8(label)), label);
        QVERIFY(!m_repair->labels().contains(u"I"_qs));
    }
};

QTEST_GUILESS_MAIN(TestConverterRepair)
#include "tst_converterrepair.moc"
