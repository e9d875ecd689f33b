#pragma once

#include "DictionaryCatalogue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <limits>
#include <memory>
#include <vector>

struct sqlite3;
namespace SqlCipher { class Statement; }

struct HeadwordRow
{
    QString headword; // SozcukAdi
    qint32 number;    // SozcukNo
};

// The open dictionary file: the headword search through each dictionary's
// stored query, and the meaning of one entry by its number. Read only; every
// failure is a RuntimeError with the engine's number and text. A stored
// query that goes past the work any search needs is stopped.
class DictionaryDatabase
{
public:
    static std::unique_ptr<DictionaryDatabase> open(const QString &path, const QString &password);
    ~DictionaryDatabase();

    // The same file opened again, for a connection of another thread.
    std::unique_ptr<DictionaryDatabase> openAgain() const;

    static constexpr qint64 allHeadwords = std::numeric_limits<qint64>::max();

    // The rows the dictionary's query returns for the pattern, in its order:
    // every entry of `count` headwords from the `first`-th on (counted from
    // 0). The query orders by sort key and headword, so the rows of one
    // headword follow one another. With `found`, the search goes on to the
    // end to count every headword it finds, each once however many entries
    // it has, reading none of the others into a string.
    std::vector<HeadwordRow> searchHeadwords(int dictionary, const QString &pattern, qint64 first = 0,
                                             qint64 count = allHeadwords, qint64 *found = nullptr);
    QString meaning(int dictionary, qint32 number);
    // The lemmas of an irregular English form ("went" → go), in the source's
    // order; none for a regular form, and none from a file made before the
    // table was.
    QStringList englishIrregularLemmas(const QString &form);

    const QString &path() const { return m_path; } // as it was opened

private:
    DictionaryDatabase(sqlite3 *db, QString path, QString password);
    SqlCipher::Statement &storedQuery(int dictionary);

    sqlite3 *m_db;
    QString m_path;
    QString m_password;
    std::array<std::unique_ptr<SqlCipher::Statement>, DictionaryCatalogue::count> m_queries;
    std::array<std::unique_ptr<SqlCipher::Statement>, DictionaryCatalogue::count> m_meanings;
    std::array<qint64, DictionaryCatalogue::count> m_rowLimits{};
    int m_progressCalls = 0;
    std::unique_ptr<SqlCipher::Statement> m_irregularLemmas;
    bool m_hasIrregularForms = true; // until the file is found without the table
};
