#pragma once

#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// Undoes the damage the English–Turkish source took when it was scanned
// from print, judged by spelling references:
// - letters misread in headwords ("repiace", "chanqeable", "resistsnce"),
//   corrected when the English reference knows the corrected word and not
//   the damaged one;
// - compounds that lost their hyphen or blank ("wellknown", "motherofpearl"),
//   made findable by their hyphenated and spaced forms;
// - words split by a line end ("du- ruma", "bü- tün", "görün - mek") inside meanings,
//   joined when the joined word is Turkish or English; a split whose halves
//   do not join into a word stays as it is;
// - words split by a blank ("effemi nately", "ha reketi", "uygu lama"),
//   joined when a half is no word of either reference and the joined word
//   is one (with Turkish endings), or when both halves are words but the
//   source writes them as one far more often ("da yanmak", "oy nama");
// - a digit or a capital read for the letter it looks like inside meanings
//   ("gü1üş", "kuma51", "tel3şçı", "iSi"), corrected when exactly one
//   reading is a known word (with Turkish endings);
// - a capital I read for l, ı or i inside meanings ("öIçüsü", "Istırap"),
//   corrected when exactly one reading is a known word;
// - Turkish letters read as plain ones inside meanings ("yapllan",
//   "lastigi", "gosteren", "butun"), corrected when exactly one reading with
//   the fewest letters changed is a Turkish word (and, for more than one
//   letter, written elsewhere in the source);
// - a letter read as one that looks like it inside meanings ("kıvtılma", "kanşık",
//   "oiuş", "tapmmak", "questlon"), corrected in a word rare in the source
//   and known to neither reference when exactly one look-alike reading is
//   known to one (with Turkish endings) and written elsewhere in the source;
//   a close-set "rı" read as "n" also when the reading is written nowhere
//   else, and in a word the source repeats when the reading is written three
//   times as often.
class ScanningRepair
{
public:
    struct Counts
    {
        int misreadHeadwords = 0;
        int gluedCompounds = 0;
        int splitWords = 0;
        int blankSplitWords = 0;
        int misreadCapitalI = 0;
        int misreadDigitsAndCapitals = 0;
        int misreadTurkishLetters = 0;
        int misreadLookAlikes = 0;
    };

    // `entries` are the dictionary's own: a correction never turns a
    // headword into another it already has.
    ScanningRepair(const SpellingDictionary &english, const SpellingDictionary &turkish,
                   const std::vector<FreeDictEntry> &entries);

    // The one-word headword with misread letters corrected; unchanged when
    // the reference knows it, or not exactly one correction gives a known
    // word that is not a headword yet.
    QString correctedHeadword(const QString &headword) const;
    // {"well-known", "well known"} for "wellknown"; empty unless the word is
    // unknown and splits into known words in exactly one way.
    QStringList compoundSpellings(const QString &headword) const;
    QString joinedSplits(const QString &text) const;
    QString joinedBlankSplits(const QString &text) const;
    QString correctedDigitsAndCapitals(const QString &text) const;
    QString correctedCapitalI(const QString &text) const;
    QString correctedTurkishLetters(const QString &text) const;
    // A word that spells the entry's own headword is the borrowed word itself ("toman").
    QString correctedLookAlikes(const QString &text, const QString &headword) const;

    // The repaired entry, then one copy per further spelling of a compound.
    std::vector<FreeDictEntry> repair(FreeDictEntry entry);
    const Counts &counts() const { return m_counts; }

private:
    bool isEnglishWord(const QString &word) const;
    bool isWord(const QString &word) const;
    bool fitsCompound(const QStringList &before, const QString &part, bool last) const;
    bool isWordOrForm(const QString &joined, qsizetype splitAt) const;
    bool isWrittenJoined(const QString &first, const QString &second, const QString &joined) const;

    const SpellingDictionary &m_english;
    const SpellingDictionary &m_turkish;
    QSet<QString> m_headwords; // lower-cased
    QHash<QString, int> m_wordCounts; // how often each word is written in the meanings
    QHash<QString, int> m_writtenApart; // of the words written often, how often as two, one blank apart
    mutable QHash<QString, bool> m_isWord; // what isWord found, since the same words come again and again
    Counts m_counts;
};
