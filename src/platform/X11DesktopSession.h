#pragma once

#include "QtDesktopSession.h"
#include "X11Connection.h"
#include "X11KeyInjector.h"
#include "X11SelectionReader.h"

// The desktop on an X server: the PRIMARY selection read without waiting, the desktop's own
// volume keys through XTest, and activation that window managers honour.
class X11DesktopSession : public QtDesktopSession
{
public:
    explicit X11DesktopSession(const X11Connection &x11);

    void readSelectedText(SelectedText done) override;
    void sendVolumeKey(GlobalKey key) override;
    void activateWindow(QWidget *window) override;

private:
    bool windowManagerActivatesWindows() const;
    void askWindowManagerToActivate(quint32 window) const;

    X11Connection m_x11;
    X11KeyInjector m_injector;
    std::unique_ptr<X11SelectionReader> m_selection; // made at the first read
};
