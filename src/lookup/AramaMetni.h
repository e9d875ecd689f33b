#pragma once

#include <QString>

// The rules a typed search text follows before it reaches the store, shared
// by the window's word search and the terminal lookup.
namespace AramaMetni {

inline constexpr int enÇokKarakter = 50;
inline constexpr int enAzKarakter = 2;

QString solBoşluklarıSil(const QString &metin); // trailing blanks stay
QString enÇokElliKarakter(const QString &metin);
QString kesmeİşaretleriniDeğiştir(const QString &metin); // ' becomes ’ (U+2019)

// All three, in the order the word search applies them.
QString düzelt(const QString &metin);

// The pattern handed to the stored query: the text itself for a whole-word
// search, otherwise the text followed by "*".
QString desen(const QString &metin, bool sadeceTamSözcük);

} // namespace AramaMetni
