#pragma once

#include "platform/GlobalKeys.h"
#include "platform/QtDesktopSession.h"
#include "platform/TrayHost.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// System-wide keys for window tests: nothing is grabbed, every call is
// recorded and a test presses a key with press().
class FakeGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    using GlobalKeys::GlobalKeys;

    QString registerKeys(int captureLetter) override;
    void unregisterKeys() override;
    bool exist() const override { return available; }

    // Emits pressed(key) at once, but only for a registered key, as a real
    // press would arrive: nothing before registerKeys or after
    // unregisterKeys, no Capture while the letter is 0. True when emitted.
    bool press(GlobalKey key);

    // What registerKeys returns, as if a key were held by another program.
    QString failureSentence;
    // "register 75", "unregister", in the order of the calls.
    QStringList calls;
    bool registered = false;
    bool available = true; // false: a desktop without system-wide keys
    int captureLetter = 0;
};

// A tray for window tests: there or not, and a test makes it appear.
class FakeTrayHost : public TrayHost
{
    Q_OBJECT

public:
    bool isAvailable() const override { return available; }
    void appear()
    {
        available = true;
        emit appeared();
    }

    bool available = true;
};

// The desktop for window tests: the selection is what the test sets (given
// at once), keys and power-off requests are only recorded. Windows are
// really shown, raised and activated (offscreen too), and recorded. With
// needsFocus the selection reaches the program only while one of its
// windows is active, as on Wayland.
class FakeDesktopSession : public QtDesktopSession
{
public:
    void readSelectedText(SelectedText done) override;
    bool selectionNeedsFocus() const override { return needsFocus; }
    void sendVolumeKey(GlobalKey key) override;
    bool requestPowerOff() override;
    void activateWindow(QWidget *window) override;
    void useActivationToken(const QByteArray &token) override { activationTokens << token; }

    QString selection;
    bool selectionOwnerAnswers = true; // false: as a stopped program, never
    bool needsFocus = false;
    QByteArrayList activationTokens;
    QList<GlobalKey> volumeKeys;
    int powerOffRequests = 0;
    bool powerOffAccepted = true;
    QList<QPointer<QWidget>> activatedWindows;
};
