#pragma once

#include "WordFormAnalyser.h"

#include <QStringList>

// The dictionary forms of an English word, after WordNet's morphy: the
// irregular forms first ("went", "children"), then the regular endings
// detached with English spelling undone ("studies", "stopped", "configured"),
// then the possessive and the short forms ("user's", "it's", "don't").
// Only endings are ever taken off, never beginnings, so "replace" never
// becomes "place".
class EnglishWordForms : public WordFormAnalyser
{
public:
    // The lemmas an irregular form is listed with ("went" → "go"), in the
    // list's order; the form arrives in lower case.
    using IrregularLookup = std::function<QStringList(const QString &form)>;

    explicit EnglishWordForms(IrregularLookup irregularLemmas);

    std::vector<QString> lemmas(const QString &word, const HeadwordTest &isHeadword) const override;

private:
    IrregularLookup m_irregularLemmas;
};
