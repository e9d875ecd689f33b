/*
 * Reads the sense-tagged corpus list and reports its tag counts per word. `eachCount` splits each
 * line into a sense key and a count. `parse` sums these per lower-cased lemma. `mostlyVerbs` sums
 * them separately for verb and other senses and compares the two.
 */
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
        // Field 0 is the sense key, field 1 the sense number and field 2 the tag count. The key
        // needs a lemma before its '%', so blank or short lines are skipped.
        if (fields.size() > tagCountField && fields.front().indexOf('%') > 0)
            visit(fields.front(), fields[tagCountField].toInt());
    }
}

QHash<QString, int> WordNetUsage::parse(const QByteArray &counts)
{
    QHash<QString, int> usage;
    eachCount(counts, [&usage](QByteArrayView senseKey, int count) {
        // The lemma is the key up to '%', and counts of all its senses add up.
        const QByteArrayView lemma = senseKey.first(senseKey.indexOf('%'));
        usage[QString::fromUtf8(lemma).replace(u'_', u' ').toLower()] += count;
    });
    return usage;
}

// The sense key's type after the "%": 2 is a verb's.
QSet<QString> WordNetUsage::mostlyVerbs(const QByteArray &counts)
{
    QHash<QString, int> asVerb;
    QHash<QString, int> otherwise;
    eachCount(counts, [&](QByteArrayView senseKey, int count) {
        const qsizetype percent = senseKey.indexOf('%');
        const QString lemma = QString::fromUtf8(senseKey.first(percent)).replace(u'_', u' ').toLower();
        // A key ending at its '%' counts as not a verb.
        const bool verb = percent + 1 < senseKey.size() && senseKey[percent + 1] == '2';
        (verb ? asVerb : otherwise)[lemma] += count;
    });
    QSet<QString> words;
    // A tie between verb and other counts leaves the word out.
    for (auto it = asVerb.cbegin(); it != asVerb.cend(); ++it)
        if (it.value() > otherwise.value(it.key()))
            words.insert(it.key());
    return words;
}

QByteArray WordNetUsage::readList(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("cntlist.rev")));
    // The error names the file and the reason it could not be opened.
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
    return file.readAll();
}
