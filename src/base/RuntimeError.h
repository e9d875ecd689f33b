#pragma once

#include <QString>
#include <exception>

// The one kind of failure the program reports: a number and a text, as the
// error dialog shows them. Store failures carry the database engine's own.
class RuntimeError : public std::exception
{
public:
    // The program's own numbers, kept from its earlier versions because users
    // quote them in bug reports.
    static constexpr int missingSection = 5;   // a settings section that is not there to delete
    static constexpr int invalidIndex = 9;     // a dictionary that does not exist
    static constexpr int databaseNotOpen = 91; // a search while the dictionary file could not be opened
    static constexpr int invalidListRow = 381; // a row the headword list does not have

    RuntimeError(int number, QString text)
        : m_number(number), m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

    int number() const noexcept { return m_number; }
    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    int m_number;
    QString m_text;
    QByteArray m_utf8;
};
