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
        QString terms = {}; // what the licence asks to go with every copy: its notice and disclaimer
    };

    void add(const Source &source) { m_sources.push_back(source); }
    QString text() const;
    void write(const QString &path) const; // through a temporary file; throws RuntimeError

    // The "License:" of the first paragraph of a machine-readable copyright
    // file whose "Files:" names one of `filePatterns` (tried in order); for a
    // file in free form, the first licence it names in /usr/share/common-licenses.
    static QString licence(const QString &copyrightPath, const QStringList &filePatterns = {QStringLiteral("*")});
    // The text of the licence named `licence` in a machine-readable copyright
    // file, its " ." lines made blank; empty when the file does not hold it.
    static QString licenceText(const QString &copyrightPath, const QString &licence);

private:
    std::vector<Source> m_sources;
};
