#pragma once

#include "FreeDictEntry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <vector>

// The Turkish words each entry of the English–Turkish source renders its
// headword with. An idiom's word that Turkish spells too ("net", "meal",
// "test") is English where the senses after it translate it: in "casting
// net serpme ağ" the entry of "net" gives "ağ"; in "blood group kan grubu"
// no entry of "kan" gives "grubu".
class EntryRenderings
{
public:
    EntryRenderings() = default;
    explicit EntryRenderings(const std::vector<FreeDictEntry> &entries);

    // Whether a word of `turkish` is one the entry of `english` (or of its
    // singular) renders it with, as it stands or with an ending ("ağı",
    // "çubuğu" of "çubuk"). Never for a word the entry renders with itself,
    // Turkish's word too ("golf", "opera", "net" in "net profit net kâr").
    bool rendersIn(const QString &english, QStringView turkish) const;

private:
    QHash<QString, QSet<QString>> m_words; // by lower-cased headword
};
