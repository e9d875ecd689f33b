#pragma once

#include "platform/GlobalKeys.h"
#include "platform/QtDesktopSession.h"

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

    // Emits pressed(key) at once, but only for a registered key, as a real
    // press would arrive: nothing before registerKeys or after
    // unregisterKeys, no Capture while the letter is 0. True when emitted.
    bool press(GlobalKey key);

    // What registerKeys returns, as if a key were held by another program.
    QString failureSentence;
    // "register 75", "unregister", in the order of the calls.
    QStringList calls;
    bool registered = false;
    int captureLetter = 0;
};

// The desktop for window tests: the selection is what the test sets (given
// at once), keys
// and power-off requests are only recorded. Windows are really shown,
// raised and activated (offscreen too), and recorded.
class FakeDesktopSession : public QtDesktopSession
{
public:
    void readSelectedText(SelectedText done) override;
    void sendVolumeKey(GlobalKey key) override;
    bool requestPowerOff() override;
    void activateWindow(QWidget *window) override;

    QString selection;
    bool selectionOwnerAnswers = true; // false: as a stopped program, never
    QList<GlobalKey> volumeKeys;
    int powerOffRequests = 0;
    bool powerOffAccepted = true;
    QList<QPointer<QWidget>> activatedWindows;
};
