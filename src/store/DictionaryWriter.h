#pragma once

#include "DictionaryCatalogue.h"

#include <QString>
#include <array>
#include <memory>

struct sqlite3;
namespace SqlCipher { class Statement; }

// Writes a new dictionary file: the seven tables with their sort-key index
// and their stored queries. Used by the database builder and by tests that
// need a small database of their own.
class DictionaryWriter
{
public:
    // Creates `path`, which must not exist yet, encrypted with `password`.
    DictionaryWriter(const QString &path, const QString &password);
    ~DictionaryWriter(); // rolls back unless finish() ran

    // Numbers are given per dictionary from 1 up, in the order of the calls.
    qint32 addEntry(int dictionary, const QString &headword, const QString &meaning);
    // A form given twice with one lemma is kept once; lemmas keep the order of the calls.
    void addEnglishIrregularForm(const QString &form, const QString &lemma);
    void finish(); // builds the indexes and commits

private:
    sqlite3 *m_db = nullptr;
    std::array<std::unique_ptr<SqlCipher::Statement>, DictionaryCatalogue::count> m_inserts;
    std::unique_ptr<SqlCipher::Statement> m_irregularFormInsert;
    std::array<qint32, DictionaryCatalogue::count> m_lastNumber{};
    bool m_finished = false;
};
