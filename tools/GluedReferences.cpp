#include "GluedReferences.h"

#include <QRegularExpression>

std::vector<FreeDictEntry> GluedReferences::apart(FreeDictEntry entry)
{
    // One or two words, then the reference, at the end of the last sense,
    // after the full stop of the text before.
    static const QRegularExpression glued(
        QStringLiteral("\\.\\s+(\\p{L}[\\p{L}'’-]*(?: [\\p{L}'’-]+)?) \\(bak\\.\\) (\\p{L}[\\p{L}'’ -]*?)\\s*\\.?$"));
    if (entry.senses.isEmpty())
        return {std::move(entry)};
    QString &last = entry.senses.last();
    const QRegularExpressionMatch match = glued.match(last);
    if (!match.hasMatch())
        return {std::move(entry)};
    const QString word = match.captured(1);
    const bool headwordsIdiom = word.contains(u' ') && word.contains(entry.headword, Qt::CaseInsensitive);
    if (headwordsIdiom || match.captured(2).compare(entry.headword, Qt::CaseInsensitive) == 0)
        return {std::move(entry)};
    FreeDictEntry reference{word, QString(), {QStringLiteral("(bak.) ") + match.captured(2) + u'.'}};
    last.truncate(match.capturedStart() + 1);
    return {std::move(entry), std::move(reference)};
}
