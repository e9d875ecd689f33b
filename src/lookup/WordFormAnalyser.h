#pragma once

#include <QString>
#include <functional>
#include <vector>

// Whether a text is a headword of the dictionary being searched, folded as
// that dictionary folds letters. Analysers only propose; what is answered is
// always something the dictionary itself holds.
using HeadwordTest = std::function<bool(const QString &candidate)>;

// Maps a word as it stands in running text ("kitaplarımızdan", "children")
// to the dictionary forms it can be an inflection of.
class WordFormAnalyser
{
public:
    virtual ~WordFormAnalyser() = default;

    // The headwords `word` is a form of, most likely first; empty when the
    // word is no form of any headword. `word` is one word with surrounding
    // punctuation already removed, in the case it was written in.
    virtual std::vector<QString> lemmas(const QString &word, const HeadwordTest &isHeadword) const = 0;
};
