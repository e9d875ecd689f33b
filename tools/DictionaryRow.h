#pragma once

#include <QString>

// One row as the builder hands it to the database writer.
struct DictionaryRow
{
    QString headword;
    QString meaning;

    bool operator==(const DictionaryRow &) const = default;
};
