/*
 * Builds the search query that a dictionary stores, naming its table and language code.
 */
#include "DatabaseFormat.h"

#include "HeadwordKey.h"

namespace DatabaseFormat {

QString storedQueryText(const DictionaryEntry &dictionary)
{
    const QString language = HeadwordKey::languageCode(dictionary.language);
    // The key bounds let the index narrow the rows; mirsel_uyar runs per row only when the range
    // is not wholly matching.
    return QStringLiteral(
               "SELECT SozcukAdi, SozcukNo FROM %1 "
               "WHERE SiraAnahtari >= mirsel_alt(?1, '%2') AND SiraAnahtari < mirsel_ust(?1, '%2') "
               "AND (mirsel_araliktir(?1, '%2') OR mirsel_uyar(SiraAnahtari, ?1, '%2')) "
               "ORDER BY SiraAnahtari, SozcukAdi, SozcukNo")
        .arg(dictionary.tableName(), language);
}

} // namespace DatabaseFormat
