/*
 * Opens an address through QDesktopServices and drops the result that tells whether it worked.
 */
#include "BaglantiAcici.h"

#include <QDesktopServices>
#include <QUrl>

void MasaüstüBağlantıAçıcısı::aç(const QUrl &adres)
{
    QDesktopServices::openUrl(adres);
}
