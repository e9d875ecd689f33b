/*
 * Builds a new keyed dictionary file inside one transaction. The constructor creates the version,
 * query, per-dictionary and irregular-form tables and prepares their inserts. addEntry and
 * addEnglishIrregularForm fill those tables, and finish indexes and commits. A writer destroyed
 * before finish rolls back.
 */
#include "DictionaryWriter.h"

#include "DatabaseFormat.h"
#include "DictionaryCatalogue.h"
#include "HeadwordKey.h"
#include "SqlCipher.h"
#include "base/RuntimeError.h"

#include <QFileInfo>
#include <sqlite3.h>

DictionaryWriter::DictionaryWriter(const QString &path, const QString &password)
{
    // Refuses an existing path, so the tables are always created in an empty file.
    if (QFileInfo::exists(path))
        throw RuntimeError(SQLITE_CANTOPEN, QStringLiteral("Dosya zaten var: %1").arg(path));
    m_db = SqlCipher::openKeyed(path, password.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // No rollback journal and no fsync: the file is written once from scratch, trading crash
    // safety for speed.
    SqlCipher::execute(m_db, "PRAGMA journal_mode = OFF");
    SqlCipher::execute(m_db, "PRAGMA synchronous = OFF");
    // One transaction spans the whole build until finish commits it.
    SqlCipher::execute(m_db, "BEGIN");
    SqlCipher::execute(m_db, "CREATE TABLE Sorgular (Ad TEXT PRIMARY KEY, Metin TEXT NOT NULL)");
    SqlCipher::execute(m_db, QStringLiteral("CREATE TABLE %1 (Ad TEXT PRIMARY KEY, Deger INTEGER NOT NULL)")
                                 .arg(QLatin1String(DatabaseFormat::versionTable)).toUtf8().constData());
    SqlCipher::Statement addVersion(
        m_db, QStringLiteral("INSERT INTO %1 (Ad, Deger) VALUES (?1, ?2)").arg(QLatin1String(DatabaseFormat::versionTable)));
    // Stamps the two versions that the reader's checkVersions compares; a file stamped with
    // another format or sort-key version is refused at open.
    for (const auto &[name, version] : {std::pair{DatabaseFormat::formatVersionName, DatabaseFormat::formatVersion},
                                        std::pair{DatabaseFormat::sortKeyVersionName, HeadwordKey::algorithmVersion}}) {
        addVersion.reset();
        addVersion.bind(1, QLatin1String(name));
        addVersion.bind(2, static_cast<qint64>(version));
        addVersion.step();
    }
    SqlCipher::Statement addQuery(m_db, QStringLiteral("INSERT INTO Sorgular (Ad, Metin) VALUES (?1, ?2)"));
    // Each catalogue entry gets its table, its stored-query row under queryName, and a prepared
    // insert kept at the entry's index.
    for (const DictionaryEntry &dictionary : DictionaryCatalogue::all()) {
        SqlCipher::execute(m_db, QStringLiteral("CREATE TABLE %1 (SozcukNo INTEGER PRIMARY KEY, "
                                                "SozcukAdi TEXT NOT NULL, SozcukAnlami TEXT NOT NULL, "
                                                "SiraAnahtari BLOB NOT NULL)")
                                     .arg(dictionary.tableName())
                                     .toUtf8()
                                     .constData());
        addQuery.reset();
        addQuery.bind(1, dictionary.queryName());
        addQuery.bind(2, DatabaseFormat::storedQueryText(dictionary));
        addQuery.step();
        m_inserts[static_cast<size_t>(dictionary.index)] = std::make_unique<SqlCipher::Statement>(
            m_db, QStringLiteral("INSERT INTO %1 (SozcukNo, SozcukAdi, SozcukAnlami, SiraAnahtari) "
                                 "VALUES (?1, ?2, ?3, ?4)")
                      .arg(dictionary.tableName()));
    }
    const QString irregularForms = QLatin1String(DatabaseFormat::englishIrregularFormsTable);
    // The unique pair plus INSERT OR IGNORE turns a repeated form and lemma into a silent no-op,
    // while one form can still map to several lemmas.
    SqlCipher::execute(m_db, QStringLiteral("CREATE TABLE %1 (Bicim TEXT NOT NULL, AnaBicim TEXT NOT NULL, "
                                            "UNIQUE (Bicim, AnaBicim))")
                                 .arg(irregularForms)
                                 .toUtf8()
                                 .constData());
    m_irregularFormInsert = std::make_unique<SqlCipher::Statement>(
        m_db, QStringLiteral("INSERT OR IGNORE INTO %1 (Bicim, AnaBicim) VALUES (?1, ?2)").arg(irregularForms));
}

DictionaryWriter::~DictionaryWriter()
{
    // Statements are released before the connection is closed.
    for (auto &insert : m_inserts)
        insert.reset();
    m_irregularFormInsert.reset();
    if (m_db && !m_finished)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

qint32 DictionaryWriter::addEntry(int dictionary, const QString &headword, const QString &meaning)
{
    const DictionaryEntry &entry = DictionaryCatalogue::at(dictionary);
    SqlCipher::Statement &insert = *m_inserts[static_cast<size_t>(dictionary)];
    // Pre-increment: a counter at n gives this entry n+1, so numbers rise by one per dictionary in
    // insertion order; the reader takes the highest number as the most rows a search can return.
    const qint32 number = ++m_lastNumber[static_cast<size_t>(dictionary)];
    insert.reset();
    insert.bind(1, static_cast<qint64>(number));
    insert.bind(2, headword);
    insert.bind(3, meaning);
    // The key uses the dictionary's own language folding, the same folding the stored query's
    // bound and match functions apply.
    insert.bind(4, HeadwordKey::sortKey(headword, entry.language));
    insert.step();
    return number;
}

void DictionaryWriter::addEnglishIrregularForm(const QString &form, const QString &lemma)
{
    m_irregularFormInsert->reset();
    m_irregularFormInsert->bind(1, form);
    m_irregularFormInsert->bind(2, lemma);
    m_irregularFormInsert->step();
}

void DictionaryWriter::finish()
{
    // Indexes are built after all the inserts; (SiraAnahtari, SozcukAdi) matches the stored
    // query's range and the start of its ORDER BY.
    for (const DictionaryEntry &dictionary : DictionaryCatalogue::all())
        SqlCipher::execute(m_db, QStringLiteral("CREATE INDEX %1Dizini ON %2 (SiraAnahtari, SozcukAdi)")
                                     .arg(QLatin1String(dictionary.key), dictionary.tableName())
                                     .toUtf8()
                                     .constData());
    SqlCipher::execute(m_db, "COMMIT");
    // Set after COMMIT, so the destructor skips its rollback only for a committed build.
    m_finished = true;
}
