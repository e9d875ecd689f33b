#include "RunOnLayout.h"

#include <QRegularExpression>

QString RunOnLayout::laidOut(const QString &meaning, const QString &headword)
{
    // After a full stop any words; after a blank only a word that begins as
    // the headword does ("karşılama equivalently  eşdeğer olarak").
    constexpr qsizetype stemLength = 4;
    const QRegularExpression runOn(QStringLiteral("(?:\\.\\s+|\\s(?=(?i)%1))([\\p{L}'’][\\p{L}'’ -]{0,40}?)  +(?=\\S)")
                                       .arg(QRegularExpression::escape(headword.left(stemLength))));
    static const QRegularExpression stressMark(QStringLiteral("(?<=\\p{L})'(?=\\p{Ll}{2})"));
    QString out;
    qsizetype last = 0;
    auto it = runOn.globalMatch(meaning);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(meaning).mid(last, match.capturedStart() - last);
        const bool afterStop = meaning[match.capturedStart()] == u'.';
        out += QStringLiteral("%1\n• %2: ").arg(afterStop ? QStringLiteral(".") : QString(), match.captured(1).remove(stressMark));
        last = match.capturedEnd();
    }
    out += QStringView(meaning).mid(last);
    return out;
}
