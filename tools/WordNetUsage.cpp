#include "WordNetUsage.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace {

constexpr int sourceError = 1001;
constexpr const char *indexes[] = {"index.noun", "index.verb", "index.adj", "index.adv"};

} // namespace

// A line is "lemma pos synset_cnt p_cnt [ptr_symbol…] sense_cnt tagsense_cnt
// synset_offset…"; the licence at the top is indented.
QSet<QString> WordNetUsage::parse(const QByteArray &index)
{
    QSet<QString> met;
    for (const QByteArray &line : index.split('\n')) {
        if (line.isEmpty() || line.front() == ' ')
            continue;
        const QList<QByteArray> fields = line.split(' ');
        constexpr qsizetype pointerCountField = 3;
        if (fields.size() <= pointerCountField)
            continue;
        const qsizetype tagCountField = pointerCountField + fields[pointerCountField].toInt() + 2;
        if (tagCountField < fields.size() && fields[tagCountField].toInt() > 0)
            met.insert(QString::fromUtf8(fields.front()).replace(u'_', u' ').toLower());
    }
    return met;
}

QSet<QString> WordNetUsage::read(const QString &folder)
{
    QSet<QString> met;
    for (const char *name : indexes) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
        met.unite(parse(file.readAll()));
    }
    return met;
}
