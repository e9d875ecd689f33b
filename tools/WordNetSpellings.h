#pragma once

#include "SpellingDictionary.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The English–Turkish source lost the hyphens, blanks and apostrophes of
// compounds and borrowed phrases as well: "hocuspocus", "forgetmenot",
// "abinitio", "newzealand", "abomb", "oer". The spelling reference knows
// no part of "initio" or "abomb" to split them at, but WordNet (Debian's
// wordnet-base) lists them written apart, in their own letter case:
// "hocus-pocus", "ab initio", "New Zealand", "A-bomb", "o'er".
class WordNetSpellings
{
public:
    // From WordNet's four data files; throws RuntimeError naming a file
    // that is missing or unreadable.
    static WordNetSpellings read(const QString &folder);
    // One data file's lemmas added.
    void add(QByteArrayView data);

    // `headword` as WordNet writes it apart, when neither `english` nor
    // WordNet knows it glued and exactly one lemma has its letters;
    // otherwise `headword` itself. A capital the source gives stays.
    QString apart(const QString &headword, const SpellingDictionary &english) const;
    // The source glued some of the idioms it runs on in a sense too: a word
    // at a sentence's start that begins with the headword is written apart
    // as `apart` writes it ("kırıştırılmış. corrugatediron oluklu demir
    // levha" under "corrugate", "doubleedged" "double-edged").
    QString idiomsApart(const QString &sense, const QString &headword, const SpellingDictionary &english) const;

private:
    QSet<QString> m_lemmas;                     // lower-cased, words between blanks
    QHash<QString, QStringList> m_writtenApart; // by their lower-cased letters alone: "abinitio"
};
