/*
 * Builds the main lookup window and wires it to the helpers it needs for the whole run: global
 * keys, desktop session, link opener, terminal lookup server, hotkey handler and session-end
 * watch. The helpers hang off one QObject that starts unowned and is then handed to the window, so
 * all of them are deleted with it. Dialog openers reach the window as lambdas, and the splash is
 * reached through a guarded pointer.
 */
#include "MainWindowLoader.h"

#include "DataFolder.h"
#include "KarsilamaFormu.h"
#include "Startup.h"
#include "desktop/KisayolTusuFormu.h"
#include "desktop/KisayolTusuModulu.h"
#include "info/BaglantiAcici.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "lookup/AnaForm.h"
#include "lookup/TerminalLookupServer.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalKeys.h"
#include "platform/SessionEnd.h"
#include "settings/AyarlarFormu.h"

#include <QPointer>

namespace {

// What the main window uses for the whole run, owned by it.
class MainWindowParts : public QObject
{
public:
    explicit MainWindowParts(QObject *owner) : QObject(owner) {}

    std::unique_ptr<GlobalKeys> keys = createGlobalKeys();
    std::unique_ptr<DesktopSession> session = createDesktopSession();
    MasaüstüBağlantıAçıcısı opener;
};

AnaFormPencereleri dialogsOf(AnaForm *window, MainWindowParts *parts, KarsilamaFormu *splash)
{
    // The QPointer goes null once the splash deletes itself on close, so the hide and close
    // lambdas check it before use; a splash already closed by a click is left alone.
    QPointer<KarsilamaFormu> karşılama(splash);
    AnaFormPencereleri dialogs;
    dialogs.ayarlar = [window](bool yazıTipiSayfası) {
        AyarlarFormu dialog(*window, window);
        if (yazıTipiSayfası)
            dialog.yazıTipiSayfasınıSeç();
        dialog.exec();
    };
    dialogs.kısayolTuşuİlkKullanım = [] {
        KisayolTusuFormu dialog;
        dialog.tuşuSeç(0);
        dialog.exec();
    };
    dialogs.hakkında = [window, parts] {
        HakkindaFormu dialog(parts->opener, window);
        dialog.exec();
    };
    dialogs.hataBildirme = [window, parts] {
        HataBildirmeFormu dialog(parts->opener, window);
        dialog.exec();
    };
    dialogs.karşılamayıGizle = [karşılama] {
        if (karşılama)
            karşılama->hide();
    };
    dialogs.karşılamayıKapat = [karşılama] {
        if (karşılama)
            karşılama->close();
    };
    return dialogs;
}

} // namespace

QWidget *loadMainWindow(KarsilamaFormu *splash, DictionaryDatabase *database, const QStringList &arguments)
{
    auto *parts = new MainWindowParts(nullptr);
    // Only the copy that holds the single-instance lock gets this far.
    (new TerminalLookupServer(database, parts))->listen();
    auto *window = new AnaForm(database, parts->keys.get(), parts->session.get(), arguments);
    // From here the window owns the parts, and with them the server and other helpers parented to
    // the parts.
    parts->setParent(window);
    // A close that goes through ends the program; the window goes with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setPencereler(dialogsOf(window, parts, splash));
    new HotkeyHandler(*parts->keys, *parts->session, *window, parts);
    QObject::connect(new SessionEnd(parts), &SessionEnd::ending, window, &AnaForm::Çıkış);
    // Loading runs last, once the dialogs, hotkeys and session-end hookup are in place.
    window->Yükle();
    return window;
}

StartupOptions StartupOptions::forProgram(const QStringList &arguments)
{
    // A shared pointer, so the activation lambda copied into the options keeps the session alive.
    std::shared_ptr<DesktopSession> desktop = createDesktopSession();
    return {arguments, DataFolder(), PlatformReport::current(), &::loadMainWindow,
            [desktop](QWidget *window) { desktop->activateWindow(window); }};
}
