/*
 * Wraps the SQLCipher C calls used to open, key and query dictionary files, turning every non-OK
 * engine result into a RuntimeError that carries the engine's code and message. openKeyed opens a
 * file, applies the key and the fixed cipher settings, checks that the linked library really
 * encrypts, and forces a first read. Statement then prepares, binds, steps and reads columns on
 * that connection, holding its pointer without owning it.
 */
#include "SqlCipher.h"

#include "DatabaseFormat.h"
#include "base/RuntimeError.h"

#include <sqlite3.h>

namespace SqlCipher {

void throwEngineError(sqlite3 *db)
{
    // With no connection there is nothing to ask for a message; sqlite3_open_v2 leaves the handle
    // null only when it could not allocate one, hence the fixed out-of-memory code and text.
    const int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    throw RuntimeError(code, text);
}

void check(sqlite3 *db, int resultCode)
{
    if (resultCode != SQLITE_OK)
        throwEngineError(db);
}

void execute(sqlite3 *db, const char *sql)
{
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

sqlite3 *openKeyed(const QString &path, const QByteArray &password, int openFlags)
{
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 usually hands back a handle even when it fails, so its result is checked
    // inside the try block, where the catch closes that handle.
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &db, openFlags, nullptr);
    try {
        check(db, opened);
        check(db, sqlite3_key(db, password.constData(), static_cast<int>(password.size())));
        // The key derivation count and page size must match the ones the file was written with, or
        // the key cannot read it; they are set right after the key and before any page is read.
        const QByteArray format = "PRAGMA kdf_iter = " + QByteArray::number(DatabaseFormat::kdfIterations)
                                  + "; PRAGMA cipher_page_size = " + QByteArray::number(DatabaseFormat::cipherPageSize);
        execute(db, format.constData());
        Statement cipher(db, QStringLiteral("PRAGMA cipher_version"));
        if (!cipher.step() || cipher.text(0).isEmpty())
            throw RuntimeError(SQLITE_MISUSE,
                               QStringLiteral("SQLCipher şifrelemesi bu derlemede çalışmıyor; "
                                              "sözlük dosyası açılmadı."));
        // A wrong password is not noticed by the key itself, only by the first read.
        execute(db, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        // Every failure after opening closes the connection here before rethrowing; sqlite3_close
        // also accepts a null handle.
        sqlite3_close(db);
        throw;
    }
    return db;
}

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db)
{
    check(db, sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::reset()
{
    // Rewinds the statement and drops all bound values, so a parameter left unbound on the next
    // run reads as NULL rather than the previous value.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void Statement::bind(int position, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, since the local utf8 buffer is destroyed
    // when this method returns.
    check(m_db, sqlite3_bind_text(m_statement, position, utf8.constData(), static_cast<int>(utf8.size()),
                                  SQLITE_TRANSIENT));
}

void Statement::bind(int position, const QByteArray &blob)
{
    check(m_db, sqlite3_bind_blob(m_statement, position, blob.constData(), static_cast<int>(blob.size()),
                                  SQLITE_TRANSIENT));
}

void Statement::bind(int position, qint64 number)
{
    check(m_db, sqlite3_bind_int64(m_statement, position, number));
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    throwEngineError(m_db);
}

QString Statement::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

QByteArrayView Statement::utf8(int column) const
{
    // sqlite3_column_text may convert the value to text, so it is called before
    // sqlite3_column_bytes, which then reports the length of that converted text.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

} // namespace SqlCipher
