#include "LooseSpelling.h"

#include <algorithm>

namespace {

constexpr qsizetype prefixLength = 2;

bool isJoiner(QChar c)
{
    return c == u'-' || c == u'‐' || c == u' ';
}

bool isTurkishLetter(QChar c)
{
    return QStringView(u"çğıöşüÇĞİÖŞÜâîûÂÎÛ").contains(c);
}

// A keyboard without Turkish letters gives the letter on the right.
QChar keyboardStandIn(QChar c)
{
    switch (c.unicode()) {
    case u'ç': return u'c';
    case u'ğ': return u'g';
    case u'ı': return u'i';
    case u'ö': return u'o';
    case u'ş': return u's';
    case u'ü': return u'u';
    case u'â': return u'a';
    case u'î': return u'i';
    case u'û': return u'u';
    default: return c;
    }
}

// The letters a stand-in may have been typed for, the stand-in first.
QStringList turkishLettersFor(QChar c)
{
    switch (c.unicode()) {
    case u'c': return {u"c"_qs, u"ç"_qs};
    case u'g': return {u"g"_qs, u"ğ"_qs};
    case u'i': return {u"i"_qs, u"ı"_qs};
    case u'I': return {u"I"_qs, u"İ"_qs};
    case u'o': return {u"o"_qs, u"ö"_qs};
    case u's': return {u"s"_qs, u"ş"_qs};
    case u'u': return {u"u"_qs, u"ü"_qs};
    case u'C': return {u"C"_qs, u"Ç"_qs};
    case u'G': return {u"G"_qs, u"Ğ"_qs};
    case u'O': return {u"O"_qs, u"Ö"_qs};
    case u'S': return {u"S"_qs, u"Ş"_qs};
    case u'U': return {u"U"_qs, u"Ü"_qs};
    default: return {QString(c)};
    }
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
    return key(headword) == m_key;
}

QStringList LooseSpelling::searchPatterns() const
{
    QStringList prefixes{QString()};
    for (qsizetype i = 0; i < m_text.size() && !isJoiner(m_text.at(i)) && prefixes.first().size() < prefixLength; ++i) {
        const QStringList letters = m_keyboardStandIns ? turkishLettersFor(m_text.at(i)) : QStringList{QString(m_text.at(i))};
        QStringList longer;
        for (const QString &prefix : prefixes)
            for (const QString &letter : letters)
                longer << prefix + letter;
        prefixes = longer;
    }
    if (prefixes.first().isEmpty())
        return {}; // "*" would read the whole dictionary
    for (QString &prefix : prefixes)
        prefix += u'*';
    return prefixes;
}
