// mirsel: the resident dictionary window.

#include "Startup.h"
#include "platform/FontConfigurationPreload.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {

// Without one Qt would abort with a message about a plugin.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt's own texts (standard buttons, context menus) in Turkish, like the rest
// of the program, whatever the desktop's language.
void installTurkishQtTexts(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("mirsel: ekran bulunamadı (DISPLAY ayarlı değil). Terminalden aramak için: mirsel-ara -s 1 book\n",
                   stderr);
        return 2;
    }
    const auto fontConfiguration = preloadFontConfiguration();
    QApplication app(argc, argv);
    installTurkishQtTexts(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mirsel/mirsel.png")));
    // The name of the installed .desktop file: Wayland compositors and the
    // desktop portal know the program, its name and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pevyazilim.Mirsel"));
    // The main window's close step ends the program; until then it may run
    // with no window at all, in the tray.
    QApplication::setQuitOnLastWindowClosed(false);

    Startup startup(StartupOptions::forProgram(QApplication::arguments().mid(1)));
    switch (startup.run()) {
    case Startup::Outcome::Running: return QApplication::exec();
    case Startup::Outcome::AnotherCopyRuns: return 0;
    case Startup::Outcome::Refused: return 1;
    }
    return 1;
}
