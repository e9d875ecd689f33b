#include "Startup.h"

#include "SingleInstance.h"
#include "SplashWindow.h"
#include "base/CentredMessageBox.h"
#include "base/DataFolder.h"
#include "base/ErrorHandling.h"
#include "base/ProgramValues.h"
#include "platform/DesktopSession.h"
#include "settings/DatabasePassword.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <future>

namespace {
std::unique_ptr<DictionaryDatabase> openedDatabase;
}

DictionaryDatabase *dictionaryDatabase()
{
    return openedDatabase.get();
}

void setDictionaryDatabase(std::unique_ptr<DictionaryDatabase> database)
{
    openedDatabase = std::move(database);
}

Startup::Startup(StartupOptions options, QObject *parent) : QObject(parent), m_options(std::move(options)) {}

Startup::~Startup()
{
    delete m_splash; // still loaded when the main window never took it over
}

namespace {

const QString lookUpSelectionOption = QStringLiteral("--ara-secili");

// What this copy asks for: a desktop shortcut bound to "mirsel --ara-secili"
// wants the selection looked up; any other start wants the window.
InstanceRequest requestOf(const QStringList &arguments)
{
    InstanceRequest request;
    if (arguments.contains(lookUpSelectionOption))
        request.action = InstanceRequest::Action::LookUpSelection;
    request.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    return request;
}

} // namespace

Startup::Outcome Startup::run()
{
    // The open (key derivation, the first pages) is done on another core
    // while the steps before it run; a failure is reported at its own step.
    const QString databasePath = m_options.dataFolder + QLatin1String(DatabaseFormat::fileName);
    auto opening = std::async(std::launch::async, [databasePath] {
        return DictionaryDatabase::open(databasePath, databasePassword());
    });
    Procedure step(Procedure::OnError::Report);
    QString title;
    step([&] { title = programTitle(); });

    const InstanceRequest ownRequest = requestOf(m_options.arguments);
    if (ownRequest.action == InstanceRequest::Action::LookUpSelection)
        m_pendingRequest = ownRequest; // when no copy runs, this one serves it
    bool anotherCopyRuns = false;
    step([&] {
        m_instance = std::make_unique<SingleInstance>(title);
        connect(m_instance.get(), &SingleInstance::requested, this, &Startup::serve);
        anotherCopyRuns = !m_instance->claim(ownRequest);
    });
    if (anotherCopyRuns)
        return Outcome::AnotherCopyRuns;

    step([&] { checkTurkishLetters(QApplication::font()); });
    if (!checkOperatingSystem(m_options.platform))
        return Outcome::Refused;

    step([&] {
        m_splash = new SplashWindow;
        if (m_options.arguments.isEmpty())
            m_splash->show();
    });
    step([&] { letTheSplashPaint(); });
    step([&] {
        setDictionaryDatabase(nullptr);
        setDictionaryDatabase(opening.get());
    });
    // SettingsApplication, focusLabelColour, FontSizes and BackgroundNames
    // are constants; the palette colour of backgroundColour is read when used.
    // The settings dialog is made when it is opened, from the main window it
    // changes; the preferences it would read on loading are read here.
    step([] { readProgramSettings(); });
    step([] {
        if (const QString notice = takeSettingsNotice(); !notice.isEmpty())
            centredMessageBox(notice, QMessageBox::Ok, QMessageBox::Warning);
    });
    step([&] { m_mainWindow = m_options.loadMainWindow(m_splash, dictionaryDatabase(), m_options.arguments); });
    if (const auto pending = std::exchange(m_pendingRequest, std::nullopt))
        serve(*pending);
    return Outcome::Running;
}

void Startup::letTheSplashPaint()
{
    QCoreApplication::processEvents();
    // The desktop maps a window a moment after it is shown; paint it then.
    QElapsedTimer waited;
    waited.start();
    while (m_splash && m_splash->isVisible() && !m_splash->windowHandle()->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (m_splash && m_splash->isVisible())
        m_splash->repaint();
}

void Startup::serve(const InstanceRequest &request)
{
    // Asked for while start-up still runs (an error dialog, the first-run
    // question): done once the main window is there.
    if (!m_mainWindow) {
        m_pendingRequest = request;
        return;
    }
    if (!request.activationToken.isEmpty() && m_options.useActivationToken)
        m_options.useActivationToken(request.activationToken);
    if (request.action == InstanceRequest::Action::LookUpSelection && m_options.lookUpSelection)
        m_options.lookUpSelection(m_mainWindow);
    else
        bringMainWindowForward();
}

void Startup::bringMainWindowForward()
{
    m_mainWindow->showNormal();
    if (m_options.activateWindow) {
        m_options.activateWindow(m_mainWindow);
    } else {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
