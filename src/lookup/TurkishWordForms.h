#pragma once

#include "WordFormAnalyser.h"

// Turkish inflection undone: a suffix grammar read over what follows each
// possible stem. A stem is proposed only when the whole rest of the word is a
// well-formed chain of inflectional endings for it (case, possessive, plural,
// person, tense, mood, negation, voice, participles and verbal nouns), with
// vowel harmony, buffer letters, consonant alternation and dropped vowels
// taken back. Verbs are proposed in their dictionary form (stem + -mak/-mek).
// Derivational endings (-lI, -sIz, -lIk, -CI) are left alone: the word they
// make is a different headword, not a form of the shorter one.
class TurkishWordForms final : public WordFormAnalyser
{
public:
    // Longest stem first (kalem-i, not kale-m-i), save for readings that
    // are rare though well-formed; every candidate is asked of `isHeadword`
    // once, and only headwords are returned.
    std::vector<QString> lemmas(const QString &word, const HeadwordTest &isHeadword) const override;
};
