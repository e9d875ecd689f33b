#pragma once

#include "FreeDictEntry.h"
#include "SpellingDictionary.h"
#include "WordNetSpellings.h"

#include <QString>
#include <vector>

// The Turkish–English source glued many English phrases into one word:
// "layholdof", "beasleep", "comeabout", "AtlanticOcean",
// "UnitedStatesofAmerica". A glued phrase is taken apart where it splits
// into words the English reference knows in exactly one way that the
// English–Turkish source writes as a phrase somewhere ("lay hold of");
// "colour" would split into "col our", which it never writes. One that does
// not split so takes WordNet's spelling when WordNet writes its letters
// apart one way only ("excathedra" is "ex cathedra", "movietheatre" "movie
// theatre"), unless a letter more or less makes it a word ("cypres"). The
// English–Turkish source glued some of its own run-on idioms the same way.
class GluedPhrases
{
public:
    GluedPhrases(const SpellingDictionary &english, const std::vector<FreeDictEntry> &englishTurkish,
                 const WordNetSpellings &writtenApart);

    // The phrase `word` glues, or `word` itself.
    QString spaced(const QString &word) const;
    // The sense with each of its comma-separated words spaced.
    QString spacedSense(const QString &sense) const;
    // An English–Turkish sense with the idioms it runs on at a sentence's
    // start written apart as WordNet writes them, where they begin with the
    // headword: "kırıştırılmış. corrugatediron oluklu demir levha" under
    // "corrugate", "doubleedged" "double-edged"; "mediatorship" is no lemma's
    // letters, and stays.
    QString spacedIdioms(const QString &sense, const QString &headword) const;

private:
    bool isOneLetterOff(const QString &word) const;

    const SpellingDictionary &m_english;
    const WordNetSpellings &m_writtenApart;
    QString m_phrases; // every headword and sense, lower-cased, words between single blanks
};
