#pragma once

#include <QString>

// A dictionary file with `headwords` made-up English-like headwords in the
// English–Turkish dictionary (index 1), built once and kept in `cacheFolder`.
// Returns its path; the password is DatabaseFormat::defaultPassword.
QString syntheticDatabase(const QString &cacheFolder, int headwords);
