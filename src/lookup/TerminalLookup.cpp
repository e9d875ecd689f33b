/*
 * Turns a command line into an Answer holding an exit code and the text for standard output and
 * standard error. Options are parsed and the dictionary resolved first, so any usage error returns
 * before a database is touched; the text is then cleaned and normalised as a paste would be, and
 * too short a text also returns early. Only then does databaseAt supply the database, letting the
 * same function run against an already open dictionary or a freshly opened one. A RuntimeError
 * from opening or searching becomes DatabaseError; any other exception leaves this function.
 */
#include "TerminalLookup.h"

#include "SearchText.h"
#include "WordResolver.h"
#include "base/LookupTexts.h"
#include "base/RuntimeError.h"
#include "store/DictionaryCatalogue.h"
#include "store/DictionaryDatabase.h"

#include <QCommandLineParser>

namespace TerminalLookup {

namespace {

const char *const usage =
    "Kullanım: mirsel-ara [-s SÖZLÜK] [-t] [-l] [--veritabani DOSYA] METİN\n"
    "  -s SÖZLÜK            sözlük numarası (0-6) ya da anahtarı; varsayılan 0\n"
    "                       0 TurkceIngilizce, 1 IngilizceTurkce, 2 TeknikTerimler,\n"
    "                       3 BilisimTerimleri, 4 BilgisayarTerimleri,\n"
    "                       5 ElektronikTerimleri, 6 TipTerimleri\n"
    "  -t                   sadece tam sözcük bul\n"
    "  -l                   bulunan bütün sözcükleri listele\n"
    "  --veritabani DOSYA   başka bir sözlük dosyası kullan\n"
    "Örnek: mirsel-ara -s 1 book\n";

// The usage text is always appended; an empty reason leaves only the usage, otherwise one
// "mirsel-ara: ..." line comes first.
TerminalWire::Answer usageError(const QString &why)
{
    TerminalWire::Answer answer{UsageError, {}, {}};
    if (!why.isEmpty())
        answer.err = "mirsel-ara: " + why.toStdString() + '\n';
    answer.err += usage;
    return answer;
}

// A number is checked by range, anything else is looked up as a key: "1" gives 1, while a number
// out of range gives -1. The caller treats any negative result as unknown.
int dictionaryIndex(const QString &value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return DictionaryCatalogue::isValidIndex(number) ? number : -1;
    return DictionaryCatalogue::indexOfKey(value);
}

} // namespace

TerminalWire::Answer answer(const QStringList &arguments, const QString &defaultDatabase, const DatabaseAt &databaseAt)
{
    QCommandLineParser parser;
    // A single-dash word such as "-veritabani" is read as one long option rather than a cluster of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The default "0" means value() yields the first dictionary when -s is absent.
    const QCommandLineOption dictionaryOption(QStringLiteral("s"), QString(), QStringLiteral("SÖZLÜK"),
                                              QStringLiteral("0"));
    const QCommandLineOption wholeWordOption(QStringLiteral("t"));
    const QCommandLineOption listOption(QStringLiteral("l"));
    const QCommandLineOption databaseOption(QStringLiteral("veritabani"), QString(), QStringLiteral("DOSYA"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("yardim")});
    // parse() takes the first element as the program's name, hence the name prepended below; a
    // failure with no unknown option is taken as an option missing its value.
    parser.addOptions({dictionaryOption, wholeWordOption, listOption, databaseOption, helpOption});
    // Qt's own sentence would be in whatever language the process has
    // translations for; the running program and the terminal must agree.
    if (!parser.parse(QStringList{QStringLiteral("mirsel-ara")} + arguments))
        return usageError(parser.unknownOptionNames().isEmpty()
                              ? QStringLiteral("seçeneğin değeri eksik")
                              : QStringLiteral("bilinmeyen seçenek: %1").arg(parser.unknownOptionNames().first()));
    // Help is checked before the text and the dictionary, so "-h" alone succeeds and prints the
    // usage on standard output.
    if (parser.isSet(helpOption))
        return {Found, usage, {}};
    if (parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("aranacak metin eksik"));
    // Several positional words are joined with blanks further down, so "mirsel-ara ice cream"
    // searches one text.
    const int dictionary = dictionaryIndex(parser.value(dictionaryOption));
    if (dictionary < 0)
        return usageError(QStringLiteral("bilinmeyen sözlük: %1").arg(parser.value(dictionaryOption)));

    // The text arrives whole, as a paste does, and is cleaned as one.
    const QString text = SearchText::normalise(SearchText::clean(parser.positionalArguments().join(u' ')));
    // The length is checked after cleaning: "a." becomes "a", one character, which answers
    // NotFound without opening any database.
    if (text.size() < SearchText::minimumLength)
        return {NotFound, {}, (LookupText::tooShort + u'\n').toStdString()};
    const QString path = parser.isSet(databaseOption) ? parser.value(databaseOption) : defaultDatabase;
    try {
        // Only RuntimeError is caught below, so an exception of another type thrown by databaseAt
        // reaches the caller unchanged.
        DictionaryDatabase &database = databaseAt(path);
        const QString pattern = SearchText::pattern(text, parser.isSet(wholeWordOption));
        const auto rows = database.searchHeadwords(dictionary, pattern);
        // With -l the resolver is skipped and a default-built resolution is kept.
        const WordResolution resolution =
            parser.isSet(listOption) ? WordResolution{} : WordResolver(database).resolve(dictionary, text, pattern);
        if (rows.empty() && resolution.route == WordResolution::Route::None)
            return {NotFound, {}, (LookupText::notFound + u'\n').toStdString()};
        // Without an entry the window would select, the list is the answer.
        if (resolution.route == WordResolution::Route::None) {
            QString out;
            // One line per group that HeadwordEntryList::group makes from the rows.
            for (const HeadwordEntries &entries : HeadwordEntryList::group(rows))
                out += entries.headword + u'\n';
            return {Found, out.toStdString(), {}};
        }
        const HeadwordEntries &entries = resolution.entries;
        // The entry prints as "headword: meaning" followed by a newline.
        const QString out = entries.headword + QLatin1String(": ")
                            + HeadwordEntryList::meaning(database, dictionary, entries) + u'\n';
        // How the entry was reached goes to standard error, so standard output holds only the
        // entry; an empty description leaves standard error empty.
        const QString how = resolution.description(text);
        return {Found, out.toStdString(), how.isEmpty() ? std::string() : (how + u'\n').toStdString()};
    } catch (const RuntimeError &error) {
        // Exit code 3, with the error's number and text on standard error.
        return {DatabaseError, {},
                QStringLiteral("Hata Kodu: %1  Hata Mesajı: %2\n").arg(QString::number(error.number()), error.text()).toStdString()};
    }
}

} // namespace TerminalLookup
