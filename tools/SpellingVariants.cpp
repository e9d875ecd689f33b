#include "SpellingVariants.h"

#include "RunOnLayout.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// One comma-separated part of a headword: "ing behove" is the British
// spelling under its label, written "(ing.)" or "(ýng.)" as well; "caviare ’"
// has a stray mark from the scan; "-ical" is an ending.
struct Part
{
    QString text;
    QString label;
    qsizetype spokenWords = 0; // how many words the pronunciation gives it
};

Part parsed(QString raw)
{
    static const QRegularExpression britishLabel(QStringLiteral("^(?:\\([iıİI]ng\\.?\\)|[iıİI]ng\\.|[iıİI]ng(?= ))\\s*"));
    raw.replace(QStringLiteral("- "), QStringLiteral("-"));
    Part part;
    const QStringList chunks = raw.split(u' ', Qt::SkipEmptyParts);
    part.spokenWords = std::count_if(chunks.begin(), chunks.end(), [](const QString &chunk) {
        return std::any_of(chunk.begin(), chunk.end(), [](QChar c) { return c.isLetter(); });
    });
    QString text = raw.trimmed();
    if (const QRegularExpressionMatch label = britishLabel.match(text); label.hasMatch()) {
        part.label = QStringLiteral("(İng.)");
        text.remove(0, label.capturedLength());
    }
    while (!text.isEmpty() && !text.back().isLetter())
        text.chop(1);
    part.text = text.trimmed();
    return part;
}

qsizetype editDistance(const QString &a, const QString &b)
{
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "kopeck, copeck", "tyke, tike", "enclose, inclose": a spelling differs
// from the first in a letter or two, whether or not the reference knows the
// rarer one; "am, ma" are two words.
bool isRespelling(const QString &word, const QString &first)
{
    constexpr qsizetype mostEdits = 2;
    const qsizetype edits = editDistance(word.toLower(), first.toLower());
    return edits <= mostEdits && edits * 3 <= std::max(word.size(), first.size());
}

bool isEnglish(const QString &text, const SpellingDictionary &english)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty()
           && std::all_of(words.begin(), words.end(), [&english](const QString &word) { return english.contains(word); });
}

// "poetic" and the ending "ical" make "poetical": the ending takes the place
// of the first spelling's end from where the ending's beginning last stands
// in it ("centimeter" and "-tre", "telegrapher" and "phist"). The overlap
// tells an ending from a word only when it is two letters or the source
// marked the ending, with a hyphen or as the British one; otherwise the
// reference must know the word made. A word as short as "am" takes none.
std::optional<QString> withEnding(const QString &first, const Part &part, const SpellingDictionary &english)
{
    constexpr qsizetype shortestStem = 4;
    QString ending = part.text;
    const bool marked = ending.startsWith(u'-') || !part.label.isEmpty();
    if (ending.startsWith(u'-'))
        ending.remove(0, 1);
    if (ending.isEmpty() || ending.contains(u' ') || ending != ending.toLower())
        return std::nullopt;
    for (qsizetype overlap = ending.size() - 1; overlap >= 1; --overlap) {
        const qsizetype at = first.lastIndexOf(ending.left(overlap));
        if (at < 0)
            continue;
        const QString word = first.left(at) + ending;
        if (word == first)
            return std::nullopt;
        if (marked || overlap >= 2 || (first.size() >= shortestStem && english.contains(word)))
            return word;
        return std::nullopt;
    }
    return std::nullopt;
}

// The spelling a part names beside `first`, or nothing when it names
// something else.
std::optional<QString> spelling(const Part &part, const QString &first, const SpellingDictionary &english)
{
    const QString &text = part.text;
    if (text.isEmpty())
        return std::nullopt;
    auto letters = [](QString word) { return word.remove(u'.').toLower(); };
    if (letters(text) == letters(first))
        return first; // "tnt, t.n.t.", "emf, emf": the same word again
    const bool oneWord = !text.contains(u' ') && !text.startsWith(u'-');
    if (oneWord && isRespelling(text, first))
        return text;
    if (text.front().toLower() == first.front().toLower() && isEnglish(text, english))
        return text;
    if (const std::optional<QString> word = withEnding(first, part, english))
        return word;
    if (oneWord && !part.label.isEmpty())
        return text; // the label says what it is: "jail, (ing.) gaol"
    return std::nullopt;
}

// The pronunciation's words, or nothing when they do not match the parts'
// words one for one.
std::optional<QStringList> spokenParts(const QString &pronunciation, const std::vector<Part> &parts)
{
    if (!pronunciation.startsWith(u'/') || !pronunciation.endsWith(u'/') || pronunciation.size() < 2)
        return std::nullopt;
    const QStringList spoken = pronunciation.mid(1, pronunciation.size() - 2).split(u' ', Qt::SkipEmptyParts);
    qsizetype total = 0;
    for (const Part &part : parts)
        total += part.spokenWords;
    if (total != spoken.size())
        return std::nullopt;
    QStringList pronunciations;
    qsizetype next = 0;
    for (const Part &part : parts) {
        const qsizetype labelWords = part.label.isEmpty() ? 0 : 1;
        const QStringList own = spoken.mid(next + labelWords, part.spokenWords - labelWords);
        pronunciations.append(own.isEmpty() ? QString() : u'/' + own.join(u' ') + u'/');
        next += part.spokenWords;
    }
    return pronunciations;
}

} // namespace

FreeDictEntry SpellingVariants::apart(FreeDictEntry entry, const SpellingDictionary &english)
{
    if (!entry.headword.contains(u','))
        return entry;
    std::vector<Part> parts;
    for (const QString &raw : entry.headword.split(u','))
        if (Part part = parsed(raw); !part.text.isEmpty())
            parts.push_back(std::move(part));
    if (parts.empty() || !parts.front().label.isEmpty())
        return entry;
    const QString first = parts.front().text;
    std::vector<OtherSpelling> others;
    for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
        const std::optional<QString> word = spelling(*part, first, english);
        if (!word)
            return entry;
        const bool repeated = word->compare(first, Qt::CaseInsensitive) == 0
                              || std::any_of(others.begin(), others.end(), [&word](const OtherSpelling &other) {
                                     return other.word.compare(*word, Qt::CaseInsensitive) == 0;
                                 });
        if (!repeated)
            others.push_back({*word, part->label, QString()});
    }
    if (const std::optional<QStringList> spoken = spokenParts(entry.pronunciation, parts)) {
        entry.pronunciation = spoken->front();
        for (OtherSpelling &other : others) {
            const auto part = std::find_if(parts.begin() + 1, parts.end(), [&other](const Part &p) { return p.text == other.word; });
            if (part != parts.end())
                other.pronunciation = spoken->at(part - parts.begin());
        }
    }
    entry.headword = first;
    entry.otherSpellings = std::move(others);
    return entry;
}

SpellingVariants::SpellingVariants(QSet<QString> knownHeadwords)
    : m_known(std::move(knownHeadwords))
{
}

std::vector<DictionaryRow> SpellingVariants::rows(const std::vector<FreeDictEntry> &shown)
{
    std::vector<DictionaryRow> rows;
    const FreeDictEntry &main = shown.front();
    for (const OtherSpelling &other : main.otherSpellings) {
        if (m_known.contains(other.word.toLower()))
            continue;
        m_known.insert(other.word.toLower());
        std::vector<FreeDictEntry> underVariant = shown;
        FreeDictEntry &variant = underVariant.front();
        variant.headword = other.word;
        variant.pronunciation = other.pronunciation;
        variant.otherSpellings.clear();
        rows.push_back({other.word, RunOnLayout::laidOut(underVariant) + QStringLiteral("\n(bak.) ") + main.headword});
    }
    return rows;
}
