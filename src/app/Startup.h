#pragma once

#include "InstanceRequest.h"
#include "SplashWindow.h"
#include "SystemChecks.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class DictionaryDatabase;
class SingleInstance;

struct StartupOptions
{
    QStringList arguments; // the command line after the program's name
    QString dataFolder;
    PlatformReport platform;
    std::function<QWidget *(SplashWindow *splash, DictionaryDatabase *database, const QStringList &arguments)>
        loadMainWindow;
    // Brings a shown window to the foreground; without it, Qt's own request.
    std::function<void(QWidget *window)> activateWindow;
    // Brings the main window forward and looks the selected text up in it.
    std::function<void(QWidget *window)> lookUpSelection;
    // Hands the desktop the activation token a later copy was started with,
    // for the next activation.
    std::function<void(const QByteArray &token)> useActivationToken;

    // What the program itself runs with.
    static StartupOptions forProgram(const QStringList &arguments);
};

// The dictionary opened at start-up, for the whole run; null when the open
// failed (every search then reports its own error).
DictionaryDatabase *dictionaryDatabase();
void setDictionaryDatabase(std::unique_ptr<DictionaryDatabase> database);

// The entry procedure: each step runs under one error handler, which reports
// a failure through errorDialog and, when the user goes on, resumes with the
// next step.
class Startup : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Running, AnotherCopyRuns, Refused };

    explicit Startup(StartupOptions options, QObject *parent = nullptr);
    ~Startup() override;

    Outcome run();

    SplashWindow *splash() const { return m_splash; }
    QWidget *mainWindow() const { return m_mainWindow; }

private:
    void letTheSplashPaint();
    void serve(const InstanceRequest &request);
    void bringMainWindowForward();

    StartupOptions m_options;
    std::unique_ptr<SingleInstance> m_instance;
    QPointer<SplashWindow> m_splash;
    QPointer<QWidget> m_mainWindow;
    std::optional<InstanceRequest> m_pendingRequest; // asked for before the main window was there
};
