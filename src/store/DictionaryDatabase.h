#pragma once

#include "DictionaryCatalogue.h"

#include <QString>
#include <QStringList>
#include <array>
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

    // Every row the dictionary's query returns for the pattern, in its order.
    std::vector<HeadwordRow> searchHeadwords(int dictionary, const QString &pattern);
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
