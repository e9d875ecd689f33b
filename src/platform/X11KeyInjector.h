#pragma once

#include "X11Connection.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

// Taps keys through XTest as if typed on the keyboard. A key is tapped
// only once every key is up: while the hotkey that asked for it is held,
// its grab sends every key event back to this program, and a CTRL still
// down would turn the tap into another combination.
class X11KeyInjector
{
public:
    explicit X11KeyInjector(const X11Connection &x11);

    void tapWhenKeyboardIdle(quint32 keysym);

private:
    void tapPendingIfIdle();
    bool anyKeyDown() const;
    void tap(quint32 keysym) const;

    X11Connection m_x11;
    bool m_hasXTest = false;
    QList<quint32> m_pending;
    QTimer m_poll;
    QElapsedTimer m_waiting;
};
