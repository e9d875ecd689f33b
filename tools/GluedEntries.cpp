#include "GluedEntries.h"

#include <QRegularExpression>
#include <optional>

namespace {

struct Glued
{
    qsizetype start = 0; // the full stop that ends the text before
    FreeDictEntry entry;
};

// One or two words, then the reference, after the full stop of the text before.
std::optional<Glued> gluedReference(const QString &sense, const QString &headword)
{
    static const QRegularExpression reference(
        QStringLiteral("\\.\\s+(\\p{L}[\\p{L}'’-]*(?: [\\p{L}'’-]+)?) \\(bak\\.\\) (\\p{L}[\\p{L}'’ -]*?)\\s*\\.?$"));
    const QRegularExpressionMatch match = reference.match(sense);
    if (!match.hasMatch())
        return std::nullopt;
    const QString word = match.captured(1);
    const bool headwordsIdiom = word.contains(u' ') && word.contains(headword, Qt::CaseInsensitive);
    if (headwordsIdiom || match.captured(2).compare(headword, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return Glued{match.capturedStart(), {word, QString(), {QStringLiteral("(bak.) ") + match.captured(2) + u'.'}}};
}

// "macro- (önek) büyük", "-ator (sonek) -ici": the rest of the sense is the affix's.
std::optional<Glued> gluedAffix(const QString &sense)
{
    static const QRegularExpression affix(QStringLiteral("\\.\\s+(-?\\p{L}+-?) (\\((?:önek|sonek)\\)\\s*\\S.*)$"));
    const QRegularExpressionMatch match = affix.match(sense);
    if (!match.hasMatch())
        return std::nullopt;
    return Glued{match.capturedStart(), {match.captured(1), QString(), {match.captured(2)}}};
}

} // namespace

std::vector<FreeDictEntry> GluedEntries::apart(FreeDictEntry entry)
{
    if (entry.senses.isEmpty())
        return {std::move(entry)};
    QString &last = entry.senses.last();
    std::optional<Glued> glued = gluedReference(last, entry.headword);
    if (!glued)
        glued = gluedAffix(last);
    if (!glued)
        return {std::move(entry)};
    last.truncate(glued->start + 1);
    return {std::move(entry), std::move(glued->entry)};
}
