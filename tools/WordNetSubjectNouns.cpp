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
std::vector<QSet<QString>> WordNetSubjectNouns::parse(const QByteArray &nounData, const QByteArray &nounIndex,
                                                      const QList<QByteArray> &otherIndexes,
                                                      const std::vector<QStringList> &subjects)
{
    using Subjects = quint32; // one bit per subject
    Q_ASSERT(subjects.size() <= 32);
    auto subjectsRootedAt = [&subjects](const QString &word) {
        Subjects found = 0;
        for (size_t i = 0; i < subjects.size(); ++i)
            if (subjects[i].contains(word))
                found |= Subjects{1} << i;
        return found;
    };
    QHash<int, std::vector<int>> hypernyms; // by offset
    QHash<int, Subjects> roots;             // by offset: the subjects it is a root of
    WordNetLine::eachIn(nounData, [&](WordNetLine line) {
        const int offset = line.nextNumber();
        line.skip(2); // the lexicographer file, the type
        for (int words = line.nextNumber(16); words > 0; --words) {
            if (const Subjects rooted = subjectsRootedAt(QString::fromLatin1(line.next())))
                roots[offset] |= rooted;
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

    QHash<int, Subjects> under; // by offset: the subjects among whose roots' hyponyms it is, worked out once
    std::function<Subjects(int)> subjectsOf = [&](int offset) -> Subjects {
        if (const auto known = under.constFind(offset); known != under.cend())
            return *known;
        under.insert(offset, 0); // a cycle ends here
        Subjects found = roots.value(offset);
        for (const int hypernym : hypernyms.value(offset))
            found |= subjectsOf(hypernym);
        under.insert(offset, found);
        return found;
    };

    QHash<QByteArray, Subjects> nouns;
    WordNetLine::eachIn(nounIndex, [&](WordNetLine line) {
        const QByteArrayView lemma = line.next();
        line.skip(1); // the part of speech
        if (line.nextNumber() != 1)
            return;
        line.skip(line.nextNumber() + 2); // the pointers' symbols, the sense count, the tagged count
        if (const Subjects found = subjectsOf(line.nextNumber()))
            nouns.insert(lemma.toByteArray(), found);
    });
    for (const QByteArray &index : otherIndexes)
        WordNetLine::eachIn(index, [&](WordNetLine line) { nouns.remove(line.next().toByteArray()); });

    std::vector<QSet<QString>> lemmas(subjects.size());
    for (auto noun = nouns.cbegin(); noun != nouns.cend(); ++noun)
        for (size_t i = 0; i < subjects.size(); ++i)
            if (*noun & (Subjects{1} << i))
                lemmas[i].insert(QString::fromLatin1(noun.key()).replace(u'_', u' ').toLower());
    return lemmas;
}

std::vector<QSet<QString>> WordNetSubjectNouns::read(const QString &folder, const std::vector<QStringList> &subjects)
{
    const QDir files(folder);
    const MappedFile data(files.filePath(QStringLiteral("data.noun")));
    const MappedFile index(files.filePath(QStringLiteral("index.noun")));
    const MappedFile verbs(files.filePath(QStringLiteral("index.verb")));
    const MappedFile adjectives(files.filePath(QStringLiteral("index.adj")));
    return parse(data.bytes(), index.bytes(), {verbs.bytes(), adjectives.bytes()}, subjects);
}
