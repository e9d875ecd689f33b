#include "RunOnLayout.h"

#include <QRegularExpression>
#include <QStringList>

std::vector<FreeDictEntry> RunOnLayout::separated(const FreeDictEntry &entry)
{
    // After a full stop any words; after a blank only a word that begins as
    // the headword does ("karşılama equivalently  eşdeğer olarak"). One
    // expression serves every entry, the headword checked on each match: an
    // expression made for each of 37,000 headwords cost a second.
    constexpr qsizetype stemLength = 4;
    static const QRegularExpression runOn(QStringLiteral("(?:\\.\\s+|\\s)([\\p{L}'’][\\p{L}'’ -]{0,40}?)  +(?=\\S)"));
    static const QRegularExpression stressMark(QStringLiteral("(?<=\\p{L})'(?=\\p{Ll}{2})"));
    const QString stem = entry.headword.left(stemLength);
    FreeDictEntry own = entry;
    own.senses.clear();
    std::vector<FreeDictEntry> entries{std::move(own)};
    auto addSense = [&entries](const QString &text) {
        const QString sense = text.trimmed();
        if (!sense.isEmpty())
            entries.back().senses.append(sense);
    };
    for (const QString &sense : entry.senses) {
        qsizetype last = 0;
        for (qsizetype from = 0;;) {
            const QRegularExpressionMatch match = runOn.match(sense, from);
            if (!match.hasMatch())
                break;
            const bool afterStop = sense[match.capturedStart()] == u'.';
            if (!afterStop && !match.captured(1).startsWith(stem, Qt::CaseInsensitive)) {
                from = match.capturedStart() + 1;
                continue;
            }
            from = match.capturedEnd();
            addSense(sense.mid(last, match.capturedStart() - last) + (afterStop ? QStringLiteral(".") : QString()));
            entries.push_back({match.captured(1).remove(stressMark), QString(), {}});
            last = match.capturedEnd();
        }
        addSense(sense.mid(last));
    }
    return entries;
}

QString RunOnLayout::laidOut(const std::vector<FreeDictEntry> &entries)
{
    QStringList lines{entries.front().meaning()};
    lines.removeAll(QString());
    for (auto runOn = entries.begin() + 1; runOn != entries.end(); ++runOn)
        lines.append(QStringLiteral("• %1: %2").arg(runOn->headword, runOn->senses.join(QStringLiteral("; "))));
    return lines.join(u'\n');
}
