#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// English nouns WordNet (3.0, Debian's wordnet-base) knows in one sense only,
// and as no verb or adjective, whose synset lies under one of a subject's
// synsets: under "electrical device" and "electronic equipment" lie
// "amplifier", "oscillator" and "loudspeaker", whatever else a word could
// mean elsewhere. A word with more senses ("board", "plug") stays out: its
// subject sense need not be the one a dictionary gives first.
namespace WordNetSubjectNouns {

// `roots` names each subject synset by a word only it holds
// ("electrical_device"). Throws RuntimeError naming a file that is missing
// or unreadable.
QSet<QString> read(const QString &folder, const QStringList &roots);

// The same from the files' text: data.noun, index.noun, and the index files
// of the other parts of speech.
QSet<QString> parse(const QByteArray &nounData, const QByteArray &nounIndex, const QList<QByteArray> &otherIndexes,
                    const QStringList &roots);

} // namespace WordNetSubjectNouns
