#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <vector>

// The English–Turkish source runs derived words on inside another word's
// entry: "abbreviation" under "abbreviate", "manually" under "manual",
// "talented" under "talent". A reader meets them in text and looks them up
// by themselves, so each run-on word the dictionary has no entry for becomes
// one: its own senses, then "(bak.) abbreviate" on a line of its own for
// the word it came from.
namespace RunOnHeadwords {

// `entries` as RunOnLayout separates them. A run-on word is taken only when
// `english` knows each of its words: "süperscription" and "arts and crafts
// el" are scanning damage, not words. The first entry to run a word on gives
// its senses.
std::vector<DictionaryRow> rows(const std::vector<std::vector<FreeDictEntry>> &entries, const SpellingDictionary &english);

} // namespace RunOnHeadwords
