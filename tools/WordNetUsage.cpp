#include "WordNetUsage.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace {

constexpr int sourceError = 1001;

} // namespace

// A line is "lemma%sense_type:… sense_number tag_count".
QHash<QString, int> WordNetUsage::parse(const QByteArray &counts)
{
    QHash<QString, int> usage;
    for (const QByteArray &line : counts.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        constexpr qsizetype tagCountField = 2;
        const qsizetype lemmaEnd = fields.front().indexOf('%');
        if (fields.size() <= tagCountField || lemmaEnd <= 0)
            continue;
        const QString word = QString::fromUtf8(fields.front().left(lemmaEnd)).replace(u'_', u' ').toLower();
        usage[word] += fields[tagCountField].toInt();
    }
    return usage;
}

QHash<QString, int> WordNetUsage::read(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("cntlist.rev")));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
    return parse(file.readAll());
}
