#pragma once

#include <QString>

// The dictionary's English is American ("color", "center", "analyze"); a
// reader selects British text as often. The American spelling of a British
// word or of one of its forms: "honours" → "honors", "optimised" →
// "optimized", "centres" → "centers", "catalogue" → "catalog", "anaemia" →
// "anemia", "grey" → "gray".
namespace BritishSpelling {

// Empty when no British spelling shows in the word. The word arrives in
// lower case; what comes back may be no English word at all ("exercise" →
// "exercize"), so only a headword found with it counts.
QString american(const QString &word);

} // namespace BritishSpelling
