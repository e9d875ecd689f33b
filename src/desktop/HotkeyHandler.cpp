#include "HotkeyHandler.h"

#include "base/ProgramValues.h"
#include "lookup/MainWindow.h"
#include "platform/DesktopSession.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

namespace {
// A compositor that refuses the activation (no token) leaves the focus
// where it is; the lookup then goes on with what can be read.
constexpr int focusTimeoutMs = 1000;
} // namespace

const QString HotkeyHandler::shutdownQuestion = QStringLiteral("Bilgisayar kapatılsın mı?");


HotkeyHandler::HotkeyHandler(GlobalKeys &keys, DesktopSession &session, MainWindow &window, QObject *parent)
    : QObject(parent), m_session(session), m_window(window)
{
    connect(&keys, &GlobalKeys::pressed, this, &HotkeyHandler::keyPressed);
    m_focusTimeout.setSingleShot(true);
    m_focusTimeout.setInterval(focusTimeoutMs);
    connect(&m_focusTimeout, &QTimer::timeout, this, &HotkeyHandler::lookUpOnceFocused);
}

QString HotkeyHandler::ShutdownGuard() const
{
    return m_shutdownQuestion ? QStringLiteral("Kapat") : QString();
}

void HotkeyHandler::keyPressed(GlobalKey key)
{
    switch (key) {
    case GlobalKey::Shutdown:
        askShutdown();
        break;
    case GlobalKey::Capture:
        captureSelection();
        break;
    case GlobalKey::VolumeUp:
    case GlobalKey::VolumeDown:
    case GlobalKey::Mute:
        m_session.sendVolumeKey(key);
        break;
    }
}

void HotkeyHandler::captureSelection()
{
    // While the shutdown question is open the lookup waits: answering it
    // comes first.
    if (!ShutdownGuard().isEmpty())
        return;
    if (!m_session.selectionNeedsFocus()) {
        m_window.hotkeyPressed(m_session.selectedText());
        return;
    }
    // Only the focused program is handed the selection: the window comes
    // forward first and reads it once the focus has arrived.
    m_window.showWindow();
    if (m_window.isActiveWindow()) {
        lookUpOnceFocused();
        return;
    }
    if (!m_waitingForFocus) {
        m_waitingForFocus = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (m_window.isActiveWindow())
                lookUpOnceFocused();
        });
    }
    m_focusTimeout.start();
}

void HotkeyHandler::lookUpOnceFocused()
{
    disconnect(m_waitingForFocus);
    m_focusTimeout.stop();
    m_window.hotkeyPressed(m_session.selectedText());
}

void HotkeyHandler::askShutdown()
{
    // A second CTRL+F1 only brings the open question forward again.
    if (m_shutdownQuestion) {
        m_session.activateWindow(m_shutdownQuestion);
        return;
    }
    QMessageBox question(QMessageBox::Question, ApplicationTitle(), shutdownQuestion,
                         QMessageBox::Yes | QMessageBox::No);
    m_shutdownQuestion = &question;
    question.show();
    m_session.activateWindow(&question);
    const int answer = question.exec();
    m_shutdownQuestion = nullptr;
    if (answer == QMessageBox::Yes) {
        m_window.exitProgram();
        m_session.requestPowerOff();
    }
}
