#include "FakePlatform.h"

#include <QApplication>
#include <QWidget>

QString FakeGlobalKeys::registerKeys(int letter)
{
    calls << QStringLiteral("register %1").arg(letter);
    registered = true;
    captureLetter = letter;
    return failureSentence;
}

void FakeGlobalKeys::unregisterKeys()
{
    calls << QStringLiteral("unregister");
    registered = false;
}

bool FakeGlobalKeys::press(GlobalKey key)
{
    // A Capture press counts only after a nonzero letter was registered; the other keys need
    // registration alone.
    if (!registered || (key == GlobalKey::Capture && captureLetter == 0))
        return false;
    emit pressed(key);
    return true;
}

void FakeDesktopSession::readSelectedText(SelectedText done)
{
    if (!selectionOwnerAnswers)
        done(std::nullopt);
    else
        done(!needsFocus || QApplication::activeWindow() ? selection : QString());
}

void FakeDesktopSession::sendVolumeKey(GlobalKey key)
{
    volumeKeys << key;
}

bool FakeDesktopSession::requestPowerOff()
{
    ++powerOffRequests;
    return powerOffAccepted;
}

void FakeDesktopSession::activateWindow(QWidget *window)
{
    activatedWindows << window;
    QtDesktopSession::activateWindow(window);
}
