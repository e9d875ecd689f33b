#pragma once

#include "platform/GlobalKeys.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class MainWindow;
class DesktopSession;

// What the system-wide keys do: CTRL+F1 offers to power the computer off,
// the user's key looks the selected text up, the keypad keys change the
// volume. Presses arrive on the user-interface thread, also while a dialog
// of this program is open, so the shutdown question guards itself.
class HotkeyHandler : public QObject
{
    Q_OBJECT

public:
    static const QString shutdownQuestion;
    static const QString powerOffRefusedText;

    HotkeyHandler(GlobalKeys &keys, DesktopSession &session, MainWindow &window, QObject *parent = nullptr);

    bool isShutdownQuestionOpen() const;

    // What the capture key does, also when a desktop shortcut runs
    // "mirsel --ara-secili": the selected text looked up in the window.
    void captureSelection();

private:
    void keyPressed(GlobalKey key);
    void askShutdown();
    void readSelection();
    int answerInForeground(QMessageBox &box);

    DesktopSession &m_session;
    MainWindow &m_window;
    QPointer<QMessageBox> m_shutdownQuestion; // open while the shutdown question is asked
    QMetaObject::Connection m_waitingForFocus;
    QTimer m_focusTimeout;
};
