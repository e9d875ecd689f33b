#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

// How often WordNet's sense-tagged corpus met each English word: the tag
// counts of its senses (cntlist.rev in Debian's wordnet-base), summed per
// word. "look" was met 486 times, "watch" 193, "shillyshally" never; a
// reader is better served by the word met more often.
namespace WordNetUsage {

// The text of the list (cntlist.rev) in a WordNet folder. Throws
// RuntimeError when it is missing or unreadable.
QByteArray readList(const QString &folder);

// The counts of a list's text by word, lower-cased, a phrase's words joined
// by blanks; a word never met is absent.
QHash<QString, int> parse(const QByteArray &counts);

// The words the corpus met more often as a verb than as a noun, an
// adjective or an adverb: "cut", "find"; not "network", "branch", "right".
QSet<QString> mostlyVerbs(const QByteArray &counts);

// Each line of a list's text as its sense key ("look%2:39:00::") and count.
void eachCount(const QByteArray &counts, const std::function<void(QByteArrayView senseKey, int count)> &visit);

} // namespace WordNetUsage
