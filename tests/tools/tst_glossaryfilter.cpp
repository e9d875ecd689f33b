/*
 * Checks GlossaryFilter, which sorts English–Turkish rows of interface texts into verdicts and
 * keeps the ones judged terms, rewritten into a glossary form. judge() gives one row's verdict and
 * may change its headword and meaning; terms() runs it over a list, counts each dropped verdict,
 * keeps ordinary words aside and appends words that several terms share. inTheSingular() and
 * dictionaryForm() give singular and infinitive forms. Two small spelling dictionaries, parsed
 * once, supply the English and Turkish words and suffix rules the filter consults.
 */
#include "Fixtures.h"
#include "GlossaryFilter.h"
#include "base/RuntimeError.h"

#include <QTemporaryDir>
#include <QTest>

// Registers the enum with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(GlossaryFilter::Verdict)

namespace {

const SpellingDictionary &english()
{
    // A Hunspell-style word list and affix rules: flags G, S and D add -ting, -s and -ed, so get,
    // update/S and reach/D also give getting, updates and reached. Static, so it is parsed once
    // for all tests.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"0\nrun\nup\narrow\nalways\nsun\nfor\nsimilar\ncommand\nfind\nonly\nin\ngreen\na\nget/G\nupdate/S\nfile/S\nsave\nkeyboard\nconfiguration\noptions\n"
        "set\nniceness\ntimeout\nwas\nreach/D\nserver\ninsert\nas\nedit\npivot\ntable\nicon\nbubble\nchart\nremove\n"
        "intermediate\ncannot\nprogram\nGNU\nnumber\nfast\nimport\nhard\ndisk\nvar\nsaving\nyear\nhashing\ndisabled\n"
        "reinstalled\nembedded\nobjects\nclicks\nthe\nbutton\nerror\nbuilding\ntree/S\ntype\ndiffer/S\ndocument/S\n"
        "folder\nshow\nadmin\ncommand/S\nenter\npassword\nnew\nindex\ntoo\nmany\nargument/S\nsoftware\nauthentication\n"
        "method\nsource\nname\nsurface/S\ndark\nred\ngreen\ninput\nshrank\nexport\ncertificate/S\nmissing\ninvalid\nvalue\nunknown\nhost\nempty\nnetwork\nnetworking\nread\nreading\nexit\nexiting\nlist\nlisting\ncount\ncounting\ntext\nanimation\nobject\npack\ncompression\nlevel\npower\nmode\ndegree/S\nof\nfreedom\n"_qs,
        u"SET UTF-8\nSFX G Y 1\nSFX G 0 ting .\nSFX S Y 1\nSFX S 0 s .\nSFX D Y 1\nSFX D 0 ed .\n"_qs);
    return dictionary;
}

const SpellingDictionary &turkish()
{
    // Numeric flags (FLAG num): flag 1 adds -lar, so ağ/1 also gives ağlar. The list holds stems
    // beside infinitives, including verbs such as yılmak, ağmak, okumamak and çıkışmak that share
    // a stem with nouns, which writesWordsAsDictionariesDo relies on.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(
        u"0\nprogram\nçalıştırmak\nkaydetmek\ndüzenlemek\neklemek\nsunucu\nsabit\ndisk\nsayı\nvar\nyıl\nyılmak\ngöstermek\n"
        "girmek\ndizin\ndizmek\nyazılım\nkimlik\nkoyu\nküçülmek\neder\nağ/1\nağmak\nokuma\nokumak\nokumamak\nçıkış\nçıkışmak\nçıkmak\nlistele\nlistelemek\nsaymak\nsayı\nmetin\ncanlandırmak\ncanlandırmamak\nbelge\ndosya\nnesne\n"_qs, u"LANG tr_TR\nFLAG num\nSFX 1 N 1\nSFX 1 0 lar .\n"_qs);
    return dictionary;
}

} // namespace

class TestGlossaryFilter : public QObject
{
    Q_OBJECT

private slots:
    void tellsTermsFromInterfaceTexts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<GlossaryFilter::Verdict>("verdict");
        QTest::addColumn<QString>("meaning"); // as kept
        using V = GlossaryFilter::Verdict;
        QTest::newRow("word") << u"server"_qs << u"sunucu"_qs << V::Term << u"sunucu"_qs;
        QTest::newRow("noun phrase") << u"bubble chart"_qs << u"kabarcık grafiği"_qs << V::Term << u"kabarcık grafiği"_qs;
        QTest::newRow("computing vocabulary") << u"hard disk"_qs << u"sabit disk"_qs << V::Term << u"sabit disk"_qs;
        // Being in the vocabulary does not make stdout a Term: its verdict is Code.
        QTest::newRow("computing vocabulary, code rendered") << u"stdout"_qs << u"stdÇ"_qs << V::Code << QString();
        QTest::newRow("single-word command") << u"save"_qs << u"kaydet"_qs << V::Term << u"kaydet"_qs;
        // An identical rendering can be a Term, as here, or Untranslated, as for GNU and VAR
        // below.
        QTest::newRow("Turkish word as in English") << u"program"_qs << u"program"_qs << V::Term << u"program"_qs;
        // Renderings are split at commas; the one spelled as the English headword is dropped,
        // leaving "sunucu".
        QTest::newRow("untranslated rendering dropped") << u"server"_qs << u"server, sunucu"_qs << V::Term << u"sunucu"_qs;
        // With an English singular the Turkish singular stays; with an English plural, as in the
        // next row, the Turkish plural stays.
        QTest::newRow("a plural beside its word") << u"document"_qs << u"belge, belgeler"_qs << V::Term << u"belge"_qs;
        QTest::newRow("a word beside its plural") << u"degrees"_qs << u"derece, dereceler"_qs << V::Term << u"dereceler"_qs;
        // The possessive "türü" gives way to the bare "tür".
        QTest::newRow("a possessive beside its word") << u"type"_qs << u"türü, tür"_qs << V::Term << u"tür"_qs;
        // Both stay: "say" is a verb stem and "sayı" another word, so neither is a form of the
        // other.
        QTest::newRow("a verb's stem and another word") << u"count"_qs << u"say, sayı"_qs << V::Term << u"say, sayı"_qs;
        // A rendering in capitals is dropped beside a lower-case one, whether or not it spells the
        // same word, as the next row shows.
        QTest::newRow("name in capitals dropped") << u"number"_qs << u"ADET, sayı"_qs << V::Term << u"sayı"_qs;
        QTest::newRow("word in capitals") << u"NUMBER"_qs << u"SAYI, sayı"_qs << V::Term << u"sayı"_qs;
        // "options" alone is a Term, as two rows below; at the end of a longer phrase it marks a
        // SettingsGroup.
        QTest::newRow("a group of settings") << u"debugging options"_qs << u"hata ayıklama seçenekleri"_qs
                                             << V::SettingsGroup << QString();
        QTest::newRow("settings alone") << u"options"_qs << u"seçenekler"_qs << V::Term << u"seçenekler"_qs;
        QTest::newRow("left untranslated") << u"GNU"_qs << u"GNU"_qs << V::Untranslated << QString();
        QTest::newRow("function name left untranslated") << u"VAR"_qs << u"VAR"_qs << V::Untranslated << QString();
        // Progress, failures and states are Messages, not terms, and are dropped.
        QTest::newRow("progress") << u"getting updates"_qs << u"güncellemeler alınıyor"_qs << V::Message << QString();
        QTest::newRow("failure") << u"cannot set niceness"_qs << u"öncelik ayarlanamıyor"_qs << V::Message << QString();
        QTest::newRow("state") << u"hashing disabled"_qs << u"sağlama iptal edildi"_qs << V::Message << QString();
        QTest::newRow("state in one word") << u"reinstalled"_qs << u"yeniden kuruldu"_qs << V::Message << QString();
        QTest::newRow("adjective in -ed") << u"embedded objects"_qs << u"gömülü nesneler"_qs << V::Term << u"gömülü nesneler"_qs;
        QTest::newRow("clause") << u"clicks the button"_qs << u"butonu tıklar"_qs << V::Fragment << QString();
        QTest::newRow("sentence") << u"timeout was reached"_qs << u"zaman aşımı gerçekleşti"_qs << V::Message << QString();
        QTest::newRow("command") << u"run similar command"_qs << u"benzer komutu çalıştır"_qs << V::Command << QString();
        QTest::newRow("command with et") << u"save keyboard configuration"_qs << u"klavye yapılandırmasını kaydet"_qs
                                         << V::Command << QString();
        QTest::newRow("command, pivot table") << u"edit pivot table"_qs << u"özet tabloyu düzenle"_qs << V::Command << QString();
        // The English lost a placeholder and ends mid-phrase, so the row is a Fragment.
        QTest::newRow("placeholder cut out") << u"find only in"_qs << u"sadece şundaki alan"_qs << V::Fragment << QString();
        QTest::newRow("ends in a function word") << u"insert as"_qs << u"şu olarak ekle"_qs << V::Fragment << QString();
        QTest::newRow("single letter") << u"green a"_qs << u"yeşil a"_qs << V::Fragment << QString();
        // A lone word of grammar is an OrdinaryWord even when, like "sun" and "for" below, the
        // vocabulary lists it; inside a phrase such as "up arrow" it does not stop a Term.
        QTest::newRow("a word of grammar alone") << u"always"_qs << u"her zaman"_qs << V::OrdinaryWord << QString();
        QTest::newRow("a weekday's abbreviation") << u"Sun"_qs << u"Paz"_qs << V::OrdinaryWord << QString();
        QTest::newRow("a function word FOLDOC lists") << u"for"_qs << u"geçerlilik"_qs << V::OrdinaryWord << QString();
        QTest::newRow("a word of grammar in a term") << u"up arrow"_qs << u"yukarı ok"_qs << V::Term << u"yukarı ok"_qs;
        // A word mixing cases, or one neither dictionary knows such as MERGERR, gives Code;
        // "fflush failed" still reads as a Message.
        QTest::newRow("mixed case") << u"NnCcEeOoQq"_qs << u"NnCcEeOoQq karakterleri"_qs << V::Code << QString();
        QTest::newRow("code name") << u"fflush failed"_qs << u"fflush başarısız"_qs << V::Message << QString();
        QTest::newRow("unknown word") << u"MERGERR table"_qs << u"MERGERR tablosu"_qs << V::Code << QString();
        QTest::newRow("while doing") << u"error building trees"_qs << u"ağaçlar yapılırken hata"_qs << V::Message << QString();
        QTest::newRow("plural and what is said of it") << u"file type differs"_qs << u"dosya türleri farklı"_qs
                                                        << V::Message << QString();
        QTest::newRow("a subject and its state") << u"missing command"_qs << u"komut eksik"_qs << V::Message << QString();
        QTest::newRow("an error before its noun") << u"invalid value"_qs << u"geçersiz değer"_qs << V::Message << QString();
        QTest::newRow("an error in a word of its own") << u"unknown host"_qs << u"bilinmeyen makine"_qs << V::Message
                                                       << QString();
        // A state word before a noun can give a Term, while "invalid value" and "missing command"
        // above are Messages.
        QTest::newRow("a state before its noun") << u"empty set"_qs << u"boş küme"_qs << V::Term << u"boş küme"_qs;
        QTest::newRow("plural before its head") << u"documents folder"_qs << u"belgeler klasörü"_qs << V::Term
                                                 << u"belgeler klasörü"_qs;
        QTest::newRow("verb in the aorist") << u"show admin commands"_qs << u"yönetici komutlarını gösterir"_qs
                                             << V::Message << QString();
        QTest::newRow("verb in the past") << u"input file shrank"_qs << u"girdi dosyası küçüldü"_qs << V::Message << QString();
        QTest::newRow("compound verb in the aorist") << u"export certificates"_qs << u"sertifikaları ihraç eder"_qs
                                                      << V::Message << QString();
        // An imperative gives a Command; "yeni dizin", shaped like one, stays a Term.
        QTest::newRow("verb in the imperative") << u"enter password"_qs << u"parolayı girin"_qs << V::Command << QString();
        QTest::newRow("a noun made of a verb last") << u"text animation"_qs << u"metin canlandırma"_qs << V::Term
                                                    << u"metin canlandırma"_qs;
        QTest::newRow("noun shaped as an imperative") << u"new index"_qs << u"yeni dizin"_qs << V::Term << u"yeni dizin"_qs;
        // A three-word noun phrase is a LongPhrase; the next two are Terms because the filter's
        // first and second sets hold them.
        QTest::newRow("long phrase") << u"pack compression level"_qs << u"paket sıkıştırma düzeyi"_qs << V::LongPhrase
                                     << QString();
        QTest::newRow("long phrase, computing vocabulary") << u"power save mode"_qs << u"enerji tasarruf kipi"_qs << V::Term
                                                           << u"enerji tasarruf kipi"_qs;
        QTest::newRow("long phrase, English dictionary") << u"degrees of freedom"_qs << u"serbestlik derecesi"_qs << V::Term
                                                         << u"serbestlik derecesi"_qs;
        QTest::newRow("too many") << u"too many arguments"_qs << u"çok fazla argüman"_qs << V::Message << QString();
    }
    void tellsTermsFromInterfaceTexts()
    {
        QFETCH(QString, english);
        QFETCH(QString, turkish);
        QFETCH(GlossaryFilter::Verdict, verdict);
        QFETCH(QString, meaning);
        // First set: the computing vocabulary the row names call FOLDOC's; second: phrases of the
        // English dictionary; third, empty here, is filled in writesWordsAsDictionariesDo. The two
        // spelling dictionaries come last.
        GlossaryFilter filter({u"hard disk"_qs, u"server"_qs, u"sun"_qs, u"for"_qs, u"power save mode"_qs, u"stdout"_qs}, {u"degrees of freedom"_qs},
                              {}, ::english(), ::turkish());
        DictionaryRow row{english, turkish};
        // judge() may rewrite the row, so meaning is compared after the call and only for Terms.
        QCOMPARE(filter.judge(row), verdict);
        if (verdict == GlossaryFilter::Verdict::Term)
            QCOMPARE(row.meaning, meaning);
    }

    void writesWordsAsDictionariesDo()
    {
        // The third set lists save, read and exit; the checks below show it does not turn the
        // nouns "okuma" and "çıkış" into verbs.
        GlossaryFilter filter({}, {}, {u"save"_qs, u"read"_qs, u"exit"_qs}, english(), turkish());
        DictionaryRow shouted{u"NUMBER"_qs, u"sayı"_qs};
        QCOMPARE(filter.judge(shouted), GlossaryFilter::Verdict::Term);
        // A headword in capitals is lowered when the dictionary knows it in lower case; GNU,
        // listed in capitals, keeps its capitals.
        QCOMPARE(shouted.headword, u"number"_qs);
        DictionaryRow acronym{u"GNU"_qs, u"GNU projesi"_qs};
        filter.judge(acronym);
        QCOMPARE(acronym.headword, u"GNU"_qs);
        // "kaydet" becomes "kaydetmek" because the Turkish dictionary holds that infinitive;
        // "sunucu" has none and stays.
        QCOMPARE(filter.dictionaryForm(u"save"_qs, u"kaydet"_qs), u"kaydetmek"_qs);
        QCOMPARE(filter.dictionaryForm(u"year"_qs, u"yıl"_qs), u"yıl"_qs); // "yılmak" is another verb
        QCOMPARE(filter.dictionaryForm(u"server"_qs, u"sunucu"_qs), u"sunucu"_qs);
        // A two-word rendering is left as it is.
        QCOMPARE(filter.dictionaryForm(u"save as"_qs, u"farklı kaydet"_qs), u"farklı kaydet"_qs);
        // Nouns stay, though "ağmak", "okumamak" and "çıkışmak" are verbs too.
        QCOMPARE(filter.dictionaryForm(u"network"_qs, u"ağ"_qs), u"ağ"_qs); // not met as a verb more often
        QCOMPARE(filter.dictionaryForm(u"read"_qs, u"okuma"_qs), u"okuma"_qs);
        QCOMPARE(filter.dictionaryForm(u"exit"_qs, u"çıkış"_qs), u"çıkış"_qs);
        // A stem that is no noun is the command, however readers meet the English word.
        QCOMPARE(filter.dictionaryForm(u"list"_qs, u"listele"_qs), u"listelemek"_qs);
        // The glossary lists the verb as Türkçe–İngilizce reads it backwards.
        const auto terms = filter.terms({{u"save"_qs, u"kaydet, kaydetmek"_qs}});
        QCOMPARE(terms.size(), size_t(1));
        // The stem and its infinitive merge into one rendering, the infinitive.
        QCOMPARE(terms.front().meaning, u"kaydetmek"_qs);
    }

    void readsPluralTermsInTheSingular_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("englishSingular");
        QTest::addColumn<QString>("turkishSingular");
        // The singular is taken only when both sides are plural phrases and every Turkish
        // rendering has a singular in the dictionary; the other rows come back unchanged.
        QTest::newRow("plural both sides") << u"embedded documents"_qs << u"gömülü belgeler, gömülü dosyalar"_qs
                                           << u"embedded document"_qs << u"gömülü belge, gömülü dosya"_qs;
        QTest::newRow("a word") << u"documents"_qs << u"belgeler"_qs << u"documents"_qs << u"belgeler"_qs;
        QTest::newRow("a Turkish phrase in the singular") << u"embedded documents"_qs << u"gömülü belgeler, gömülü evrak"_qs
                                                          << u"embedded documents"_qs << u"gömülü belgeler, gömülü evrak"_qs;
        // "içindeki" is no word of the reference.
        QTest::newRow("a plural that is a word") << u"embedded objects"_qs << u"gömülü içindekiler"_qs
                                                 << u"embedded objects"_qs << u"gömülü içindekiler"_qs;
        QTest::newRow("English in the singular") << u"embedded document"_qs << u"gömülü belgeler"_qs
                                                 << u"embedded document"_qs << u"gömülü belgeler"_qs;
    }
    void readsPluralTermsInTheSingular()
    {
        QFETCH(QString, english);
        QFETCH(QString, turkish);
        QFETCH(QString, englishSingular);
        QFETCH(QString, turkishSingular);
        GlossaryFilter filter({}, {}, {}, ::english(), ::turkish());
        QCOMPARE(filter.inTheSingular({english, turkish}), (DictionaryRow{englishSingular, turkishSingular}));
    }

    void countsWhatItDrops()
    {
        GlossaryFilter filter({}, {}, {}, english(), turkish());
        // terms() returns only the Term rows, counts dropped rows by verdict, and keeps
        // OrdinaryWord rows in a list of their own.
        const auto kept = filter.terms({{u"server"_qs, u"sunucu"_qs},
                                        {u"getting updates"_qs, u"güncellemeler alınıyor"_qs},
                                        {u"insert as"_qs, u"şu olarak ekle"_qs},
                                        {u"always"_qs, u"her zaman"_qs}});
        QCOMPARE(kept, (std::vector<DictionaryRow>{{u"server"_qs, u"sunucu"_qs}}));
        // One Message ("getting updates") and one Fragment ("insert as") were dropped.
        QCOMPARE(filter.dropped(GlossaryFilter::Verdict::Message), 1);
        QCOMPARE(filter.dropped(GlossaryFilter::Verdict::Fragment), 1);
        // Left out of the glossary, kept to be read backwards.
        QCOMPARE(filter.ordinaryWords(), (std::vector<DictionaryRow>{{u"always"_qs, u"her zaman"_qs}}));
    }

    void addsTheWordsTheTermsShare()
    {
        GlossaryFilter filter({}, {}, {}, english(), turkish());
        // The long phrase leaves the glossary but still tells what "software" is.
        const auto kept = filter.terms({{u"software source name"_qs, u"yazılım kaynağı ismi"_qs},
                                        {u"software surfaces"_qs, u"yazılım yüzeyleri"_qs},
                                        {u"software documents"_qs, u"yazılım belgeleri"_qs}});
        // The kept terms come first, in input order, then the added shared word, which
        // sharedWordsAdded() counts.
        QCOMPARE(kept, (std::vector<DictionaryRow>{{u"software surfaces"_qs, u"yazılım yüzeyleri"_qs},
                                                   {u"software documents"_qs, u"yazılım belgeleri"_qs},
                                                   {u"software"_qs, u"yazılım"_qs}}));
        QCOMPARE(filter.dropped(GlossaryFilter::Verdict::LongPhrase), 1);
        QCOMPARE(filter.sharedWordsAdded(), 1);
    }

    void findsWordsTheTermsShare()
    {
        GlossaryFilter filter({}, {}, {}, english(), turkish());
        // Only "software" is found: its three rows, a long phrase among them, all render it as
        // "yazılım", even across two renderings. The other groups fail for the reasons their
        // comments give.
        const auto shared = filter.sharedFirstWords({
            {u"software source name"_qs, u"yazılım kaynağı ismi"_qs},
            {u"software surfaces"_qs, u"yazılım yüzeyleri"_qs},
            {u"software types"_qs, u"yazılım türleri, yazılım çeşitleri"_qs},
            // Not word for word: "kimlik" alone is "identity".
            {u"authentication method"_qs, u"kimlik doğrulama yöntemi"_qs},
            {u"authentication source"_qs, u"kimlik doğrulama kaynağı"_qs},
            {u"authentication name"_qs, u"kimlik doğrulama adı"_qs},
            // Translated two ways.
            {u"dark red"_qs, u"koyu kırmızı"_qs},
            {u"dark green"_qs, u"koyu yeşil"_qs},
            {u"dark surfaces"_qs, u"karanlık yüzeyler"_qs},
            // Already a term of its own; and only two terms.
            {u"new"_qs, u"yeni"_qs}, {u"new index"_qs, u"yeni dizin"_qs}, {u"new folder"_qs, u"yeni klasör"_qs},
            {u"new name"_qs, u"yeni ad"_qs}, {u"index type"_qs, u"dizin türü"_qs}, {u"index name"_qs, u"dizin adı"_qs},
        });
        QCOMPARE(shared, (std::vector<DictionaryRow>{{u"software"_qs, u"yazılım"_qs}}));
    }

    void readsTheVocabularyFromADictdIndex()
    {
        QTemporaryDir dir;
        Fixtures::writeDictd(dir.path(), u"foldoc"_qs, {{u"hard disk"_qs, u"Hard disk\n"_qs}, {u"server"_qs, u"Server\n"_qs}});
        // The first column of each index line becomes one set entry; a missing index raises
        // RuntimeError.
        QCOMPARE(GlossaryFilter::dictdHeadwords(dir.filePath(u"foldoc.index"_qs)), (QSet<QString>{u"hard disk"_qs, u"server"_qs}));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, GlossaryFilter::dictdHeadwords(dir.filePath(u"missing.index"_qs)));
    }
};

QTEST_GUILESS_MAIN(TestGlossaryFilter)
#include "tst_glossaryfilter.moc"
