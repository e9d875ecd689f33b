#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <vector>

// The subject glossaries drawn from the English–Turkish dictionary: each
// takes the senses whose own labels, at their start, name its subject, such
// as "(elek.) kömür". A label further on belongs to a run-on entry ("first
// aid (tıb.) ilk yardım" inside "first"): that run-on becomes a term of its
// own ("first aid"), and the sense it sits in stays out. So do the senses
// that follow a run-on entry (RunOnLayout): "(elek.) emitor" is "emitter"'s,
// not "emit"'s. A glossary may also take whole entries of English nouns
// that WordNet files under its subject alone (WordNetSubjectNouns):
// "amplifier", "oscillator" and "loudspeaker" carry no label in the source.
namespace SubjectGlossaries {

struct Subject
{
    int dictionary;           // catalogue index
    QStringList labels;       // without parentheses and dot
    QStringList wordNetRoots; // the subject's WordNet synsets, each by a word only it holds
};

const std::vector<Subject> &subjects();

// Matches any of the subject's labels.
QRegularExpression labelPattern(const Subject &subject);

// `separated`: each entry as RunOnLayout separates it, the headword first,
// then its run-on entries.
// `subjectNouns`: the English nouns filed under the subject's WordNet roots;
// their entries join whole, unless colloquial ("telly") or a bare reference.
std::vector<DictionaryRow> glossary(const std::vector<std::vector<FreeDictEntry>> &separated, const Subject &subject,
                                    const QSet<QString> &subjectNouns = {});

} // namespace SubjectGlossaries
