/*
 * Normalises typed search text in the fixed order trim, cut, quote, and builds the stored-query
 * pattern.
 */
#include "AramaMetni.h"

namespace AramaMetni {

QString solBoşluklarıSil(const QString &metin)
{
    qsizetype i = 0;
    // Only U+0020 spaces are skipped; tabs and other whitespace stay.
    while (i < metin.size() && metin.at(i) == u' ')
        ++i;
    return metin.mid(i);
}

QString enÇokElliKarakter(const QString &metin)
{
    return metin.left(enÇokKarakter);
}

QString kesmeİşaretleriniDeğiştir(const QString &metin)
{
    QString sonuç = metin;
    sonuç.replace(u'\'', u'\u2019');
    return sonuç;
}

QString düzelt(const QString &metin)
{
    return kesmeİşaretleriniDeğiştir(enÇokElliKarakter(solBoşluklarıSil(metin)));
}

QString desen(const QString &metin, bool sadeceTamSözcük)
{
    // Example: "kit" gives "kit*" unless only whole words are sought.
    return sadeceTamSözcük ? metin : metin + u'*';
}

} // namespace AramaMetni
