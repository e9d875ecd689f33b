#include "SourceCache.h"

#include "SourceNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

QString SourceCache::filePath(const QString &package, const QString &relativePath) const
{
    return QDir(m_root).filePath(package + u'/' + relativePath);
}

QString SourceCache::version(const QString &package) const
{
    QFile file(filePath(package, QStringLiteral(".surum")));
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
    return SourceNotice::licenceText(copyrightPath(package), licence);
}
