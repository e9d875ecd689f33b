/*
 * Checks MoCatalogue, which reads a gettext .mo file into messages with context, original,
 * translation and a plural flag. It also checks TermMiner, which keeps short interface terms from
 * such messages and builds rows from English headword to Turkish renderings, with language names
 * in a separate list. Small English and Turkish dictionaries tell the miner which capitalised
 * words are names or Turkish words. Catalogue bytes come from a fixture writer in a temporary
 * directory.
 */
#include "Fixtures.h"
#include "MoCatalogue.h"
#include "TermMiner.h"
#include "base/RuntimeError.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const SpellingDictionary &english()
{
    // Fourier and Chinese are known capitalised English words, and both keep their capital in the
    // headword.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(u"0\nFourier\nChinese\n"_qs, u"SET UTF-8\n"_qs);
    return dictionary;
}

const SpellingDictionary &turkish()
{
    // eğim lets SLOPE's rendering EĞİM count as a Turkish word.
    static const SpellingDictionary dictionary = SpellingDictionary::fromText(u"0\neğim\nÇince\n"_qs, u"LANG tr_TR\n"_qs);
    return dictionary;
}

// Returns the meaning of the first row with exactly this headword, or an empty string when no row
// has it.
QString meaningOf(const std::vector<DictionaryRow> &rows, const QString &headword)
{
    for (const DictionaryRow &row : rows)
        if (row.headword == headword)
            return row.meaning;
    return {};
}

} // namespace

class TestTermMiner : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void readsACatalogue()
    {
        const QString path = m_dir.filePath(u"tiny.mo"_qs);
        // The empty original holds the header; "\x04" joins a context to its original and "\0"
        // joins singular to plural, so those strings are given explicit lengths that keep the NUL.
        Fixtures::writeFile(path, Fixtures::moCatalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                                         {"_Open", "_Aç"},
                                                         {"menu\x04" "File", "Dosya"},
                                                         {QByteArray("%d file\0%d files", 16), QByteArray("%d dosya\0", 9)}}));
        const auto messages = MoCatalogue::read(path);
        // Messages come back in the fixture's order, header included.
        QCOMPARE(messages.size(), size_t(4));
        QCOMPARE(messages[1].original, u"_Open"_qs);
        QCOMPARE(messages[1].translation, u"_Aç"_qs);
        QCOMPARE(messages[2].context, u"menu"_qs);
        QCOMPARE(messages[2].original, u"File"_qs);
        QVERIFY(messages[3].plural);
        QCOMPARE(messages[3].original, u"%d file"_qs);
        QCOMPARE(messages[3].translation, u"%d dosya"_qs);
    }

    void refusesWhatIsNoCatalogue_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = Fixtures::moCatalogue({{"Open", "Aç"}, {"Save", "Kaydet"}});
        QTest::newRow("wrong magic") << QByteArray("not a catalogue at all, really");
        // Ten bytes cut the header short; dropping the last eight bytes cuts into the string data.
        QTest::newRow("truncated header") << good.left(10);
        QTest::newRow("truncated strings") << good.left(good.size() - 8);
    }
    void refusesWhatIsNoCatalogue()
    {
        QFETCH(QByteArray, data);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, MoCatalogue::parse(data));
    }

    void cleansTerms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term"); // empty: rejected
        QTest::newRow("gtk accelerator") << u"_Open"_qs << u"Open"_qs;
        QTest::newRow("libreoffice accelerator") << u"~Insert Table"_qs << u"Insert Table"_qs;
        // The accelerator marks _, ~ and & go, as do a trailing colon or ellipsis.
        QTest::newRow("qt accelerator") << u"Save &As…"_qs << u"Save As"_qs;
        QTest::newRow("trailing colon") << u"File name:"_qs << u"File name"_qs;
        QTest::newRow("apostrophe") << u"Don't Save"_qs << u"Don't Save"_qs;
        QTest::newRow("printf placeholder") << u"Open %s"_qs << QString();
        QTest::newRow("positional placeholder") << u"Page {0}"_qs << QString();
        QTest::newRow("digit") << u"Level 2"_qs << QString();
        QTest::newRow("markup") << u"<b>Bold</b>"_qs << QString();
        // "&amp;" is an entity, not an accelerator, and the text is rejected.
        QTest::newRow("entity") << u"Drag &amp; Drop"_qs << QString();
        QTest::newRow("four words") << u"Save the current file"_qs << QString();
        QTest::newRow("sentence") << u"File not found."_qs << QString();
        QTest::newRow("option") << u"--help"_qs << QString();
    }
    void cleansTerms()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        // A rejected text gives nullopt, read here as an empty string.
        QCOMPARE(TermMiner::cleanTerm(text).value_or(QString()), term);
    }

    void listsTheMostFrequentRenderingFirst()
    {
        TermMiner miner(english(), turkish());
        miner.add(std::vector<MoMessage>{{{}, u"Folder"_qs, u"Klasör"_qs},
                                         {{}, u"_Folder"_qs, u"_Dizin"_qs},
                                         {{}, u"Insert Table"_qs, u"Tablo Ekle"_qs},
                                         {{}, u"GNU Privacy Guard"_qs, u"GNU Gizlilik Koruması"_qs},
                                         {{}, u"Internet"_qs, u"İnternet"_qs},
                                         {{}, u"Internet Options"_qs, u"Internet Seçenekleri"_qs},
                                         {{}, u"DISPLAY"_qs, u"EKRAN"_qs},
                                         {{}, u"Fourier Transform"_qs, u"Fourier Dönüşümü"_qs},
                                         {{}, u"Chinese Conversion"_qs, u"Çince Çeviri"_qs},
                                         {{}, u"Open %s"_qs, u"%s Aç"_qs},
                                         {{}, u"File"_qs, QString()},
                                         {{}, u"Item"_qs, u"Öğe"_qs, true}});
        // A second add builds on the first: Dizin now comes from three messages and Klasör from
        // one, so Dizin is listed first.
        miner.add(std::vector<MoMessage>{{{}, u"folder"_qs, u"Dizin"_qs}, {{}, u"Folder"_qs, u"Dizin"_qs}});

        const auto rows = miner.rows();
        // Originals that differ only in case or an accelerator join under the lower-case headword.
        QCOMPARE(meaningOf(rows, u"folder"_qs), u"dizin, klasör"_qs);
        QCOMPARE(meaningOf(rows, u"insert table"_qs), u"tablo ekle"_qs);
        // GNU is an acronym and keeps its capitals in both languages.
        QCOMPARE(meaningOf(rows, u"GNU privacy guard"_qs), u"GNU gizlilik koruması"_qs);
        // A word taken over from the English keeps its Latin letters.
        QCOMPARE(meaningOf(rows, u"internet options"_qs), u"internet seçenekleri"_qs);
        QCOMPARE(meaningOf(rows, u"internet"_qs), u"internet"_qs); // GlossaryFilter decides on it
        QCOMPARE(meaningOf(rows, u"display"_qs), u"ekran"_qs);     // capitals, not an acronym
        // English names keep their capital, also in the Turkish text.
        QCOMPARE(meaningOf(rows, u"Fourier transform"_qs), u"Fourier dönüşümü"_qs);
        QCOMPARE(meaningOf(rows, u"Chinese conversion"_qs), u"çince çeviri"_qs);
        // Placeholder, empty and plural messages give no term.
        QCOMPARE(rows.size(), size_t(8));
        // QString compares case-sensitively, so capitalised headwords such as "Chinese conversion"
        // sort before lower-case ones.
        QVERIFY(std::is_sorted(rows.begin(), rows.end(),
                               [](const DictionaryRow &a, const DictionaryRow &b) { return a.headword < b.headword; }));
    }

    void keepsListsOfNamesOutOfTheTerms()
    {
        TermMiner miner(english(), turkish());
        // Most contexts here mark lists of names; only the menu's Folder and the function SLOPE
        // are expected among the terms.
        miner.add(std::vector<MoMessage>{{u"Script"_qs, u"Lycian"_qs, u"Likya"_qs},
                                         {u"paper size"_qs, u"US Letter Plus"_qs, u"ABD Belgesi Artı"_qs},
                                         {u"RID_SVXSTR_COLOR_DARKTEAL"_qs, u"Dark Teal"_qs, u"Koyu Ten Rengi"_qs},
                                         {u"RID_SVXSTR_GRDT12"_qs, u"Radial Orange"_qs, u"Yuvarlak Yeşil"_qs},
                                         {u"RID_SVXSTR_LEND7"_qs, u"Arrow Large"_qs, u"Ok Geniş"_qs},
                                         {u"RID_GALLERYSTR_THEME_SCREENBEANS"_qs, u"Screen Beans"_qs, u"Ekran"_qs},
                                         {u"STR_TEMPLATE_NAME3"_qs, u"Beehive"_qs, u"Arı Kovanı"_qs},
                                         {u"RID_SUBSETMAP"_qs, u"Dingbats"_qs, u"Ufak Şeyler"_qs},
                                         {u"STR_FONT_FEATURE_ID_LNUM"_qs, u"Lining Figures"_qs, u"Astar Figürleri"_qs},
                                         {u"OpenType layout"_qs, u"Quarter Widths"_qs, u"Çeyrek Genişlikler"_qs},
                                         {u"RID_ATTRIBUTE_NAMES_MAP"_qs, u"Char Escapement"_qs, u"Karakter Eşapmanı"_qs},
                                         {u"STR_ARR_SVT_LANGUAGE_TABLE"_qs, u"Danish"_qs, u"Danca"_qs},
                                         {u"menu"_qs, u"Folder"_qs, u"Klasör"_qs},
                                         // A function's name is a term where Turkish has the word.
                                         {u"RID_STRLIST_FUNCTION_NAMES"_qs, u"VALUE"_qs, u"SAYIYAÇEVİR"_qs},
                                         {u"RID_STRLIST_FUNCTION_NAMES"_qs, u"SLOPE"_qs, u"EĞİM"_qs}});

        const auto rows = miner.rows();
        // VALUE is left out because its rendering is no word in the Turkish dictionary, while EĞİM
        // matches eğim.
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(meaningOf(rows, u"folder"_qs), u"klasör"_qs);
        QCOMPARE(meaningOf(rows, u"slope"_qs), u"EĞİM"_qs); // GlossaryFilter writes it in small letters
        // Language names go to their own rows and keep their capital: Danish gives Danca.
        const auto languages = miner.languageRows();
        QCOMPARE(languages.size(), size_t(1));
        QCOMPARE(languages.front().headword, u"Danish"_qs);
        QCOMPARE(languages.front().meaning, u"Danca"_qs);
    }
};

QTEST_GUILESS_MAIN(TestTermMiner)
#include "tst_termminer.moc"
