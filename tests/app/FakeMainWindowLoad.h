#pragma once

#include "app/SplashWindow.h"

#include <QGuiApplication>

// What start-up expects of the main window's load step, without the window.
inline void fakeMainWindowLoad(SplashWindow *splash)
{
    QGuiApplication::restoreOverrideCursor();
    if (splash)
        splash->close();
}
