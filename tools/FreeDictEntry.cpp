/*
 * Splits a FreeDict article into headword, pronunciation and senses. It also joins those parts
 * back into the meaning text stored for an entry. The two sense tests only compare a sense's first
 * characters.
 */
#include "FreeDictEntry.h"

#include <QRegularExpression>

FreeDictEntry FreeDictEntry::parse(const QString &article)
{
    // "cat /kæt/" gives "cat" and "/kæt/"; a line without slashes gives the whole line as headword
    // and an empty pronunciation.
    static const QRegularExpression firstLine(QStringLiteral("^(.*?)\\s*(/[^/]*/)?\\s*$"));
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.\\s*"));

    FreeDictEntry entry;
    // Blank lines are dropped, so the first non-blank line is taken as the head.
    const QStringList lines = article.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return entry;
    const auto head = firstLine.match(lines.first());
    entry.headword = head.captured(1).trimmed();
    entry.pronunciation = head.captured(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString sense = lines[i];
        // Strips a leading "2. " so that meaning() does not number the sense twice; a line left
        // empty is no sense.
        sense.remove(senseNumber);
        sense = sense.trimmed();
        if (!sense.isEmpty())
            entry.senses.append(sense);
    }
    return entry;
}

QString FreeDictEntry::numberedSenses(const QStringList &senses)
{
    // A single sense gets no "1. "; an empty list gives an empty string.
    if (senses.size() == 1)
        return senses.first();
    QStringList lines;
    for (qsizetype i = 0; i < senses.size(); ++i)
        lines.append(QStringLiteral("%1. %2").arg(i + 1).arg(senses[i]));
    return lines.join(u'\n');
}

QString FreeDictEntry::meaning() const
{
    QStringList lines{pronunciation, numberedSenses(senses)};
    if (!otherSpellings.empty()) {
        QStringList spellings;
        for (const OtherSpelling &other : otherSpellings)
            spellings.append(other.label.isEmpty() ? other.word : other.label + u' ' + other.word);
        lines.append(QStringLiteral("Ayrıca: ") + spellings.join(QStringLiteral(", ")));
    }
    // Drops an empty pronunciation or senses text, so no blank line is stored.
    lines.removeAll(QString());
    return lines.join(u'\n');
}

bool FreeDictEntry::spellsOutAbbreviation(const QString &sense)
{
    return sense.startsWith(u"(kıs.)") || sense.startsWith(u"kls.");
}

bool FreeDictEntry::namesAnAffix(const QString &sense)
{
    return sense.startsWith(u"(önek)") || sense.startsWith(u"(sonek)");
}
