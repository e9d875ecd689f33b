#pragma once

#include "FreeDictEntry.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <vector>

// Undoes what the converter of the FreeDict English–Turkish source did to
// its text. The converter wrapped every run of letters that looked like a
// subject label into "(label.)", inside words too: "kısım" became
// "(kıs.)ım", "aaron's rod" "aaron(s.) rod", "ask" "(ask.)"; it wrote the
// Turkish ı ş ğ İ Ş Ğ as ý þ ð Ý Þ Ð, the hyphen as U+2010, and "!" as
// "(I.)", dropped the s of a possessive ("one' wishes"), and left a
// homograph's number in its headword ("ear(1)"), and an optional ending's
// brackets ("emphaticical" for "emphatic(al)"). Which
// "(label.)" is a real label and which a word piece is decided from the
// dictionary's own vocabulary, learnt from its undamaged text.
class ConverterRepair
{
public:
    // How many entries each repair changed.
    struct Counts
    {
        int letters = 0;
        int gluedLabels = 0;
        int headwordLabels = 0;
        int exclamations = 0;
        int possessives = 0;
    };

    // `indexHeadwords` are the index's spellings, which the converter
    // stripped of its labels: "as(sig.)nable" is listed as "assignable".
    ConverterRepair(const std::vector<FreeDictEntry> &entries, const QStringList &indexHeadwords);

    FreeDictEntry repair(FreeDictEntry entry);
    const Counts &counts() const { return m_counts; }
    const QSet<QString> &labels() const { return m_labels; }

    // ý þ ð Ý Þ Ð → ı ş ğ İ Ş Ğ and U+2010 → "-". Never applied to the
    // pronunciation, where ð is a sound of its own.
    static QString repairLetters(QString text);

private:
    QString repairGluedLabels(const QString &text) const;
    QString repairHeadword(const QString &headword, bool isAbbreviation) const;
    QString resolveGlue(const QString &before, const QString &label, const QString &after, bool closesLabel) const;
    bool isKnownWord(const QString &word) const;
    bool hasKnownStem(const QString &joined, qsizetype minimumLength) const;
    static QString fixExclamations(const QString &sense);
    QString restorePossessives(const QString &sense) const;

    QSet<QString> m_labels;
    QHash<QString, int> m_vocabulary; // lower-cased words of undamaged text
    QSet<QString> m_englishWords;     // lower-cased words of the headwords
    QRegularExpression m_gluedLabel;
    Counts m_counts;
};
