/*
 * Registers nothing and, whatever the letter, returns the same notice with the desktop-shortcut
 * advice.
 */
#include "UnavailableGlobalKeys.h"

QString UnavailableGlobalKeys::registerKeys(int)
{
    return QStringLiteral(" Sistem genelindeki kısayol tuşları bu masaüstünde kullanılamıyor: ") + desktopShortcutAdvice();
}

void UnavailableGlobalKeys::unregisterKeys()
{
}
