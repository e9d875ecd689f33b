#pragma once

#include <QString>
#include <QStringList>

// The folder the build fetches its Debian packages into (see
// fetch-sources.cmake): each package unpacked under <root>/<package> (an npm
// package under <root>/<package>/package), with the version it was fetched
// at in <root>/<package>/.surum. The builder reads its sources only from
// here, never from what this machine has installed.
class SourceCache
{
public:
    explicit SourceCache(QString root) : m_root(std::move(root)) {}

    // A file of the unpacked package, such as "usr/share/dictd/foldoc.index".
    QString filePath(const QString &package, const QString &relativePath) const;
    QString version(const QString &package) const; // empty when not fetched
    // The licence its copyright file names (see SourceNotice::licence), or
    // an npm package's package.json.
    QString licence(const QString &package, const QStringList &filePatterns = {QStringLiteral("*")}) const;
    // That licence's text, for a source whose licence asks to go with every copy.
    QString licenceText(const QString &package, const QString &licence) const;

private:
    QString copyrightPath(const QString &package) const;

    QString m_root;
};
