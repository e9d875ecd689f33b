/*
 * Builds the main window and what it uses for the whole run. A holder object owns the platform
 * pieces and the tray icon, and becomes the window's child so they are deleted with it. Dialogs
 * reach the window as callbacks that build each dialog when asked and run it modally. forProgram
 * ties this loader, window activation, selection capture and activation tokens into the start-up
 * options.
 */
#include "MainWindowLoader.h"

#include "SplashWindow.h"
#include "Startup.h"
#include "base/DataFolder.h"
#include "desktop/HotkeyDialog.h"
#include "desktop/HotkeyHandler.h"
#include "desktop/SystemTrayIcon.h"
#include "info/AboutDialog.h"
#include "info/BugReportDialog.h"
#include "info/LinkOpener.h"
#include "lookup/MainWindow.h"
#include "lookup/TerminalLookupServer.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalKeys.h"
#include "platform/SessionEnd.h"
#include "platform/TrayHost.h"
#include "settings/SettingsDialog.h"

#include <QPointer>

namespace {

// What the main window uses for the whole run, owned by it.
class MainWindowParts : public QObject
{
public:
    explicit MainWindowParts(QObject *owner) : QObject(owner) {}

    // Members are built in declaration order when the holder is made; trayIcon stays empty here
    // because it needs the main window.
    std::unique_ptr<GlobalKeys> keys = createGlobalKeys();
    std::unique_ptr<DesktopSession> session = createDesktopSession();
    DesktopLinkOpener opener;
    std::unique_ptr<TrayHost> trayHost = createTrayHost();
    std::unique_ptr<SystemTrayIcon> trayIcon;
};

MainWindowDialogs dialogsOf(MainWindow *window, MainWindowParts *parts, SplashWindow *splash)
{
    // A guarded pointer, because a click closes the splash and it deletes itself on close; the
    // hide and close callbacks then do nothing.
    QPointer<SplashWindow> openSplash(splash);
    MainWindowDialogs dialogs;
    dialogs.settings = [window](bool fontPage) {
        SettingsDialog dialog(*window, window);
        QObject::connect(&dialog, &SettingsDialog::preferencesChanged, window, &MainWindow::applyPreferenceChanges);
        if (fontPage)
            dialog.selectFontPage();
        dialog.exec();
    };
    dialogs.hotkeyFirstUse = [] {
        HotkeyDialog dialog;
        dialog.selectKey(0);
        dialog.exec();
    };
    dialogs.about = [window, parts] {
        AboutDialog dialog(parts->opener, window);
        dialog.exec();
    };
    dialogs.bugReport = [window, parts] {
        BugReportDialog dialog(parts->opener, window);
        dialog.exec();
    };
    dialogs.hideSplash = [openSplash] {
        if (openSplash)
            openSplash->hide();
    };
    dialogs.closeSplash = [openSplash] {
        if (openSplash)
            openSplash->close();
    };
    return dialogs;
}

} // namespace

QWidget *loadMainWindow(SplashWindow *splash, DictionaryDatabase *database, const QStringList &arguments)
{
    // Made with no owner at first, because the window that will own it is built from its keys and
    // session.
    auto *parts = new MainWindowParts(nullptr);
    // Only the copy that holds the single-instance lock gets this far.
    (new TerminalLookupServer(database, parts))->listen();
    auto *window = new MainWindow(database, parts->keys.get(), parts->session.get(), arguments);
    // From here the window owns the parts, and everything parented to them, including the lookup
    // server and the hotkey handler.
    parts->setParent(window);
    // A close that goes through ends the program; the window goes with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setDialogs(dialogsOf(window, parts, splash));
    // Made only now, since it needs the finished window as well as the tray host.
    parts->trayIcon = std::make_unique<SystemTrayIcon>(*window, *parts->trayHost);
    window->setTrayIcon(parts->trayIcon.get());
    new HotkeyHandler(*parts->keys, *parts->session, *window, parts);
    QObject::connect(new SessionEnd(parts), &SessionEnd::ending, window, &MainWindow::exitProgram);
    window->load();
    return window;
}

StartupOptions StartupOptions::forProgram(const QStringList &arguments)
{
    // Shared so that the activation callback and the token callback use one session, which stays
    // alive as long as either copy of them does.
    std::shared_ptr<DesktopSession> desktop = createDesktopSession();
    return {arguments,
            ::dataFolder(),
            PlatformReport::current(),
            &::loadMainWindow,
            [desktop](QWidget *window) { desktop->activateWindow(window); },
            [](QWidget *window) {
                // The search runs through the window's children and their children, so it finds
                // the handler even though the parts object is its parent; with no handler found,
                // nothing happens.
                if (auto *handler = window->findChild<HotkeyHandler *>())
                    handler->captureSelection();
            },
            [desktop](const QByteArray &token) { desktop->useActivationToken(token); }};
}
