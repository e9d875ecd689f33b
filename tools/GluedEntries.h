#pragma once

#include "FreeDictEntry.h"

#include <vector>

// The English–Turkish source prints a one-line entry, a variant's reference
// ("gipsy (bak.) gypsy.") or an affix ("nepho- (önek) bulut"), at the end of
// the entry before it, and its converter left it there as that entry's
// text: "ginseng … bir çeşit kök. gipsy (bak.) gypsy.". Nobody finds
// "gipsy", "honour" or "giga" then, and "ginseng" reads as if it meant
// "gipsy".
namespace GluedEntries {

// The entry, then the one-line entry glued to its last sense as an entry of
// its own ("gipsy: (bak.) gypsy", "doomsday: (bak.) domesday" after "doom",
// "nepho-: (önek) bulut"). A reference back to the headword ("gayly (bak.)
// gay" under "gay") or from an idiom of the headword ("Julian calendar
// (bak.) calendar", "complementary colors (bak.) color" under "complement")
// is the headword's own and stays.
std::vector<FreeDictEntry> apart(FreeDictEntry entry);

} // namespace GluedEntries
