#pragma once

class QAction;
class QMainWindow;
class QMenu;

// The menu bar and the two pop-up menus of the lookup window. The pop-ups
// never appear in the menu bar; their shortcuts work window-wide.
struct MainWindowMenus
{
    QMenu *programMenu = nullptr;
    QAction *settingsAction = nullptr;
    QAction *exitAction = nullptr;

    QMenu *helpMenu = nullptr;
    QAction *contentsAction = nullptr; // hidden
    QAction *indexAction = nullptr;       // hidden
    QAction *helpSeparator = nullptr; // hidden
    QAction *bugReportAction = nullptr;
    QAction *aboutAction = nullptr;

    QMenu *trayMenu = nullptr;
    QAction *showAction = nullptr;
    QAction *traySettingsAction = nullptr;
    QAction *trayExitAction = nullptr;

    QMenu *meaningMenu = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *fontSettingsAction = nullptr;

    void build(QMainWindow &window);
};
