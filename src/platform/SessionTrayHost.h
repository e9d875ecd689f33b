#pragma once

#include "TrayHost.h"
#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>

#include <optional>

// Panels of today host icons over D-Bus (a StatusNotifierWatcher with a
// host registered); older X11 ones embed them in a window of their own,
// announced by owning the tray selection of the screen.
//
// Qt decides once per process which of the two its tray icons use, at its
// first icon or availability question: asked while no D-Bus host is there,
// it never uses D-Bus afterwards, and on Wayland it would then show nothing
// at all. So Qt's tray is left alone until this says there is one.
class SessionTrayHost : public TrayHost, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // `x11` is the application's X connection, when it runs on an X server.
    SessionTrayHost(const QDBusConnection &bus, std::optional<X11Connection> x11, QObject *parent = nullptr);
    ~SessionTrayHost() override;

    bool isAvailable() const override;

private slots:
    void checkForArrival();

private:
    bool statusNotifierHostRegistered() const;
    bool x11TrayManaged() const;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    QDBusConnection m_bus;
    std::optional<X11Connection> m_x11;
    quint32 m_traySelection = 0; // _NET_SYSTEM_TRAY_Sn of the default screen
    quint32 m_managerAtom = 0;
    bool m_wasAvailable = false;
};
