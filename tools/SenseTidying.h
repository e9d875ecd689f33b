#pragma once

#include "FreeDictEntry.h"
#include "SpellingDictionary.h"

#include <QHash>
#include <QString>
#include <vector>

// The English–Turkish source was typed by many hands, each writing the
// subject labels its own way: "(A.B.D.)", "(A.B.D)", "(ABD)", "( ABD)" and a
// bare "ABD," are one label, as are "(İng.)", "(ing)" and "ing.". Senses
// also begin with the stray ". " or ")" of a line that was cut, or hold
// nothing but labels once the word they labelled was lost ("ing. (bot.)"),
// a note's label is closed before the note ends ("(çoğ.) leaves)"), and
// the endings of a doubled consonant lose their hyphens ("(ted, ting)"),
// and the trade-mark label comes apart ("(tic.) mark."). A full stop that
// ends a sense before a run-on entry often stands at the entry's word
// ("bariz .edginess sinirlilik") or has lost its blank ("hava tüfeği.air
// hammer"), which hides the entry. A note on a verb's forms was cut into
// senses of its own at each semicolon ("1. (sprang veya sprung 2. sprung)
// yay gibi fırlamak"). The note on a verb's forms heads the entry, though
// its senses begin with the noun ("1. (-ped, -ping) harita … 3. haritasını
// yapmak").
// Tidying writes each label the way the source writes it most often, drops
// the stray marks and the senses that translate nothing.
class SenseTidying
{
public:
    struct Counts
    {
        int respelledLabels = 0;
        int bareLabels = 0;
        int strayMarks = 0;
        int emptySenses = 0;
        int closedNotes = 0;
        int hyphenatedEndings = 0;
        int tradeMarkLabels = 0;
        int placedStops = 0;
        int rejoinedNotes = 0;
        int movedVerbForms = 0;
    };

    // Learns each label's spellings from the entries. A bare word is taken
    // for a label only when the label is an abbreviation and `turkish` does
    // not know the word ("ilâç," is Turkish, "ing." is not).
    SenseTidying(const std::vector<FreeDictEntry> &entries, const SpellingDictionary &turkish);

    // Changes only the senses; an entry left without senses keeps none.
    FreeDictEntry tidied(FreeDictEntry entry);
    const Counts &counts() const { return m_counts; }

private:
    QString respelledLabels(const QString &sense);
    QString bareLabelEnclosed(const QString &sense);
    QString colloquialLabelEnclosed(const QString &sense);
    QString americanLabelEnclosed(const QString &sense);
    QString withoutStrayMarks(const QString &sense);
    QString noteClosedAtItsEnd(const QString &sense);
    QString endingsHyphenated(const QString &sense);
    QString tradeMarkLabelJoined(const QString &sense);
    QString stopsPlaced(const QString &sense);
    QStringList notesRejoined(const QStringList &senses);
    QStringList verbFormsAtTheVerb(QStringList senses);
    bool holdsOnlyLabels(const QString &sense) const;
    bool isTurkishWord(QString word) const;

    const SpellingDictionary &m_turkish;
    QHash<QString, QString> m_spelling; // a label's letters, lower-cased → its usual spelling
    Counts m_counts;
};
