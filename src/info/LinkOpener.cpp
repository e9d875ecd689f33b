/*
 * Passes the address to QDesktopServices and drops its success result.
 */
#include "LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
