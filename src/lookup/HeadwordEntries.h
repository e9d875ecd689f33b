#pragma once

#include "store/DictionaryDatabase.h"

#include <QString>
#include <QVarLengthArray>
#include <vector>

// One headword with every entry the dictionary keeps under it: the sources
// give a word that is a noun and a verb ("book"), or several unrelated
// words spelt alike ("file": eğe, dosya), one entry each.
struct HeadwordEntries
{
    QString headword;
    // In the query's order. Most headwords have one entry, and a crowded
    // prefix lists tens of thousands: one allocation each would cost more
    // than reading them.
    QVarLengthArray<qint32, 1> numbers;
};

namespace HeadwordEntryList {

// The rows of one search with each headword once, where it first appears.
// The search orders them by sort key and headword, so the rows of one
// headword follow one another.
std::vector<HeadwordEntries> group(const std::vector<HeadwordRow> &rows);

// The entries' meanings as one text, the common sense first; with more than
// one entry each is headed by its roman number (I., II., …), since the
// meanings number their own senses 1., 2., ….
QString meaning(DictionaryDatabase &database, int dictionary, const HeadwordEntries &entries);

// The order in which `meanings` of one headword are shown, as indexes: the
// fullest entry first, since the sources mark no part of speech and the
// common word is the one given the most senses and set phrases; entries
// that are only an abbreviation or an affix last; otherwise as stored.
std::vector<size_t> commonFirst(const std::vector<QString> &meanings);

} // namespace HeadwordEntryList
