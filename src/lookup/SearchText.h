#pragma once

#include <QString>

// The rules a typed search text follows before it reaches the store, shared
// by the window's word search and the terminal lookup.
namespace SearchText {

inline constexpr int maximumLength = 50;
inline constexpr int minimumLength = 2;

QString removeLeadingBlanks(const QString &text); // trailing blanks stay
QString cutToMaximumLength(const QString &text);
QString typographicApostrophes(const QString &text); // ' becomes ’ (U+2019)

// All three, in the order the word search applies them.
QString normalise(const QString &text);

// A selection or a pasted text as the word it stands for: line breaks, tabs
// and blank runs become one blank, and the punctuation, quotes and brackets
// around it go ("(kitap)." is kitap). A "*" stays: pasted, it is meant.
QString clean(const QString &text);

// Whether `after` took more than one character at once from `before`, as a
// paste or a capture does and a key press does not.
bool arrivedAtOnce(const QString &before, const QString &after);

// The pattern handed to the stored query: the text itself for a whole-word
// search, otherwise the text followed by "*".
QString pattern(const QString &text, bool wholeWordsOnly);

} // namespace SearchText
