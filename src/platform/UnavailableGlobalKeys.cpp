#include "UnavailableGlobalKeys.h"

QString UnavailableGlobalKeys::registerKeys(int)
{
    return QStringLiteral(" Sistem genelindeki kısayol tuşları bu masaüstünde kullanılamıyor: masaüstünün klavye "
                          "ayarlarında bir kısayola \"mirsel --ara-secili\" komutunu bağlayın.");
}

void UnavailableGlobalKeys::unregisterKeys()
{
}
