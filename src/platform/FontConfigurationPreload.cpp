#include "FontConfigurationPreload.h"

#include <fontconfig/fontconfig.h>

std::jthread preloadFontConfiguration()
{
    // fontconfig keeps one current configuration per process and makes it
    // thread-safely; whichever of Qt and this thread comes first loads it.
    return std::jthread([] { FcInit(); });
}
