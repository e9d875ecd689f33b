#pragma once

#include <QString>

// What a lookup tells the user, in the window's status line and, for the
// sentences both give, on mirsel-ara's standard error: the two must read the
// same. Each status sentence begins with the blank the status line keeps
// before its text.
namespace LookupText {

inline const QString tooShort = QStringLiteral(" Lütfen, en az 2 karakter giriniz!");
inline const QString notFound = QStringLiteral(" Aradığınız ifade sözlükte bulunamadı!");
inline const QString searchRequest =
    QStringLiteral(" Lütfen, bulmak istediğiniz sözcüğü \"Aranan Sözcük\" kutusuna yazınız!");

inline QString headwordsFound(int count)
{
    return QStringLiteral(" Toplam %1 sözcük bulundu!").arg(count);
}

// A search while the dictionary file is not open (its own error was told at start).
inline const QString databaseNotOpen = QStringLiteral("Sözlük veritabanı açılamamıştı.");

} // namespace LookupText
