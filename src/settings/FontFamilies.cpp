/*
 * Turns the font database's family list into one entry per family, and maps a stored family name
 * onto an installed family. When no installed family matches, it falls back to the application
 * font's family.
 */
#include "FontFamilies.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>

namespace FontFamilies {

QStringList distinct(const QStringList &families)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &family : families) {
        // Only a name ending in "]" loses its last " [...]": "Nimbus Sans [urw]" cuts at 11 and
        // gives "Nimbus Sans". A cut at 0 keeps the whole name.
        const qsizetype foundry = family.endsWith(u']') ? family.lastIndexOf(QLatin1String(" [")) : -1;
        const QString name = foundry > 0 ? family.left(foundry) : family;
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

QStringList installed()
{
    return distinct(QFontDatabase::families());
}

QString resolved(const QString &name)
{
    if (!name.trimmed().isEmpty()) {
        // The first family in list order that matches wins.
        for (const QString &family : installed())
            if (family.startsWith(name, Qt::CaseInsensitive))
                return family;
    }
    return QFontInfo(QGuiApplication::font()).family();
}

} // namespace FontFamilies
