#include "HeadwordKey.h"

#include <QStringList>
#include <array>

namespace HeadwordKey {
namespace {

// q, w and x are not Turkish letters but occur in loanwords and names; they
// take the places Turkish dictionaries give them.
constexpr std::u16string_view turkishAlphabet = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz";
constexpr std::u16string_view englishAlphabet = u"abcdefghijklmnopqrstuvwxyz";

// Letters sort as one block above space, digits and ASCII punctuation. The
// block sits where C1 control characters would be, which never occur in text.
constexpr char16_t letterBase = 0x80;
constexpr char16_t controlReplacement = 0x01;
constexpr char16_t highestUnit = 0xFFFE; // 0xFFFF is kept free for upper bounds

struct RankTable
{
    std::array<char16_t, 0x180> rank{}; // 0 = not a letter; otherwise rank + 1

    explicit RankTable(std::u16string_view alphabet)
    {
        for (size_t i = 0; i < alphabet.size(); ++i)
            rank[alphabet[i]] = static_cast<char16_t>(i + 1);
    }
    int of(char16_t c) const { return c < rank.size() ? rank[c] - 1 : -1; }
};

const RankTable &ranks(HeadwordLanguage language)
{
    static const RankTable turkish(turkishAlphabet);
    static const RankTable english(englishAlphabet);
    return language == HeadwordLanguage::Turkish ? turkish : english;
}

char16_t lowerCase(char16_t c, HeadwordLanguage language)
{
    if (language == HeadwordLanguage::Turkish) {
        if (c == u'I')
            return u'ı';
        if (c == u'İ')
            return u'i';
    } else if (c == u'İ' || c == u'ı') {
        return u'i';
    }
    return QChar(c).toLower().unicode();
}

// An accented letter that is not a letter of the language's alphabet sorts
// and matches as its base letter: "kâr" with "kar", "café" with "cafe".
char16_t baseLetter(char16_t c)
{
    const QChar ch(c);
    if (ch.decompositionTag() != QChar::Canonical)
        return c;
    const QString parts = ch.decomposition();
    return parts.isEmpty() ? c : parts.at(0).toLower().unicode();
}

char16_t unitOf(char16_t c, HeadwordLanguage language)
{
    const RankTable &table = ranks(language);
    char16_t lower = lowerCase(c, language);
    int rank = table.of(lower);
    if (rank < 0) {
        const char16_t base = baseLetter(lower);
        rank = table.of(base);
        if (rank < 0 && base != lower)
            lower = base;
    }
    if (rank >= 0)
        return static_cast<char16_t>(letterBase + rank);
    if (lower >= 0x80 && lower < 0xA0)
        return controlReplacement;
    return lower > highestUnit ? highestUnit : lower;
}

void appendUnit(QByteArray &key, char16_t unit)
{
    key.append(static_cast<char>(unit >> 8));
    key.append(static_cast<char>(unit & 0xFF));
}

bool unitsEqualAt(const QByteArray &key, qsizetype offset, const QByteArray &segment)
{
    return offset + segment.size() <= key.size()
           && std::equal(segment.begin(), segment.end(), key.begin() + offset);
}

// The first place at or after `from` (a unit boundary) where `segment` occurs.
qsizetype findUnits(const QByteArray &key, const QByteArray &segment, qsizetype from)
{
    for (qsizetype at = from; at + segment.size() <= key.size(); at += 2)
        if (unitsEqualAt(key, at, segment))
            return at;
    return -1;
}

} // namespace

QByteArray sortKey(QStringView text, HeadwordLanguage language)
{
    QByteArray key;
    key.reserve(text.size() * 2);
    for (QChar c : text)
        appendUnit(key, unitOf(c.unicode(), language));
    return key;
}

QString languageCode(HeadwordLanguage language)
{
    return language == HeadwordLanguage::Turkish ? QStringLiteral("tr") : QStringLiteral("en");
}

bool languageFromCode(QStringView code, HeadwordLanguage *language)
{
    if (code == u"tr")
        *language = HeadwordLanguage::Turkish;
    else if (code == u"en")
        *language = HeadwordLanguage::English;
    else
        return false;
    return true;
}

Pattern::Pattern(QStringView pattern, HeadwordLanguage language)
{
    m_startsWithStar = pattern.startsWith(u'*');
    m_endsWithStar = pattern.endsWith(u'*');
    for (QStringView part : pattern.split(u'*', Qt::SkipEmptyParts))
        m_segments.push_back(sortKey(part, language));
    if (!m_startsWithStar && !m_segments.empty())
        m_lower = m_segments.front();
}

// A whole word's range holds its own key alone: a longer key that begins
// with it is at least one whole unit longer, so above its key and one byte.
// Anything else only fixes the keys' beginning.
QByteArray Pattern::upperBound() const
{
    if (isWholeWord())
        return m_lower + '\0';
    return m_lower + QByteArray("\xFF\xFF", 2);
}

bool Pattern::rangeMatchesAll() const
{
    if (m_segments.empty())
        return m_startsWithStar;
    return isWholeWord() || (!m_startsWithStar && m_endsWithStar && m_segments.size() == 1);
}

bool Pattern::isWholeWord() const
{
    return !m_startsWithStar && !m_endsWithStar && m_segments.size() == 1;
}

bool Pattern::matches(const QByteArray &key) const
{
    if (m_segments.empty())
        return m_startsWithStar || key.isEmpty(); // "*" matches all, "" only the empty key
    size_t first = 0;
    qsizetype at = 0;
    if (!m_startsWithStar) {
        if (!unitsEqualAt(key, 0, m_segments[0]))
            return false;
        at = m_segments[0].size();
        first = 1;
    }
    const size_t last = m_segments.size();
    const bool anchoredEnd = !m_endsWithStar;
    for (size_t i = first; i < last; ++i) {
        const QByteArray &segment = m_segments[i];
        if (anchoredEnd && i + 1 == last) {
            const qsizetype tail = key.size() - segment.size();
            return tail >= at && unitsEqualAt(key, tail, segment);
        }
        const qsizetype found = findUnits(key, segment, at);
        if (found < 0)
            return false;
        at = found + segment.size();
    }
    return !anchoredEnd || at == key.size();
}

} // namespace HeadwordKey
