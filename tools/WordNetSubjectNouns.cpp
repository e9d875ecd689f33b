#include "WordNetSubjectNouns.h"

#include "MappedFile.h"
#include "WordNetLine.h"

#include <QDir>
#include <QHash>
#include <functional>
#include <vector>

// A data line is "offset lex_file type word_count word lex_id … pointer_count
// symbol offset pos source/target …", the word count in hexadecimal; an
// index line is "lemma pos synset_count pointer_count pointer… sense_count
// tagged_count offset…".
QSet<QString> WordNetSubjectNouns::parse(const QByteArray &nounData, const QByteArray &nounIndex,
                                         const QList<QByteArray> &otherIndexes, const QStringList &roots)
{
    QHash<int, std::vector<int>> hypernyms; // by offset
    QSet<int> rootOffsets;
    WordNetLine::eachIn(nounData, [&](WordNetLine line) {
        const int offset = line.nextNumber();
        line.skip(2); // the lexicographer file, the type
        for (int words = line.nextNumber(16); words > 0; --words) {
            if (roots.contains(QString::fromLatin1(line.next())))
                rootOffsets.insert(offset);
            line.skip(1); // the lexicographer's id
        }
        std::vector<int> &up = hypernyms[offset];
        for (int pointers = line.nextNumber(); pointers > 0; --pointers) {
            const QByteArrayView symbol = line.next();
            const int target = line.nextNumber();
            const QByteArrayView partOfSpeech = line.next();
            line.skip(1); // source and target
            if ((symbol == "@" || symbol == "@i") && partOfSpeech == "n")
                up.push_back(target);
        }
    });

    QHash<int, bool> under; // by offset: whether a root is among its hypernyms, worked out once
    std::function<bool(int)> isUnder = [&](int offset) -> bool {
        if (rootOffsets.contains(offset))
            return true;
        if (const auto known = under.constFind(offset); known != under.cend())
            return *known;
        under.insert(offset, false); // a cycle ends here
        bool found = false;
        for (const int hypernym : hypernyms.value(offset))
            found = found || isUnder(hypernym);
        under.insert(offset, found);
        return found;
    };

    QSet<QByteArray> nouns;
    WordNetLine::eachIn(nounIndex, [&](WordNetLine line) {
        const QByteArrayView lemma = line.next();
        line.skip(1); // the part of speech
        if (line.nextNumber() != 1)
            return;
        line.skip(line.nextNumber() + 2); // the pointers' symbols, the sense count, the tagged count
        if (isUnder(line.nextNumber()))
            nouns.insert(lemma.toByteArray());
    });
    for (const QByteArray &index : otherIndexes)
        WordNetLine::eachIn(index, [&](WordNetLine line) { nouns.remove(line.next().toByteArray()); });

    QSet<QString> lemmas;
    for (const QByteArray &noun : std::as_const(nouns))
        lemmas.insert(QString::fromLatin1(noun).replace(u'_', u' ').toLower());
    return lemmas;
}

QSet<QString> WordNetSubjectNouns::read(const QString &folder, const QStringList &roots)
{
    const QDir files(folder);
    const MappedFile data(files.filePath(QStringLiteral("data.noun")));
    const MappedFile index(files.filePath(QStringLiteral("index.noun")));
    const MappedFile verbs(files.filePath(QStringLiteral("index.verb")));
    const MappedFile adjectives(files.filePath(QStringLiteral("index.adj")));
    return parse(data.bytes(), index.bytes(), {verbs.bytes(), adjectives.bytes()}, roots);
}
