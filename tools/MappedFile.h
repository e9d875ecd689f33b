#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A source file's bytes, mapped into memory rather than copied: KeNet's and
// WordNet's files are a hundred megabytes, and reading them into buffers
// costs the build a third of a second.
class MappedFile
{
public:
    // Throws RuntimeError naming the file when it is missing or unreadable.
    explicit MappedFile(const QString &path);

    // Valid while this object lives.
    const QByteArray &bytes() const { return m_bytes; }

private:
    QFile m_file;
    QByteArray m_bytes;
};
