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
// theatre"), unless a letter more or less makes it a word ("cypres").
class GluedPhrases
{
public:
    GluedPhrases(const SpellingDictionary &english, const std::vector<FreeDictEntry> &englishTurkish,
                 const WordNetSpellings &writtenApart);

    // The phrase `word` glues, or `word` itself.
    QString spaced(const QString &word) const;
    // The sense with each of its comma-separated words spaced.
    QString spacedSense(const QString &sense) const;

private:
    bool isOneLetterOff(const QString &word) const;

    const SpellingDictionary &m_english;
    const WordNetSpellings &m_writtenApart;
    QString m_phrases; // every headword and sense, lower-cased, words between single blanks
};
