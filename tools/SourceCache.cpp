#include "SourceCache.h"

#include "SourceNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

QString SourceCache::filePath(const QString &package, const QString &relativePath) const
{
    // With root "/c", package "foo" and "usr/x", the result is "/c/foo/usr/x".
    return QDir(m_root).filePath(package + u'/' + relativePath);
}

QString SourceCache::version(const QString &package) const
{
    QFile file(filePath(package, QStringLiteral(".surum")));
    // The version is trimmed so a trailing newline in .surum does not reach the notice.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString SourceCache::copyrightPath(const QString &package) const
{
    return filePath(package, QStringLiteral("usr/share/doc/%1/copyright").arg(package));
}

QString SourceCache::licence(const QString &package, const QStringList &filePatterns) const
{
    // An npm package names its licence in its package.json.
    QFile manifest(filePath(package, QStringLiteral("package/package.json")));
    if (!QFileInfo::exists(copyrightPath(package)) && manifest.open(QIODevice::ReadOnly))
        return QJsonDocument::fromJson(manifest.readAll()).object().value(u"license"_qs).toString();
    return SourceNotice::licence(copyrightPath(package), filePatterns);
}

QString SourceCache::licenceText(const QString &package, const QString &licence) const
{
    // An npm package under the ISC licence often ships no licence file; the
    // licence asks for its notice with every copy, and its text is fixed.
    QFile manifest(filePath(package, QStringLiteral("package/package.json")));
    if (licence == u"ISC" && !QFileInfo::exists(copyrightPath(package)) && manifest.open(QIODevice::ReadOnly)) {
        const QString author = QJsonDocument::fromJson(manifest.readAll()).object().value(u"author"_qs).toString();
        return QStringLiteral(
                   "Copyright (c) %1\n\n"
                   "Permission to use, copy, modify, and/or distribute this software for any purpose with or without fee "
                   "is hereby granted, provided that the above copyright notice and this permission notice appear in all "
                   "copies.\n\n"
                   "THE SOFTWARE IS PROVIDED \"AS IS\" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH REGARD TO THIS SOFTWARE "
                   "INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE "
                   "FOR ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS "
                   "OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING "
                   "OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.")
            .arg(author);
    }
    return SourceNotice::licenceText(copyrightPath(package), licence);
}
