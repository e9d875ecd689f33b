#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// Which English words WordNet's sense-tagged corpus met at least once (the
// tag count of each word in its index files, Debian's wordnet-base):
// "hesitation" and "doubt" were met, "shillyshally" and "cunctation" never.
// A reader is better served by a word of the first kind.
namespace WordNetUsage {

// The words met, lower-cased, a phrase's words joined by blanks; throws
// RuntimeError naming an index that is missing or unreadable.
QSet<QString> read(const QString &folder);

// One index file's words met.
QSet<QString> parse(const QByteArray &index);

} // namespace WordNetUsage
