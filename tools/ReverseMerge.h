#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"

#include <QStringList>
#include <vector>

// The Turkish–English dictionary: the small FreeDict Turkish–English source
// merged with the English–Turkish one read backwards, so that every Turkish
// rendering becomes a headword listing the English words it translates.
namespace ReverseMerge {

// The Turkish renderings a sense offers: its comma- or semicolon-separated
// phrases of one to three words, before any example or run-on entry, without
// labels, notes or English words that derive from `headword`.
QStringList renderings(const QString &sense, const QString &headword);

// One row per Turkish headword; spellings that differ only in what the
// Turkish sort key folds (case, circumflex) are one headword. A headword
// found in both sources keeps the Turkish–English article and gains one
// more sense with the English words it does not list yet.
std::vector<DictionaryRow> merge(const std::vector<FreeDictEntry> &turkishEnglish,
                                 const std::vector<FreeDictEntry> &englishTurkish);

} // namespace ReverseMerge
