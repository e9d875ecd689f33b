/*
 * Dispatches the global key presses. The shutdown key asks a yes/no question, the capture key
 * hands the session's selected text to AnaForm, and the volume keys go back to the session.
 * m_kapatmaSorusu points at the question only while its exec runs, and ShutdownGuard turns that
 * into "Kapat", so capture presses are skipped during that time.
 */
#include "KisayolTusuModulu.h"

#include "lookup/AnaForm.h"
#include "platform/DesktopSession.h"
#include "startup/ProgramValues.h"

#include <QMessageBox>

const QString HotkeyHandler::kapatmaSorusu = QStringLiteral("Bilgisayar kapatılsın mı?");


HotkeyHandler::HotkeyHandler(GlobalKeys &keys, DesktopSession &session, AnaForm &window, QObject *parent)
    : QObject(parent), m_session(session), m_window(window)
{
    connect(&keys, &GlobalKeys::pressed, this, &HotkeyHandler::tuşaBasıldı);
}

QString HotkeyHandler::ShutdownGuard() const
{
    return m_kapatmaSorusu ? QStringLiteral("Kapat") : QString();
}

void HotkeyHandler::tuşaBasıldı(GlobalKey key)
{
    switch (key) {
    case GlobalKey::Shutdown:
        kapatmayıSor();
        break;
    case GlobalKey::Capture:
        // While the shutdown question is open the lookup waits: answering
        // it comes first.
        if (ShutdownGuard().isEmpty())
            m_window.KısaYolTuşunaBasıldı(m_session.selectedText());
        break;
    case GlobalKey::VolumeUp:
    case GlobalKey::VolumeDown:
    case GlobalKey::Mute:
        m_session.sendVolumeKey(key);
        break;
    }
}

void HotkeyHandler::kapatmayıSor()
{
    // A second CTRL+F1 only brings the open question forward again.
    if (m_kapatmaSorusu) {
        m_session.activateWindow(m_kapatmaSorusu);
        return;
    }
    QMessageBox question(QMessageBox::Question, ApplicationTitle(), kapatmaSorusu,
                         QMessageBox::Yes | QMessageBox::No);
    // Set before exec, so a second shutdown press inside the nested event loop finds the box and
    // only raises it.
    m_kapatmaSorusu = &question;
    // The box is shown first, so there is a window for the session to bring forward before exec
    // blocks.
    question.show();
    m_session.activateWindow(&question);
    const int answer = question.exec();
    // Cleared once answered; the box is local and is destroyed when the function returns.
    m_kapatmaSorusu = nullptr;
    if (answer == QMessageBox::Yes) {
        // On "Yes" the window's Çıkış runs first, and the power-off request follows it.
        m_window.Çıkış();
        m_session.requestPowerOff();
    }
}
