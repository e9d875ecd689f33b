#pragma once

#include "FreeDictEntry.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// The English–Turkish source answers a variant spelling or an irregular form
// only by naming its main word: "armour: (bak.) armor.", "awoke: (bak.)
// awake.". Followed, the reference shows the main word's own senses where
// the variant is looked up, as a reader of real text needs.
class CrossReferences
{
public:
    // The entries as RunOnLayout separates them: each one's own senses first.
    explicit CrossReferences(const std::vector<std::vector<FreeDictEntry>> &entries);

    // The main word with its own senses, when each of the entry's own senses
    // refers to that one word and it is in the dictionary with senses of its
    // own; a reference to another reference is not followed.
    std::optional<FreeDictEntry> followed(const FreeDictEntry &entry) const;

private:
    static QString referredWord(const FreeDictEntry &entry);

    QHash<QString, FreeDictEntry> m_words; // lower-cased headword → headword and own senses
};
