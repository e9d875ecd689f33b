#pragma once

#include <QString>

// One row as the builder hands it to the database writer.
struct DictionaryRow
{
    QString headword;
    QString meaning;

    bool operator==(const DictionaryRow &) const = default;
};

// An English form that no ending rule explains, with one of its lemmas.
struct IrregularForm
{
    QString form;
    QString lemma;

    bool operator==(const IrregularForm &) const = default;
};
