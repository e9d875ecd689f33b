#include "WordNetUsage.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace {

constexpr int sourceError = 1001;

} // namespace

// A line is "lemma%sense_type:… sense_number tag_count".
void WordNetUsage::eachCount(const QByteArray &counts, const std::function<void(QByteArrayView, int)> &visit)
{
    for (const QByteArray &line : counts.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        constexpr qsizetype tagCountField = 2;
        if (fields.size() > tagCountField && fields.front().indexOf('%') > 0)
            visit(fields.front(), fields[tagCountField].toInt());
    }
}

QHash<QString, int> WordNetUsage::parse(const QByteArray &counts)
{
    QHash<QString, int> usage;
    eachCount(counts, [&usage](QByteArrayView senseKey, int count) {
        const QByteArrayView lemma = senseKey.first(senseKey.indexOf('%'));
        usage[QString::fromUtf8(lemma).replace(u'_', u' ').toLower()] += count;
    });
    return usage;
}

QHash<QString, int> WordNetUsage::read(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("cntlist.rev")));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
    return parse(file.readAll());
}
