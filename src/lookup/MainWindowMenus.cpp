/*
 * Builds the menu bar, the tray menu and the meaning box's pop-up menu, keeping each action in a
 * MainWindowMenus field for the window to connect. The help contents and index entries and their
 * separator are created but hidden. The copy action starts disabled, and the two editing shortcuts
 * are also added to the window.
 */
#include "MainWindowMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

void MainWindowMenus::build(QMainWindow &window)
{
    QMenuBar *menuBar = window.menuBar();

    programMenu = menuBar->addMenu(QStringLiteral("&Program"));
    settingsAction = programMenu->addAction(QStringLiteral("&Ayarlar..."));
    programMenu->addSeparator();
    exitAction = programMenu->addAction(QStringLiteral("Çıkış"));

    helpMenu = menuBar->addMenu(QStringLiteral("&Yardım"));
    contentsAction = helpMenu->addAction(QStringLiteral("İçi&ndekiler..."));
    indexAction = helpMenu->addAction(QStringLiteral("&Dizin..."));
    helpSeparator = helpMenu->addSeparator();
    // The separator is hidden with the two entries, so the help menu shows no leading divider.
    for (QAction *hidden : {contentsAction, indexAction, helpSeparator})
        hidden->setVisible(false);
    bugReportAction = helpMenu->addAction(QStringLiteral("Hata Bildirme..."));
    aboutAction = helpMenu->addAction(QStringLiteral("Hakkında"));

    trayMenu = new QMenu(QStringLiteral("Bildirim Alanı Menüsü"), &window);
    showAction = trayMenu->addAction(QStringLiteral("Göster"));
    trayMenu->setDefaultAction(showAction);
    traySettingsAction = trayMenu->addAction(QStringLiteral("Ayarlar..."));
    trayMenu->addSeparator();
    trayExitAction = trayMenu->addAction(QStringLiteral("Çıkış"));

    meaningMenu = new QMenu(QStringLiteral("Sözcüğün Anlamı Kutusu Popup Menüsü"), &window);
    selectAllAction = meaningMenu->addAction(QStringLiteral("Tümünü Seç"));
    selectAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    copyAction = meaningMenu->addAction(QStringLiteral("Kopyala"));
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // Copy starts disabled. Nothing here enables it.
    copyAction->setEnabled(false);
    meaningMenu->addSeparator();
    fontSettingsAction = meaningMenu->addAction(QStringLiteral("Ayarlar..."));
    // A menu that is never opened does not see its shortcuts; the window does.
    window.addAction(selectAllAction);
    window.addAction(copyAction);
}
