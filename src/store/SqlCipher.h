#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Small RAII pieces over the SQLCipher C interface, shared by the reader and
// the writer of dictionary files. Every failure becomes a RuntimeError with
// the engine's own number and text.
namespace SqlCipher {

[[noreturn]] void throwEngineError(sqlite3 *db);
void check(sqlite3 *db, int resultCode); // throws unless SQLITE_OK
void execute(sqlite3 *db, const char *sql);

// Opens and keys a file; refuses a library that does not encrypt.
sqlite3 *openKeyed(const QString &path, const QByteArray &password, int openFlags);

class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void reset();
    void bind(int position, const QString &text);
    void bind(int position, const QByteArray &blob);
    void bind(int position, qint64 number);
    bool step(); // true while a row is available
    QString text(int column) const;
    QByteArrayView utf8(int column) const; // the stored text itself, valid until the next step
    qint64 integer(int column) const;
    bool isNull(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace SqlCipher
