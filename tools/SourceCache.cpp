#include "SourceCache.h"

#include "SourceNotice.h"

#include <QDir>
#include <QFile>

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
    return SourceNotice::licence(copyrightPath(package), filePatterns);
}

QString SourceCache::licenceText(const QString &package, const QString &licence) const
{
    return SourceNotice::licenceText(copyrightPath(package), licence);
}
