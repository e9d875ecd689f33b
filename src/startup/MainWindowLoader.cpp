#include "MainWindowLoader.h"

#include "KarsilamaFormu.h"

#include <QGuiApplication>

QWidget *loadMainWindow(KarsilamaFormu *splash, DictionaryDatabase *database, const QStringList &arguments)
{
    Q_UNUSED(database)
    Q_UNUSED(arguments)
    // TODO(AnaForm): create AnaForm here with `database` and `arguments`; its
    // load step takes over the two statements below and the window is returned.
    QGuiApplication::restoreOverrideCursor();
    if (splash)
        splash->close();
    return nullptr;
}
