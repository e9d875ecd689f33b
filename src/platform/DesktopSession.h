#pragma once

#include "GlobalKeys.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// What the program asks of the desktop besides the keys.
class DesktopSession
{
public:
    virtual ~DesktopSession() = default;

    // The text the user has selected in any program (X11: PRIMARY), or
    // nothing when the program that holds it did not answer in time. Never
    // waits: `done` is called later (or at once), on this thread.
    using SelectedText = std::function<void(std::optional<QString>)>;
    virtual void readSelectedText(SelectedText done) = 0;
    // True where the selection reaches only the program with the keyboard
    // focus (Wayland): the window must come forward before it is read.
    virtual bool selectionNeedsFocus() const = 0;
    // Sends the desktop's own volume key for VolumeUp, VolumeDown or Mute.
    virtual void sendVolumeKey(GlobalKey key) = 0;
    // Asks the session manager to power the computer off; false when refused.
    virtual bool requestPowerOff() = 0;
    // Brings a top-level window to the foreground, also from the tray.
    virtual void activateWindow(QWidget *window) = 0;
    // The token another program was started with by the desktop, which lets
    // the next activateWindow take the focus from the program that has it.
    virtual void useActivationToken(const QByteArray &token) = 0;
};

// The X11 session on an X server; elsewhere what Qt alone can do.
std::unique_ptr<DesktopSession> createDesktopSession();
