#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

namespace TextEdit {

// `text` with each match of `pattern` replaced by what `replace` returns for
// it; a match for which it returns nothing stays as it is.
template<typename Replace>
QString replaceEach(const QString &text, const QRegularExpression &pattern, Replace replace)
{
    QString out;
    qsizetype last = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const std::optional<QString> replacement = replace(match);
        if (!replacement)
            continue;
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += *replacement;
        last = match.capturedEnd();
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

} // namespace TextEdit
