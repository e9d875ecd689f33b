#pragma once

#include <QStringList>

class DictionaryDatabase;
class SplashWindow;
class QWidget;

// Start-up's last step: loads the main window hidden. Its load step decides
// whether it shows, sets the pointer back and closes the splash (null when
// none was loaded or it was clicked away). Returns the main window, the one
// a second start brings forward.
QWidget *loadMainWindow(SplashWindow *splash, DictionaryDatabase *database, const QStringList &arguments);
