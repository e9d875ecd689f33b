#pragma once

#include "platform/GlobalKeys.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class AnaForm;
class DesktopSession;

// What the system-wide keys do: CTRL+F1 offers to power the computer off,
// the user's key looks the selected text up, the keypad keys change the
// volume. Presses arrive on the user-interface thread, also while a dialog
// of this program is open, so the shutdown question guards itself.
class HotkeyHandler : public QObject
{
    Q_OBJECT

public:
    static const QString kapatmaSorusu;

    HotkeyHandler(GlobalKeys &keys, DesktopSession &session, AnaForm &window, QObject *parent = nullptr);

    // "Kapat" while the shutdown question is open, empty otherwise.
    QString ShutdownGuard() const;

private:
    void tuşaBasıldı(GlobalKey key);
    void kapatmayıSor();

    DesktopSession &m_session;
    AnaForm &m_window;
    QPointer<QMessageBox> m_kapatmaSorusu; // open while the shutdown question is asked
};
