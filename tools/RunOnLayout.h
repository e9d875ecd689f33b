#pragma once

#include "FreeDictEntry.h"

#include <QString>
#include <vector>

// The English–Turkish source runs derived words on inside a sense, marked
// only by two blanks and a stress mark: "çalı gibi, gür. bushiness  çalı
// gibi oluş", "abdica'tion  tahttan feragat". Its converter then numbered on
// through them, so the senses after a run-on word are that word's, not the
// headword's: in "4. çok dik abruptly  birdenbire 5. terslikle", "terslikle"
// is "abruptly".
namespace RunOnLayout {

// The headword with its own senses, then each run-on word (its stress mark
// dropped) with the senses that follow it.
std::vector<FreeDictEntry> separated(const FreeDictEntry &entry);

// The meaning of an entry given as `separated` gives it: its own senses
// numbered, then each run-on word on a line of its own: "• abruptly:
// birdenbire; terslikle".
QString laidOut(const std::vector<FreeDictEntry> &separated);

} // namespace RunOnLayout
