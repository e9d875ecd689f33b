#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// KAYNAKLAR.txt: which Debian package each part of the database comes from,
// in which version and under which licence.
class SourceNotice
{
public:
    struct Source
    {
        QString dictionaries; // which dictionaries it feeds
        QString package;
        QString version;
        QString licence;
    };

    void add(const Source &source) { m_sources.push_back(source); }
    QString text() const;
    void write(const QString &path) const; // through a temporary file; throws RuntimeError

    // The "License:" of the first paragraph of a machine-readable copyright
    // file whose "Files:" names one of `filePatterns` (tried in order); for a
    // file in free form, the first licence it names in /usr/share/common-licenses.
    static QString licence(const QString &copyrightPath, const QStringList &filePatterns = {QStringLiteral("*")});

private:
    std::vector<Source> m_sources;
};
