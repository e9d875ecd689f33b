#include "SearchText.h"

namespace SearchText {

QString removeLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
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
    return typographicApostrophes(cutToMaximumLength(removeLeadingBlanks(text)));
}

QString pattern(const QString &text, bool wholeWordsOnly)
{
    return wholeWordsOnly ? text : text + u'*';
}

} // namespace SearchText
