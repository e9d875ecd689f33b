#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// English nouns WordNet (3.0, Debian's wordnet-base) knows in one sense only,
// and as no verb or adjective, whose synset lies under one of a subject's
// synsets: under "electrical device" and "electronic equipment" lie
// "amplifier", "oscillator" and "loudspeaker", whatever else a word could
// mean elsewhere. A word with more senses ("board", "plug") stays out: its
// subject sense need not be the one a dictionary gives first.
namespace WordNetSubjectNouns {

// For each subject, its nouns; `subjects` names each subject's synsets by a
// word only that synset holds ("electrical_device"). The files are read once
// for every subject. Throws RuntimeError naming a file that is missing or
// unreadable.
std::vector<QSet<QString>> read(const QString &folder, const std::vector<QStringList> &subjects);

// The same from the files' text: data.noun, index.noun, and the index files
// of the other parts of speech.
std::vector<QSet<QString>> parse(const QByteArray &nounData, const QByteArray &nounIndex,
                                 const QList<QByteArray> &otherIndexes, const std::vector<QStringList> &subjects);

} // namespace WordNetSubjectNouns
