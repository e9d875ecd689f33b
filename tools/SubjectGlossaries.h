#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

// The subject glossaries drawn from the English–Turkish dictionary: each
// takes the senses whose own labels, at their start, name its subject, such
// as "(elek.) kömür". A label further on belongs to a run-on entry ("first
// aid (tıb.) ilk yardım" inside "first"): that run-on becomes a term of its
// own ("first aid"), and the sense it sits in stays out. So do the senses
// that follow a run-on entry (RunOnLayout): "(elek.) emitor" is "emitter"'s,
// not "emit"'s.
namespace SubjectGlossaries {

struct Subject
{
    int dictionary;     // catalogue index
    QStringList labels; // without parentheses and dot
};

const std::vector<Subject> &subjects();

// Matches any of the subject's labels.
QRegularExpression labelPattern(const Subject &subject);

// `separated`: each entry as RunOnLayout separates it, the headword first,
// then its run-on entries.
std::vector<DictionaryRow> glossary(const std::vector<std::vector<FreeDictEntry>> &separated, const Subject &subject);

} // namespace SubjectGlossaries
