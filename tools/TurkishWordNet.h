#pragma once

#include "FreeDictEntry.h"
#include "WordNetSenses.h"

#include <QByteArray>
#include <QString>
#include <vector>

// KeNet, the Turkish WordNet (npm package nlptoolkit-wordnet): each Turkish
// synset's words, linked to the synsets of the English WordNet 3.1 that they
// translate. Read as Turkish–English, "bağımlılık" gives "dependence,
// dependance, dependency" and "addiction, …", one sense per linked synset.
// Only the words and their links are used, not the definitions.
namespace TurkishWordNet {

// One entry per Turkish word, its senses the English words of each synset it
// is linked to that readers meet in that sense (WordNetSenses), in the
// synsets' own order, without an element's symbol, its atomic number or a
// numeral where the synset has a word ("plutonium", not "Pu, atomic number
// 94"). A placeholder ("(özel isim)"), a
// tagged corpus's token ("-lrb-", "$"), a number and a Latin name that the
// English synset spells alike ("Clupeidae") are no Turkish headwords.
// Throws RuntimeError naming a file that is missing or unreadable.
std::vector<FreeDictEntry> read(const QString &turkishPath, const QString &englishPath, const WordNetSenses &senses);

// The same from the two files' text, one synset a line.
std::vector<FreeDictEntry> parse(const QByteArray &turkish, const QByteArray &english, const WordNetSenses &senses);

} // namespace TurkishWordNet
