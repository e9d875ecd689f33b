#pragma once

#include "EntryRenderings.h"
#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <QSet>
#include <QString>
#include <vector>

// The English–Turkish source runs derived words and idioms on inside a
// sense: "çalı gibi, gür. bushiness  çalı gibi oluş", "abdica'tion  tahttan
// feragat", "bekletmek. wait on hizmetçilik yapmak". Its converter then
// numbered on through them, so the senses after a run-on entry are that
// entry's, not the headword's: in "4. çok dik abruptly  birdenbire 5.
// terslikle", "terslikle" is "abruptly"; in "wait on hizmetçilik yapmak 5.
// ziyaretine gitmek", "ziyaretine gitmek" is "wait on".
class RunOnLayout
{
public:
    // The references tell an idiom's English words from the Turkish senses
    // that follow them; `phrases` (WordNetPhrases) and `renderings` tell an
    // idiom whose words Turkish spells too ("piston ring piston yayı",
    // "tensile test germe deneyi").
    RunOnLayout(const SpellingDictionary &english, const SpellingDictionary &turkish, QSet<QString> phrases = {},
                EntryRenderings renderings = {});

    // The headword with its own senses, then each run-on entry (a derived
    // word with its stress mark dropped, or an idiom that begins with the
    // headword) with the senses that follow it. Two derived words listed
    // with a comma ("arid'ity, aridness  kuraklık") are two entries with the
    // same senses.
    std::vector<FreeDictEntry> separated(const FreeDictEntry &entry) const;

    // The meaning of an entry given as `separated` gives it: its own senses
    // numbered, then each run-on entry on a line of its own: "• abruptly:
    // birdenbire; terslikle", entries in a row with the same senses on one.
    static QString laidOut(const std::vector<FreeDictEntry> &separated);

private:
    const SpellingDictionary &m_english;
    const SpellingDictionary &m_turkish;
    QSet<QString> m_phrases;
    EntryRenderings m_renderings;
};
