#pragma once

#include "DictionaryRow.h"
#include "SpellingDictionary.h"

#include <vector>

// The English–Turkish source lists a word's other spellings in its headword:
// "clon, clone", "conveyer, conveyor", "camomile, chamomile", "behoove, ing
// behove" (the British one after its label). Only the first begins the
// headword, so a reader who meets "clone" finds nothing. Each other spelling
// becomes an entry of its own: the same meaning, then "(bak.) clon".
namespace SpellingVariants {

// A spelling is taken when it begins with the first one's letter, `english`
// knows each of its words and the dictionary has no entry for it; "graphic,
// ical" and "paralyze, ing -ise" list endings, "azov, sea of" a name.
std::vector<DictionaryRow> rows(const std::vector<DictionaryRow> &entries, const SpellingDictionary &english);

} // namespace SpellingVariants
