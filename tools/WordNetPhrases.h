#pragma once

#include <QByteArrayView>
#include <QSet>
#include <QString>

// English phrases WordNet (3.0, Debian's wordnet-base) knows as words of
// their own: "piston ring", "maiden name", "comic opera", "Indian file".
// Their words are often Turkish words too ("ring", "name", "opera", "file"),
// so that only the phrase as a whole tells a run-on idiom from the Turkish
// senses after it.
namespace WordNetPhrases {

// The lemmas of two words or more of the four index files, lower-cased, their
// words joined by blanks. Throws RuntimeError naming a file that is missing
// or unreadable.
QSet<QString> read(const QString &folder);

// The same from one index file's text, added to `phrases`.
void add(QSet<QString> &phrases, QByteArrayView index);

} // namespace WordNetPhrases
