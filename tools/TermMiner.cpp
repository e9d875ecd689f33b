#include "TermMiner.h"

#include <QLocale>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>

namespace {

// "GNU", "OpenPGP": a capital after the first letter marks a name. A long
// word in capitals ("DISPLAY", "YEAR") is a shouted word or a variable's
// name, not an acronym.
bool isName(const QString &word)
{
    constexpr qsizetype longestAcronym = 4;
    const bool shouted = word.size() > longestAcronym && word == word.toUpper();
    return !shouted && std::any_of(word.begin() + 1, word.end(), [](QChar c) { return c.isUpper(); });
}

// Interface texts capitalise every word ("Insert Table"); a dictionary lists
// "insert table", keeping names: a word with a capital inside ("GNU") and an
// English word the English reference knows only with its capital ("Fourier
// Transform" → "Fourier transform"), in the translation too ("Fourier
// dönüşümü"). A word the translation took over from the English text keeps
// its Latin letters: "Internet" is "internet", not "ınternet". (The Turkish
// reference lists inflected forms of common words with a capital too, as
// surnames: "Belgesi".)
QString dictionaryCase(const QString &term, const QLocale &locale, const SpellingDictionary &englishReference,
                       const QStringList &englishWords)
{
    QStringList words = term.split(u' ');
    for (QString &word : words) {
        if (isName(word))
            continue;
        const bool borrowed = englishWords.contains(word, Qt::CaseInsensitive);
        word = borrowed ? englishReference.nameSpelling(word.toLower()) : locale.toLower(word);
    }
    return words.join(u' ');
}

const QLocale &english()
{
    static const QLocale locale(QLocale::English);
    return locale;
}

const QLocale &turkish()
{
    static const QLocale locale(QLocale::Turkish);
    return locale;
}

// The message contexts (msgctxt) of GTK's and LibreOffice's lists of names.
bool namesALanguage(const QString &context)
{
    return context == u"STR_ARR_SVT_LANGUAGE_TABLE";
}

// Besides scripts, paper sizes and colours, LibreOffice names its presets
// (area patterns, gradients, hatchings, line ends and dashes, table styles,
// templates and gallery themes: "Radial Orange", "Arrow Large", "Screen
// Beans"), which translators render freely, not as terms, and it lists
// Unicode's blocks ("Cyrillic Extended-A", "Dingbats"), OpenType's font
// features ("Lining Figures", "Third Widths") and the document model's
// properties spelt out ("Char Escapement", "Para Adjust"), names of a
// standard or of code.
bool namesOtherListedThing(const QString &context)
{
    static const QSet<QString> lists{u"Script"_qs, u"paper size"_qs, u"Color name"_qs, u"RID_STR_PAPERNAMES"_qs,
                                     u"OpenType layout"_qs, u"RID_SUBSETMAP"_qs, u"RID_ATTRIBUTE_NAMES_MAP"_qs};
    static const QStringList listPrefixes{
        u"RID_SVXSTR_COLOR_"_qs, u"RID_COLORX_"_qs,         u"RID_SVXSTR_BMP"_qs,     u"RID_SVXSTR_GRDT"_qs,
        u"RID_SVXSTR_HATCH"_qs,  u"RID_SVXSTR_LEND"_qs,     u"RID_SVXSTR_DASH"_qs,    u"RID_SVXSTR_TRASNGR"_qs,
        u"RID_SVXSTR_TBLAFMT_"_qs, u"STR_TEMPLATE_NAME"_qs, u"RID_GALLERYSTR_THEME_"_qs, u"STR_FONT_FEATURE_ID_"_qs};
    return lists.contains(context)
           || std::any_of(listPrefixes.begin(), listPrefixes.end(), [&](const QString &prefix) { return context.startsWith(prefix); });
}

// A spreadsheet function's name: a word ("SLOPE" → "EĞİM") or words written
// as one ("SUBSTITUTE" → "YERİNEKOY", "VALUE" → "SAYIYAÇEVİR").
bool namesAFunction(const QString &context)
{
    return context == u"RID_STRLIST_FUNCTION_NAMES";
}

} // namespace

TermMiner::TermMiner(const SpellingDictionary &englishReference, const SpellingDictionary &turkishReference)
    : m_englishReference(englishReference), m_turkishReference(turkishReference)
{
}

std::optional<QString> TermMiner::cleanTerm(const QString &text)
{
    static const QRegularExpression accelerators(QStringLiteral("[_~&](?=\\S)"));
    static const QRegularExpression trailing(QStringLiteral("\\s*(\\.\\.\\.|…|:)$"));
    if (text.contains(u'<') || text.contains(QStringLiteral("&amp;")))
        return std::nullopt; // markup
    QString term = text;
    term.remove(accelerators);
    term.remove(trailing);
    term = term.simplified();
    if (term.size() < 2 || !term.front().isLetter())
        return std::nullopt;
    // Letters, blanks, hyphens and apostrophes only: this also turns away
    // placeholders (%s, {0}, $1), digits and every sentence sign.
    for (QChar c : std::as_const(term))
        if (!c.isLetter() && c != u' ' && c != u'-' && c != u'\'' && c != u'’')
            return std::nullopt;
    if (term.count(u' ') + 1 > longestTerm)
        return std::nullopt;
    return term;
}

void TermMiner::add(const MoMessage &message)
{
    if (message.plural || message.translation.isEmpty() || namesOtherListedThing(message.context))
        return;
    const auto englishTerm = cleanTerm(message.original);
    const auto turkishTerm = cleanTerm(message.translation);
    if (!englishTerm || !turkishTerm)
        return;
    if (namesAFunction(message.context) && !m_turkishReference.containsLowerCase(turkish().toLower(*turkishTerm)))
        return;
    // Both languages write the name of a language with a capital: "Danish", "Danca".
    const bool language = namesALanguage(message.context);
    const QString englishKey = english().toLower(*englishTerm);
    const QString rendering = language ? *turkishTerm : dictionaryCase(*turkishTerm, turkish(), m_englishReference, englishTerm->split(u' '));
    const QString renderingKey = turkish().toLower(rendering);

    Term &term = (language ? m_languages : m_terms)[englishKey];
    if (term.headword.isEmpty())
        term.headword = language ? *englishTerm : dictionaryCase(*englishTerm, english(), m_englishReference, englishTerm->split(u' '));
    Rendering &seen = term.renderings[renderingKey];
    if (seen.count++ == 0) {
        seen.text = rendering;
        seen.firstSeen = m_seen++;
    }
}

void TermMiner::add(const std::vector<MoMessage> &catalogue)
{
    for (const MoMessage &message : catalogue)
        add(message);
}

std::vector<DictionaryRow> TermMiner::rows() const
{
    return rowsOf(m_terms);
}

std::vector<DictionaryRow> TermMiner::languageRows() const
{
    return rowsOf(m_languages);
}

std::vector<DictionaryRow> TermMiner::rowsOf(const Terms &terms)
{
    std::vector<DictionaryRow> rows;
    rows.reserve(static_cast<size_t>(terms.size()));
    for (const Term &term : terms) {
        std::vector<Rendering> renderings(term.renderings.begin(), term.renderings.end());
        std::sort(renderings.begin(), renderings.end(), [](const Rendering &a, const Rendering &b) {
            return a.count != b.count ? a.count > b.count : a.firstSeen < b.firstSeen;
        });
        QStringList texts;
        for (const Rendering &rendering : renderings)
            texts.append(rendering.text);
        rows.push_back({term.headword, texts.join(QStringLiteral(", "))});
    }
    std::sort(rows.begin(), rows.end(), [](const DictionaryRow &a, const DictionaryRow &b) { return a.headword < b.headword; });
    return rows;
}
