#pragma once

#include "startup/KarsilamaFormu.h"

#include <QGuiApplication>

// What start-up expects of the main window's load step, without the window.
inline void fakeMainWindowLoad(KarsilamaFormu *splash)
{
    QGuiApplication::restoreOverrideCursor();
    if (splash)
        splash->close();
}
