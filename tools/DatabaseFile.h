#pragma once

#include "DictionaryRow.h"
#include "store/DictionaryCatalogue.h"

#include <QString>
#include <array>
#include <vector>

using DictionaryRows = std::array<std::vector<DictionaryRow>, DictionaryCatalogue::count>;

// Writes the rows of the seven dictionaries into a new database file. The
// file is built under a temporary name beside `path` and renamed over it
// only when complete, so a failed build leaves whatever was there before.
namespace DatabaseFile {

// Removes repeated rows (same headword and meaning) and gives every
// headword the typographic apostrophe ’ that the window searches for.
std::vector<DictionaryRow> prepared(const std::vector<DictionaryRow> &rows);

// Returns the number of rows written per dictionary; throws RuntimeError.
std::array<int, DictionaryCatalogue::count> write(const QString &path, const QString &password, const DictionaryRows &rows,
                                                  const std::vector<IrregularForm> &englishIrregularForms = {});

} // namespace DatabaseFile
