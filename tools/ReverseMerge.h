#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

// The Turkish–English dictionary: the small FreeDict Turkish–English source
// merged with English–Turkish sources read backwards, so that every Turkish
// rendering becomes a headword listing the English words it translates.
class ReverseMerge
{
public:
    // The spelling references tell English words that leaked into the
    // renderings from Turkish ones, and which Turkish words are names.
    // Either may be empty, which turns its checks off. `usage` tells how
    // often readers meet each English word (WordNetUsage); empty, every word
    // counts as met alike. `wordListSizes` tells how common the words the
    // corpus never met are (WordListSizes); empty, they all count as rare.
    ReverseMerge(const SpellingDictionary &english, const SpellingDictionary &turkish, QHash<QString, int> usage = {},
                 QHash<QString, int> wordListSizes = {});

    // The Turkish renderings a sense offers: its comma- or semicolon-separated
    // phrases of one to three words, before any example or run-on entry,
    // without labels, notes or English words that derive from `headword`.
    QStringList renderings(const QString &sense, const QString &headword) const;

    // A headword found here keeps this article first, the words of each of
    // its senses in the order of their usage.
    void addTurkishEnglish(const std::vector<FreeDictEntry> &entries);
    // Read backwards: each rendering lists the entry's English headword.
    // Added in order, the first source telling how common its words are.
    void addEnglishTurkish(const std::vector<FreeDictEntry> &entries);

    // A Turkish word that no source added so far translates gets these
    // entries' senses (TurkishWordNet) as they stand: the other sources'
    // order stays as it is. Their spelling counts as one rendering's, so that
    // where the same word spelt otherwise is merged in, the spelling more
    // sources give names the entry ("mesleki", not KeNet's "meslekî").
    void addWhereMissing(const std::vector<FreeDictEntry> &entries);
    // A second opinion on the words read backwards: each entry's English
    // words for its Turkish headword (TurkishWordNet). Of the words it
    // confirms, the one readers meet most often leads, when they meet it
    // more often than the word that would lead otherwise ("encourage" before
    // "incite" for "teşvik etmek"). Of words that give the Turkish one as
    // soon, a confirmed one goes before those it does not confirm, however
    // often readers meet them ("root" before "race" for "kök"), and in a
    // sense of the Turkish–English source the words it confirms go first
    // ("ekmek": "bread, loaf").
    void confirmWith(const std::vector<FreeDictEntry> &entries);

    // One row per Turkish headword, in the order of the headwords. Spellings
    // that differ in case are one headword; spellings that differ by a
    // circumflex are one only when they translate the same English words
    // ("ahlak" and "ahlâk", but not "kar" and "kâr"). The English words are
    // listed by how central the Turkish word is to them: first those whose
    // entries give it first ("head" before "first" for "baş"); among those,
    // the word readers meet more often ("look" before "watch", "year" before
    // "twelvemonth"), a word before an idiom, then the word more entries
    // agree on. A word neither WordNet's corpus nor SCOWL's lists know comes
    // after all the others ("orgy" before "spooniness" for "aşırı
    // düşkünlük"). A loanword's own English word, sounded alike, leads when
    // readers meet it as often ("biyografi": "biography" before "life
    // history").
    // An English word's plural goes when the word itself is listed.
    std::vector<DictionaryRow> rows() const;

private:
    struct Translation
    {
        QString english;
        int rank = 0;   // where the rendering stood in the English entry: 0 = first of its first sense
        int weight = 0; // see m_weights
        int entries = 0; // how many entries, of every source, give the Turkish word for it
    };
    struct Article
    {
        QString turkishEnglishSpelling;  // the Turkish–English source's, if any
        QHash<QString, int> spellings;   // of the renderings, with their counts
        QString pronunciation;
        QStringList senses;
        QHash<QString, Translation> translations; // by lower-cased English word

        QString headword() const;
        QSet<QString> englishWords() const;
        void absorb(const Article &other);
    };

    bool isEnglishOnly(const QString &word) const;
    std::vector<QStringList> verbsApart(const QStringList &words) const;
    int usage(const QString &english) const;
    int rarity(const QString &english, int used) const;
    QString byUsage(const QString &sense) const;
    static QString confirmedFirst(const QString &sense, const QSet<QString> &confirmed);
    QString withNamesCapitalised(const QString &headword) const;
    QString fold(const QString &spelling) const;
    std::vector<Article> mergedSpellings() const;
    void leadWithConfirmed(const QSet<QString> &confirmed, std::vector<Translation> &translations) const;
    void leadWithCognate(const QString &headword, std::vector<Translation> &translations) const;

    const SpellingDictionary &m_english;
    const SpellingDictionary &m_turkish;
    QHash<QString, Article> m_articles; // by spelling in lower case
    // How many senses the English word's entry has, a measure of how common
    // it is: "year" has five, "twelvemonth" one.
    QHash<QString, int> m_weights;
    QHash<QString, int> m_usage;
    QHash<QString, int> m_wordListSizes;
    QHash<QString, QSet<QString>> m_confirmed; // by spelling in lower case, the English words' translationKey
};
