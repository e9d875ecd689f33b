#pragma once

#include "DictionaryCatalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

// The one folding of the program. A headword's sort key is a string of
// 16-bit big-endian units whose byte order is the alphabetical order of the
// headword's language; letters that the language treats as the same letter
// (case, and accents that are not letters of their own) give the same unit.
// The database index, the search pattern and the window's list (whether it
// holds the headword a text was resolved to) all compare these keys, so they
// agree by construction.
namespace HeadwordKey {

// Raised whenever a key changes for any text: the database files stamp it.
inline constexpr int algorithmVersion = 1;

QByteArray sortKey(QStringView text, HeadwordLanguage language);

QString languageCode(HeadwordLanguage language); // "tr" or "en", as the stored queries name it
bool languageFromCode(QStringView code, HeadwordLanguage *language);

// A search pattern in which "*" stands for any run of characters and every
// other character is literal.
class Pattern
{
public:
    Pattern(QStringView pattern, HeadwordLanguage language);

    // Every key that matches lies in [lowerBound, upperBound).
    QByteArray lowerBound() const { return m_lower; }
    QByteArray upperBound() const;
    bool matches(const QByteArray &sortKey) const;
    // True when every key in the range matches: a plain prefix, or "*".
    bool rangeMatchesAll() const;

private:
    bool isWholeWord() const; // no star

    std::vector<QByteArray> m_segments; // literal runs between the stars, as keys
    bool m_startsWithStar = false;
    bool m_endsWithStar = false;
    QByteArray m_lower;
};

} // namespace HeadwordKey
