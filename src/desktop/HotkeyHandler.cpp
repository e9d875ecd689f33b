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
const QString HotkeyHandler::powerOffRefusedText =
    QStringLiteral("Bilgisayar kapatılamadı: oturum yöneticisi buna izin vermedi. Program çalışmaya devam ediyor.");


HotkeyHandler::HotkeyHandler(GlobalKeys &keys, DesktopSession &session, MainWindow &window, QObject *parent)
    : QObject(parent), m_session(session), m_window(window)
{
    connect(&keys, &GlobalKeys::pressed, this, &HotkeyHandler::keyPressed);
    m_focusTimeout.setSingleShot(true);
    m_focusTimeout.setInterval(focusTimeoutMs);
    connect(&m_focusTimeout, &QTimer::timeout, this, &HotkeyHandler::readSelection);
}

bool HotkeyHandler::isShutdownQuestionOpen() const
{
    return !m_shutdownQuestion.isNull();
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

// The window comes forward at once; the selection follows when the program
// that holds it answers, and one that does not leaves the search box as it is.
void HotkeyHandler::captureSelection()
{
    // While the shutdown question is open the lookup waits: answering it
    // comes first.
    if (isShutdownQuestionOpen())
        return;
    m_window.comeForwardForHotkey();
    // Where only the focused program is handed the selection, it is read
    // once the focus has arrived.
    if (!m_session.selectionNeedsFocus() || m_window.isActiveWindow()) {
        readSelection();
        return;
    }
    if (!m_waitingForFocus) {
        m_waitingForFocus = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (m_window.isActiveWindow())
                readSelection();
        });
    }
    m_focusTimeout.start();
}

void HotkeyHandler::readSelection()
{
    disconnect(m_waitingForFocus);
    m_focusTimeout.stop();
    m_session.readSelectedText([handler = QPointer<HotkeyHandler>(this)](const std::optional<QString> &text) {
        if (handler && text)
            handler->m_window.lookUpSelectedText(*text);
    });
}

void HotkeyHandler::askShutdown()
{
    // A second CTRL+F1 only brings the open question forward again.
    if (m_shutdownQuestion) {
        m_session.activateWindow(m_shutdownQuestion);
        return;
    }
    QMessageBox question(QMessageBox::Question, applicationTitle(), shutdownQuestion,
                         QMessageBox::Yes | QMessageBox::No);
    m_shutdownQuestion = &question;
    const int answer = answerInForeground(question);
    m_shutdownQuestion = nullptr;
    if (answer != QMessageBox::Yes)
        return;
    // Asked first: logind or polkit may refuse, and then the program must
    // still be there. Once it has agreed the computer goes down, and the
    // program closes as its last step.
    if (m_session.requestPowerOff()) {
        m_window.exitProgram();
        return;
    }
    QMessageBox refusal(QMessageBox::Warning, applicationTitle(), powerOffRefusedText, QMessageBox::Ok);
    answerInForeground(refusal);
}

// The program may sit in the tray with no window of its own in front: the
// box comes to the foreground before it waits for the answer.
int HotkeyHandler::answerInForeground(QMessageBox &box)
{
    box.show();
    m_session.activateWindow(&box);
    return box.exec();
}
