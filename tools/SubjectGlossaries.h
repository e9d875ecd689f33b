#pragma once

#include "DictionaryRow.h"
#include "FreeDictEntry.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

// The subject glossaries drawn from the English–Turkish dictionary: each
// takes the senses that carry one of its subject labels, such as "(elek.)".
namespace SubjectGlossaries {

struct Subject
{
    int dictionary;     // catalogue index
    QStringList labels; // without parentheses and dot
};

const std::vector<Subject> &subjects();

// Matches any of the subject's labels in a sense.
QRegularExpression labelPattern(const Subject &subject);
QStringList sensesOf(const FreeDictEntry &entry, const QRegularExpression &labels);

std::vector<DictionaryRow> glossary(const std::vector<FreeDictEntry> &entries, const Subject &subject);

} // namespace SubjectGlossaries
