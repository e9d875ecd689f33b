#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <QSet>
#include <vector>

// The English–Turkish source lists a word's other spellings in its headword:
// "clon, clone", "wadi , wady", "behoove, ing behove" (the British one after
// its label), "poetic,-ical" (an ending). A reader who meets "wady" finds
// nothing, and one who looks up "wadi" gets a headword that is no word.
// Each entry goes under its first spelling, naming the others in its
// meaning, and each other spelling gets an entry of its own.
class SpellingVariants
{
public:
    // The entry under its first spelling, the others in `otherSpellings`
    // with their share of the pronunciation. A spelling is taken when it
    // begins with the first one's letter and `english` knows each of its
    // words, or when it is an ending that overlaps the first spelling's end
    // ("poetic,-ical" is poetical); the entry stays as it is when a part is
    // something else: "azov, sea of" a name, "am, ma" two words.
    static FreeDictEntry apart(FreeDictEntry entry, const SpellingDictionary &english);

    // `knownHeadwords`, lower-cased: a spelling that has an entry of its own
    // gets no second one.
    explicit SpellingVariants(QSet<QString> knownHeadwords);

    // One row per other spelling of `shown.front()` that has no entry yet:
    // the laid-out meaning under that spelling and its pronunciation, then
    // "(bak.) " and the first spelling.
    std::vector<DictionaryRow> rows(const std::vector<FreeDictEntry> &shown);

private:
    QSet<QString> m_known;
};
