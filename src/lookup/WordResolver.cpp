#include "WordResolver.h"

#include "BritishSpelling.h"
#include "LooseSpelling.h"
#include "store/DictionaryDatabase.h"

#include <QHash>
#include <algorithm>
#include <span>

namespace {

HeadwordLanguage languageOf(int dictionary)
{
    return DictionaryCatalogue::at(dictionary).language;
}

// Turkish lists a verb by its infinitive.
bool isTurkishVerb(const QString &headword)
{
    return headword.endsWith(QStringLiteral("mak")) || headword.endsWith(QStringLiteral("mek"));
}

// A noun in -mA or -(y)Iş names the action of its verb ("tarama", "giriş");
// a participle ("olan", "alacak") or a bare stem ("çalıştır") is only a form
// of the verb.
bool isNounOfAction(const QString &headword)
{
    static const QStringList endings = QStringLiteral("ma me ış iş uş üş").split(u' ');
    return std::any_of(endings.begin(), endings.end(), [&](const QString &ending) { return headword.endsWith(ending); });
}

// The entries of the row spelt exactly as `text` when there is one (hâlâ
// beside hala, May beside may), else of the first row. The rows of one
// headword follow one another.
HeadwordEntries entriesOf(std::span<const HeadwordRow> rows, const QString &text)
{
    if (rows.empty())
        return {};
    const auto exact = std::find_if(rows.begin(), rows.end(), [&](const HeadwordRow &row) { return row.headword == text; });
    auto row = exact != rows.end() ? exact : rows.begin();
    HeadwordEntries entries{row->headword, {}};
    for (; row != rows.end() && row->headword == entries.headword; ++row)
        entries.numbers.push_back(row->number);
    return entries;
}

} // namespace

QString WordResolution::description(const QString &text) const
{
    switch (route) {
    case Route::WordForm:
        return QStringLiteral(" %1 → %2 (çekimli biçim)").arg(text, entries.headword);
    case Route::Spelling:
        return QStringLiteral(" %1 → %2 (yazılışı farklı)").arg(text, entries.headword);
    case Route::None:
    case Route::Itself:
    case Route::Beginning: // what the list of headwords beginning with the text shows anyway
        break;
    }
    return {};
}

WordResolver::WordResolver(DictionaryDatabase &database)
    : m_database(database),
      m_english([&database](const QString &form) { return database.englishIrregularLemmas(form); })
{
}

WordResolution WordResolver::resolve(int dictionary, const QString &text, const QString &pattern)
{
    using Route = WordResolution::Route;
    // No headword holds a star: a text with one is a pattern, only listed.
    if (text.contains(u'*'))
        return {};
    if (HeadwordEntries found = headword(dictionary, text); !found.numbers.empty())
        return {Route::Itself, std::move(found)};
    if (HeadwordEntries found = formOf(dictionary, text); !found.numbers.empty())
        return {Route::WordForm, std::move(found)};
    if (HeadwordEntries found = spellingOf(dictionary, text); !found.numbers.empty())
        return {Route::Spelling, std::move(found)};
    if (HeadwordEntries found = americanSpellingOf(dictionary, text); !found.numbers.empty())
        return {Route::Spelling, std::move(found)};
    // Every headword the pattern finds begins with the text.
    const std::vector<HeadwordRow> first = m_database.searchHeadwords(dictionary, pattern, 0, 1);
    if (first.empty())
        return {};
    return {Route::Beginning, entriesOf(first, first.front().headword)};
}

HeadwordEntries WordResolver::headword(int dictionary, const QString &text)
{
    return entriesOf(m_database.searchHeadwords(dictionary, text), text);
}

// The analysers read one word; a text with a blank is a phrase.
HeadwordEntries WordResolver::formOf(int dictionary, const QString &text)
{
    if (text.contains(u' '))
        return {};
    QHash<QString, HeadwordEntries> asked;
    const HeadwordTest isHeadword = [&](const QString &candidate) {
        auto known = asked.find(candidate);
        if (known == asked.end())
            known = asked.insert(candidate, headword(dictionary, candidate));
        return !known->numbers.empty();
    };
    const WordFormAnalyser &analyser = languageOf(dictionary) == HeadwordLanguage::Turkish
                                           ? static_cast<const WordFormAnalyser &>(m_turkish)
                                           : m_english;
    const std::vector<QString> lemmas = analyser.lemmas(text, isHeadword);
    if (lemmas.empty())
        return {};
    // A headword that is itself an inflected form gives way to its own
    // lemma when the text is a form of both: "kitaplarımızdan" means kitap,
    // not kitaplar (endpapers). A noun of action made from a verb is a word
    // of its own, though: "uygulamalar" are applications, "girişleri"
    // entrances, not forms of uygulamak and girmek.
    const bool turkish = languageOf(dictionary) == HeadwordLanguage::Turkish;
    QString chosen = lemmas.front();
    for (const QString &shorter : analyser.lemmas(chosen, isHeadword)) {
        if (turkish && isTurkishVerb(shorter) && isNounOfAction(chosen))
            continue;
        if (shorter != chosen && std::find(lemmas.begin(), lemmas.end(), shorter) != lemmas.end()) {
            chosen = shorter;
            break;
        }
    }
    return asked.value(chosen);
}

// "honours" is "honors", "optimised" a form of "optimize".
HeadwordEntries WordResolver::americanSpellingOf(int dictionary, const QString &text)
{
    if (languageOf(dictionary) != HeadwordLanguage::English)
        return {};
    const QString american = BritishSpelling::american(text.toLower());
    if (american.isEmpty())
        return {};
    if (HeadwordEntries found = headword(dictionary, american); !found.numbers.empty())
        return found;
    return formOf(dictionary, american);
}

// A few prefix searches, then the headwords compared in memory: never one
// query per spelling the text might stand for. A blank at the end is a
// phrase being typed, not a word spelt apart.
HeadwordEntries WordResolver::spellingOf(int dictionary, const QString &text)
{
    if (text.endsWith(u' '))
        return {};
    const LooseSpelling spelling(text, languageOf(dictionary));
    for (const QString &pattern : spelling.searchPatterns()) {
        const std::vector<HeadwordRow> rows = m_database.searchHeadwords(dictionary, pattern);
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const HeadwordRow &row) {
            return spelling.matches(row.headword);
        });
        if (same != rows.end())
            return entriesOf({same, rows.end()}, same->headword);
    }
    return {};
}
