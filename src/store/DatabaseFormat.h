#pragma once

#include "DictionaryCatalogue.h"

#include <QString>

// What the program and the database builder must agree on about Mirsel.vtb.
namespace DatabaseFormat {

inline constexpr auto fileName = "Mirsel.vtb";

// Stamped into every file and checked at open: the layout of its tables and
// stored queries, raised whenever either changes. The sort-key algorithm is
// stamped beside it (HeadwordKey::algorithmVersion), because keys written
// by one folding are not found by another.
inline constexpr int formatVersion = 2;

// The password every shipped database is built with. The program reads it
// from its settings; this is only the value used when none is set.
inline constexpr auto defaultPassword = "pEv218";

// Key derivation cost, paid at every open: SQLCipher's 64,000 iterations
// take ~90 ms here, 4,000 ~10 ms, 256 ~2 ms (most of it OpenSSL setting up
// its digests, which fewer iterations do not save). The password is the same
// in every copy of the program (its role is the file format's, not a
// secret's), so iterations would only slow the terminal lookup, which opens
// the file for each word.
inline constexpr int kdfIterations = 256;

// Pages are decrypted and checked one by one; a listing of tens of thousands
// of headwords reads a quarter as many pages at 4 KiB as at SQLCipher's 1 KiB.
inline constexpr int cipherPageSize = 4096;

// English inflected forms that no ending rule explains ("went" → go), one
// row per form and lemma: Bicim, AnaBicim, both in lower case.
inline constexpr auto englishIrregularFormsTable = "IngilizceDuzensizBicimler";

// The search query a dictionary keeps in the file. It takes one parameter,
// the pattern; the functions it calls are registered by the store at open.
QString storedQueryText(const DictionaryEntry &dictionary);

// The table of version stamps and the names of its two rows.
inline constexpr auto versionTable = "Surumler";
inline constexpr auto formatVersionName = "DosyaBicimi";
inline constexpr auto sortKeyVersionName = "SiraAnahtari";

} // namespace DatabaseFormat
