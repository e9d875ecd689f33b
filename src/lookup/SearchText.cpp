/*
 * Pure string rules: each function returns a new string and leaves its argument as it was.
 * normalise chains the three small rules in a fixed order, clean turns pasted or selected text
 * into a bare word, and arrivedAtOnce compares two successive versions of a text.
 */
#include "SearchText.h"

namespace SearchText {

QString removeLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    // Only U+0020 counts as a blank here; tabs and other spaces stay.
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString cutToMaximumLength(const QString &text)
{
    return text.left(maximumLength);
}

QString typographicApostrophes(const QString &text)
{
    QString result = text;
    result.replace(u'\'', u'\u2019');
    return result;
}

QString normalise(const QString &text)
{
    // Blanks go before the cut, so the fifty characters count from the first non-blank; the
    // apostrophe swap is one for one and keeps the length.
    return typographicApostrophes(cutToMaximumLength(removeLeadingBlanks(text)));
}

QString clean(const QString &text)
{
    const QString blanksJoined = text.simplified();
    // Quotes and brackets count as punctuation for isPunct, so they are trimmed with the rest.
    const auto isSurrounding = [](QChar c) { return c.isSpace() || (c.isPunct() && c != u'*'); };
    qsizetype begin = 0;
    qsizetype end = blanksJoined.size();
    while (begin < end && isSurrounding(blanksJoined.at(begin)))
        ++begin;
    while (end > begin && isSurrounding(blanksJoined.at(end - 1)))
        --end;
    return blanksJoined.mid(begin, end - begin);
}

bool arrivedAtOnce(const QString &before, const QString &after)
{
    qsizetype common = 0;
    while (common < before.size() && common < after.size() && before.at(common) == after.at(common))
        ++common;
    qsizetype commonEnd = 0;
    while (commonEnd < before.size() - common && commonEnd < after.size() - common
           && before.at(before.size() - 1 - commonEnd) == after.at(after.size() - 1 - commonEnd))
        ++commonEnd;
    // What is left between the shared start and shared end is what arrived: "kita" to "kitap"
    // leaves 5 - 4 - 0 = 1, a key press; "" to "kitap" leaves 5, a paste. The end loop stops at
    // size - common, so the two shared runs never overlap, and a deletion leaves zero or less.
    return after.size() - common - commonEnd > 1;
}

QString pattern(const QString &text, bool wholeWordsOnly)
{
    return wholeWordsOnly ? text : text + u'*';
}

} // namespace SearchText
