#include "LooseSpelling.h"

#include <algorithm>

namespace {

constexpr qsizetype prefixLength = 2;

bool isJoiner(QChar c)
{
    return c == u'-' || c == u'‐' || c == u' ';
}

// Each Turkish letter above the keyboard letter that stands in for it; the
// circumflex vowels last, since the dictionary's index folds them already.
constexpr QStringView turkishLetters = u"çğıöşüâîû";
constexpr QStringView standIns = u"cgiosuaiu";
constexpr qsizetype lettersOfTheirOwn = 6;

bool isTurkishLetter(QChar c)
{
    return turkishLetters.contains(c.toLower()) || c == u'İ';
}

QChar keyboardStandIn(QChar c)
{
    const qsizetype at = turkishLetters.indexOf(c);
    return at < 0 ? c : standIns[at];
}

// The letters a keyboard letter may have been typed for, itself first.
QStringList lettersTypedAs(QChar c)
{
    if (c == u'I')
        return {u"I"_qs, u"İ"_qs};
    const qsizetype at = standIns.first(lettersOfTheirOwn).indexOf(c.toLower());
    if (at < 0)
        return {QString(c)};
    const QChar turkish = turkishLetters[at];
    return {QString(c), QString(c.isUpper() ? turkish.toUpper() : turkish)};
}

QString turkishLower(const QString &text)
{
    QString lower = text;
    lower.replace(u'I', u'ı').replace(u'İ', u'i');
    return lower.toLower();
}

} // namespace

LooseSpelling::LooseSpelling(const QString &text, HeadwordLanguage language)
    : m_text(text), m_language(language),
      m_keyboardStandIns(language == HeadwordLanguage::Turkish && std::none_of(text.begin(), text.end(), isTurkishLetter)),
      m_key(key(text))
{
}

QString LooseSpelling::key(const QString &text) const
{
    QString folded;
    for (const QChar c : m_language == HeadwordLanguage::Turkish ? turkishLower(text) : text.toLower()) {
        if (!isJoiner(c))
            folded += m_keyboardStandIns ? keyboardStandIn(c) : c;
    }
    return folded;
}

bool LooseSpelling::matches(const QString &headword) const
{
    // Folding never shortens a letter, so a headword with more letters than
    // the key is told apart without folding it: most of a crowded prefix's
    // thousands of headwords.
    const auto letters = std::count_if(headword.begin(), headword.end(), [](QChar c) { return !isJoiner(c); });
    return letters <= m_key.size() && key(headword) == m_key;
}

QStringList LooseSpelling::searchPatterns() const
{
    QStringList prefixes{QString()};
    qsizetype i = 0;
    for (; i < m_text.size() && !isJoiner(m_text.at(i)) && prefixes.first().size() < prefixLength; ++i) {
        const QStringList letters = m_keyboardStandIns ? lettersTypedAs(m_text.at(i)) : QStringList{QString(m_text.at(i))};
        QStringList longer;
        for (const QString &prefix : prefixes)
            for (const QString &letter : letters)
                longer << prefix + letter;
        prefixes = longer;
    }
    if (prefixes.first().isEmpty())
        return {}; // "*" would read the whole dictionary
    // When the prefix is the whole text, a headword spelt like it has nothing
    // after the prefix but joiners: those few are searched, not the thousands
    // that begin with a crowded two-letter prefix. In the order of their sort
    // keys (blank, hyphen, Unicode hyphen), as the prefix's search finds them.
    const QStringList rests = i == m_text.size() ? QStringList{QString(), u" *"_qs, u"-*"_qs, u"‐*"_qs}
                                                 : QStringList{u"*"_qs};
    QStringList patterns;
    for (const QString &prefix : prefixes)
        for (const QString &rest : rests)
            patterns << prefix + rest;
    return patterns;
}
