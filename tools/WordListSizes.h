#pragma once

#include <QHash>
#include <QString>

// How common each English word is, as SCOWL sorts its spelling word lists
// (Debian's scowl): by the smallest list that holds it, from size 10 (the
// commonest, "bed", "involve") through 35 ("lurch", "attic") to 95 ("spooniness").
// SemCor, WordNet's tagged corpus, never met "epilepsy" or "hypothetical";
// every reader has.
namespace WordListSizes {

// The sizes SCOWL calls common: its small list ends here.
constexpr int commonSize = 35;
// Beyond this size a word is rare; the lists past it are not read.
constexpr int largestReadSize = 60;

// Each word's smallest list size, by the word in lower case, for the English
// and American word and capitalised-word lists up to `largestReadSize`.
// Throws RuntimeError when a list is missing.
QHash<QString, int> read(const QString &folder);

// Adds the words of one list's text (a word a line) of `size` to `sizes`.
void add(QHash<QString, int> &sizes, const QByteArray &list, int size);

} // namespace WordListSizes
