// Looked-up texts answered through a small dictionary file: the headword
// itself, an inflected form, another spelling, a beginning, and the texts
// that must find nothing rather than a wrong word. The dictionary holds the
// traps a careless lookup falls into (silah beside sil-, place beside
// replace, jobstears beside jobs).

#include "lookup/BritishSpelling.h"
#include "lookup/HeadwordEntries.h"
#include "lookup/WordResolver.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"
#include "store/DictionaryWriter.h"

#include <QTemporaryDir>
#include <QTest>

using Route = WordResolution::Route;
// Registers the resolution route as a metatype so it can sit in a QTest data column and be read
// back by QTEST.
Q_DECLARE_METATYPE(Route)

namespace {

// Dictionary numbers for the one file: the writer files each entry under one of them, and every
// lookup names which one to search.
constexpr int turkish = 0;
constexpr int english = 1;

// The Turkish traps: "kitaplar" is a headword of its own, "silah" sits beside "silmek", the
// phrases "okunması mümkün olmayan" and "yazdıran kimse" begin with inflected verbs, and
// "ilk"/"ılık" and "üç"/"ucuz" differ only in Turkish letters.
const char *const turkishHeadwords[] = {
    "kitap", "kitaplar", "kitaplık", "çekirdek", "kaynak", "çalıştırmak", "göndermek", "dosya", "İstanbul", "Unix",
    "okumak", "okunması mümkün olmayan", "silmek", "silah", "yazdırmak", "yazdıran kimse", "kâğıt", "ışık",
    "ilk", "ılık", "akıl", "uygulama", "uygulamak", "olan", "olmak", "üç", "ucuz",
};
// The English traps: "jobstears" begins with "jobs", "place", "reach" and "re-" tempt a split of
// "replace", "figure" and "configure" tempt one of "disfigured", and "honourable" begins with
// "honour" while "honor" is the headword meant.
const char *const englishHeadwords[] = {
    "book", "bookcase", "configure", "figure", "place", "run", "go", "child", "take", "job", "jobstears",
    "well-known", "selfcommand", "re-", "reach", "honor", "honourable", "center", "optimize",
};

} // namespace

// One dictionary file is written in initTestCase and opened once; every other slot reads it
// through m_database.
class TestWordResolver : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Stays null until initTestCase has run; the other slots rely on it already being open.
    std::unique_ptr<DictionaryDatabase> m_database;

    // A fresh resolver is made for each lookup. Its third argument is the text with an asterisk
    // added, so "kitaplı" also goes in as "kitaplı*", the same wildcard form that searchHeadwords
    // is given with "boo*".
    WordResolution resolved(int dictionary, const QString &text)
    {
        return WordResolver(*m_database).resolve(dictionary, text, text + u'*');
    }

private slots:
    void initTestCase()
    {
        // The file lives in the temporary folder and is removed with it when the fixture is
        // destroyed.
        const QString path = m_folder.filePath(u"Mirsel.vtb"_qs);
        const QString password = QLatin1String(DatabaseFormat::defaultPassword);
        {
            // The inner block ends the writer's life before the file is opened again at the
            // bottom.
            DictionaryWriter writer(path, password);
            // Each meaning is the headword plus a fixed tag. The English loop therefore supplies
            // "book (İng.)", the middle entry of the three that bringsEveryEntryOfTheHeadword
            // expects.
            for (const char *word : turkishHeadwords)
                writer.addEntry(turkish, QString::fromUtf8(word), QString::fromUtf8(word) + u" anlamı"_qs);
            for (const char *word : englishHeadwords)
                writer.addEntry(english, QString::fromUtf8(word), QString::fromUtf8(word) + u" (İng.)"_qs);
            // A homograph: the verb first in the file, the fuller noun second.
            writer.addEntry(english, u"book"_qs, u"/bʊk/\n1. deftere geçirmek"_qs);
            // With the loop's entry this makes three entries for "book", written plain, then
            // pronunciation, then abbreviation.
            writer.addEntry(english, u"book"_qs, u"(kıs.) Bookkeeping."_qs);
            // Irregular forms are stored as pairs of form and headword; the "irregular" rows below
            // reach "go", "child" and "take" only through these.
            writer.addEnglishIrregularForm(u"went"_qs, u"go"_qs);
            writer.addEnglishIrregularForm(u"children"_qs, u"child"_qs);
            writer.addEnglishIrregularForm(u"taken"_qs, u"take"_qs);
            writer.finish();
        }
        // Opened with the same path and password the writer used.
        m_database = DictionaryDatabase::open(path, password);
    }

    void answersTheWordMeant_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("headword");

        // The row name is given apart from the text because one text can appear under both
        // dictionaries, as "honour" does.
        auto row = [](const char *name, int dictionary, const char *text, Route route, const char *headword) {
            QTest::newRow(name) << dictionary << QString::fromUtf8(text) << route << QString::fromUtf8(headword);
        };
        row("headword", turkish, "kitap", Route::Itself, "kitap");
        row("headword in capitals", turkish, "KİTAP", Route::Itself, "kitap");
        row("phrase headword", turkish, "yazdıran kimse", Route::Itself, "yazdıran kimse");
        row("case, possessive, plural", turkish, "kitaplarımızdan", Route::WordForm, "kitap");
        row("plural headword as itself", turkish, "kitaplar", Route::Itself, "kitaplar");
        row("a noun made from a verb", turkish, "uygulamalar", Route::WordForm, "uygulama");
        row("the verb's own form", turkish, "uyguladı", Route::WordForm, "uygulamak");
        row("a participle is the verb's", turkish, "olanların", Route::WordForm, "olmak");
        row("softened consonant", turkish, "kitabı", Route::WordForm, "kitap");
        row("softened k", turkish, "çekirdeğinde", Route::WordForm, "çekirdek");
        row("soft g", turkish, "kaynağı", Route::WordForm, "kaynak");
        row("passive aorist to infinitive", turkish, "çalıştırılır", Route::WordForm, "çalıştırmak");
        row("ability and verbal noun", turkish, "gönderebilmeyi", Route::WordForm, "göndermek");
        row("name with apostrophe", turkish, "İstanbul'da", Route::WordForm, "İstanbul");
        row("name with typographic apostrophe", turkish, "Unix’lerde", Route::WordForm, "Unix");
        row("imperative, not the longer silah", turkish, "Sil", Route::WordForm, "silmek");
        row("participle, not the phrase", turkish, "yazdıran", Route::WordForm, "yazdırmak");
        row("verbal noun, not the phrase", turkish, "okunması", Route::WordForm, "okumak");
        row("typed without Turkish letters", turkish, "kagit", Route::Spelling, "kâğıt");
        row("dotless i typed as i", turkish, "isik", Route::Spelling, "ışık");
        row("ASCII capital I for İ", turkish, "ILK", Route::Spelling, "ilk");
        row("two letters typed without Turkish letters", turkish, "uc", Route::Spelling, "üç");
        row("capital I is ı before it is İ", turkish, "ILIK", Route::Itself, "ılık");
        // With İ typed, the text is not loosened into ışık, so nothing is found.
        row("a Turkish letter typed: taken as typed", turkish, "İSİK", Route::None, "");
        row("beginning only", turkish, "kitaplı", Route::Beginning, "kitaplık");
        row("no form of any headword", turkish, "masalarımızdan", Route::None, "");
        // The dictionary has no "kitapçı", and "kitap" must not be reached through a derivational
        // ending.
        row("derived word left alone", turkish, "kitapçılarımızdan", Route::None, "");

        row("English headword", english, "book", Route::Itself, "book");
        row("plural", english, "books", Route::WordForm, "book");
        row("silent e", english, "configured", Route::WordForm, "configure");
        row("doubled consonant", english, "running", Route::WordForm, "run");
        row("irregular past", english, "went", Route::WordForm, "go");
        row("irregular plural", english, "children", Route::WordForm, "child");
        row("irregular participle", english, "taken", Route::WordForm, "take");
        // "jobs" must come out as a form of "job", not as the beginning of "jobstears".
        row("plural, not the longer jobstears", english, "jobs", Route::WordForm, "job");
        row("joined for hyphened", english, "wellknown", Route::Spelling, "well-known");
        row("hyphened for joined", english, "self-command", Route::Spelling, "selfcommand");
        row("two words for hyphened", english, "well known", Route::Spelling, "well-known");
        row("two letters for an affix", english, "re", Route::Spelling, "re-");
        // "honour" goes to "honor" by spelling, even though it also begins the headword
        // "honourable".
        row("British spelling, not the headword it begins", english, "honour", Route::Spelling, "honor");
        row("British spelling of a form", english, "optimised", Route::Spelling, "optimize");
        row("British spelling of a plural", english, "centres", Route::Spelling, "center");
        // British spellings are tried only in the English dictionary.
        row("British spelling in a Turkish dictionary", turkish, "honour", Route::None, "");
        row("English beginning", english, "bookc", Route::Beginning, "bookcase");
        // Neither "place" with "re-" nor any beginning may answer "replace".
        row("no prefix stripping: replace", english, "replace", Route::None, "");
        row("no prefix stripping: disfigured", english, "disfigured", Route::None, "");
        // A wildcard in the looked-up text resolves to nothing.
        row("a pattern is only listed", english, "b*k", Route::None, "");
    }

    void answersTheWordMeant()
    {
        QFETCH(int, dictionary);
        QFETCH(QString, text);
        const WordResolution resolution = resolved(dictionary, text);
        QTEST(resolution.route, "route");
        QTEST(resolution.entries.headword, "headword");
        // Entry numbers are empty exactly when the route is None; every route that finds something
        // also brings its entries.
        QCOMPARE(resolution.entries.numbers.empty(), resolution.route == Route::None);
    }

    void spellsTheWordTheAmericanWay_data()
    {
        QTest::addColumn<QString>("british");
        // An empty expected value means american() returns an empty string: either nothing in the
        // word reads as British, or the stem is too short.
        QTest::addColumn<QString>("american"); // empty: no British spelling shows
        const auto row = [](const char *british, const char *american) {
            QTest::newRow(british) << QString::fromLatin1(british) << QString::fromLatin1(american);
        };
        row("colour", "color");
        row("honourable", "honorable");
        row("neighbourhood", "neighborhood");
        row("optimise", "optimize");
        row("organisations", "organizations");
        row("analysed", "analyzed");
        row("centres", "centers");
        row("catalogue", "catalog");
        row("defence", "defense");
        row("programme", "program");
        row("likeable", "likable");
        row("anaemia", "anemia");
        row("oestrogen", "estrogen");
        row("manoeuvre", "maneuver");
        row("grey", "gray");
        row("tyres", "tires");
        // Too short a stem, or no British spelling at all.
        row("our", "");
        row("four", "");
        row("acre", "");
        // Ends like "centres" but is not a British spelling, so it must be left alone.
        row("lowres", "");
        row("toes", "");
        row("aerial", "");
        // An American spelling gives back empty, not itself.
        row("color", "");
        row("analysis", "");
    }
    void spellsTheWordTheAmericanWay()
    {
        QFETCH(QString, british);
        QFETCH(QString, american);
        QCOMPARE(BritishSpelling::american(british), american);
    }

    void saysHowTheWordWasReached()
    {
        // The description starts with a space, then the typed text, an arrow, the headword and the
        // route in words.
        QCOMPARE(resolved(turkish, u"kitaplarımızdan"_qs).description(u"kitaplarımızdan"_qs),
                 u" kitaplarımızdan → kitap (çekimli biçim)"_qs);
        QCOMPARE(resolved(turkish, u"kagit"_qs).description(u"kagit"_qs), u" kagit → kâğıt (yazılışı farklı)"_qs);
        // Both the headword itself and a mere beginning give an empty description.
        QVERIFY(resolved(turkish, u"kitap"_qs).description(u"kitap"_qs).isEmpty());
        QVERIFY(resolved(turkish, u"kitapl"_qs).description(u"kitapl"_qs).isEmpty());
    }

    // Every entry of "book" is found, and shown numbered with the fullest
    // first and the abbreviation last.
    void bringsEveryEntryOfTheHeadword()
    {
        const WordResolution resolution = resolved(english, u"books"_qs);
        QCOMPARE(resolution.entries.numbers.size(), 3);
        QCOMPARE(HeadwordEntryList::meaning(*m_database, english, resolution.entries),
                 u"I. /bʊk/\n1. deftere geçirmek\nII. book (İng.)\nIII. (kıs.) Bookkeeping."_qs);
        const HeadwordEntries single = resolved(english, u"jobs"_qs).entries;
        // A headword with one entry shows its meaning without a Roman numeral.
        QCOMPARE(HeadwordEntryList::meaning(*m_database, english, single), u"job (İng.)"_qs);
    }

    void ordersHomographsCommonFirst_data()
    {
        QTest::addColumn<QStringList>("meanings");
        QTest::addColumn<QList<size_t>>("order");
        // Entry 1 has two numbered senses and entry 0 has one, so the order is {1, 0}.
        QTest::newRow("fuller first") << QStringList{u"1. eğe"_qs, u"1. dosya\n2. sıra, dizi"_qs} << QList<size_t>{1, 0};
        QTest::newRow("ties keep the stored order") << QStringList{u"abc"_qs, u"xyz"_qs} << QList<size_t>{0, 1};
        // A meaning whose first sense carries "(kıs.)" goes last, even after a pronunciation line
        // and despite being longer.
        QTest::newRow("abbreviation last however long")
            << QStringList{u"/bi/\n1. (kıs.) Bachelor of Education, Bill of Exchange"_qs, u"1. olmak"_qs}
            << QList<size_t>{1, 0};
        // The "(önek)" label sends an entry last in the same way.
        QTest::newRow("affix last") << QStringList{u"1. (önek) -sız veya gayri edatı"_qs, u"1. içinde"_qs}
                                    << QList<size_t>{1, 0};
        // "(kıs.)" on the second sense does not count, so the stored order stands.
        QTest::newRow("a label further on is no abbreviation")
            << QStringList{u"1. kutu\n2. (kıs.) Kanada"_qs, u"1. x"_qs} << QList<size_t>{0, 1};
    }

    void ordersHomographsCommonFirst()
    {
        QFETCH(QStringList, meanings);
        // commonFirst returns indices into the given meanings, in display order.
        const std::vector<size_t> order = HeadwordEntryList::commonFirst({meanings.begin(), meanings.end()});
        QTEST(QList<size_t>(order.begin(), order.end()), "order");
    }

    void groupsEachHeadwordOnce()
    {
        // searchHeadwords gives one row per entry; group merges rows with the same headword,
        // keeping book's three entries under one group ahead of bookcase.
        const auto groups = HeadwordEntryList::group(m_database->searchHeadwords(english, u"boo*"_qs));
        QCOMPARE(groups.size(), size_t(2));
        QCOMPARE(groups[0].headword, u"book"_qs);
        QCOMPARE(groups[0].numbers.size(), 3);
        QCOMPARE(groups[1].headword, u"bookcase"_qs);
    }
};

QTEST_GUILESS_MAIN(TestWordResolver)
#include "tst_wordresolver.moc"
