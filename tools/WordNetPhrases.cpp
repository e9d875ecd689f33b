/*
 * Gathers every multi-word lemma of WordNet's four index files into one set; read maps each file
 * in turn and add scans its unindented lines.
 */
#include "WordNetPhrases.h"

#include "MappedFile.h"
#include "WordNetLine.h"

#include <QDir>

// An index line begins with its lemma, the words joined by underscores.
void WordNetPhrases::add(QSet<QString> &phrases, QByteArrayView index)
{
    WordNetLine::eachIn(index, [&phrases](WordNetLine line) {
        const QByteArrayView lemma = line.next();
        // Only lemmas with an underscore are phrases: "piston_ring" becomes "piston ring" while
        // "ring" is skipped, and the set drops repeats across files.
        if (lemma.contains('_'))
            phrases.insert(QString::fromUtf8(lemma).replace(u'_', u' ').toLower());
    });
}

QSet<QString> WordNetPhrases::read(const QString &folder)
{
    const QDir files(folder);
    QSet<QString> phrases;
    for (const char *partOfSpeech : {"noun", "verb", "adj", "adv"})
        add(phrases, MappedFile(files.filePath(QStringLiteral("index.") + QLatin1String(partOfSpeech))).bytes());
    return phrases;
}
