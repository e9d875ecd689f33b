#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Which words of an English WordNet synset readers meet in that sense, from
// WordNet 3.0 (Debian's wordnet-base): the tag counts of each word's sense
// in the sense-tagged corpus (cntlist.rev) and each word's first senses (the
// index files, which list a word's senses from the most frequent). The
// synset "perplex, vex, stick, get, puzzle, mystify, baffle, …" is "get"
// only in get's eleventh sense, which the corpus never met, and "puzzle" six
// times: a reader of "ağzı açık kalmak" is served by "puzzle", not "get".
class WordNetSenses
{
public:
    // A synset's word as WordNet 3.1 lists it (KeNet's English side): the
    // lexicographer's id tells it apart from the same word's other synsets
    // in the same file. Synsets are matched across the versions by their
    // words and ids.
    struct Word
    {
        QString lemma;
        int lexId = 0;
    };

    // Throws RuntimeError naming a file that is missing or unreadable.
    static WordNetSenses read(const QString &folder);

    // One part of speech's data and index files ("n", "v", "a", "r").
    void addPartOfSpeech(char partOfSpeech, const QByteArray &data, const QByteArray &index);
    void addCounts(const QByteArray &counts);

    // The synset's words that readers meet in it: those the corpus met in
    // this sense, most often first, then those whose first or second sense it
    // is ("trawl" for the net), and names. A synset WordNet 3.0 does not
    // hold, or whose words are all far senses met nowhere, keeps its words
    // as they are.
    QStringList wordsMetIn(char partOfSpeech, const std::vector<Word> &words) const;

private:
    // The files name 117,000 synsets and 150,000 words: keyed by a 64-bit
    // hash of their names rather than by the names, they are read without an
    // allocation per name, which would cost the build half a second.
    using Key = quint64;
    struct Synset
    {
        int offset = 0;
        int lexFile = 0;
        char type = 'n'; // "s" for an adjective satellite
    };
    static constexpr qsizetype nearSenses = 2;

    QHash<Key, Synset> m_synsets;                                // by part of speech, words and ids
    QHash<Key, std::array<int, nearSenses>> m_nearSenses;       // by part of speech and lemma: synset offsets
    QHash<Key, int> m_counts;                                    // by sense: tag count
};
