#pragma once

#include "GlobalKeys.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QVariantMap>

// System-wide keys through the desktop portal's GlobalShortcuts interface,
// where a Wayland compositor lets no program grab keys itself. The portal
// asks the user to confirm the keys (or choose others) and reports presses
// as Activated signals. Every call answers through a Request object whose
// Response signal may come before the call's own reply, so the signal is
// subscribed to before the call, on the path the portal will use.
class PortalGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    explicit PortalGlobalKeys(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalGlobalKeys() override;

    // True when the portal on the bus offers global shortcuts (version > 0).
    static bool isOffered(const QDBusConnection &bus);

    // Asks for the keys and returns at once: the portal answers later.
    QString registerKeys(int captureLetter) override;
    void unregisterKeys() override;

    // The session the portal opened; empty until it answered.
    QString session() const { return m_session; }

private slots:
    void sessionCreated(uint response, const QVariantMap &results);
    void shortcutsBound(uint response, const QVariantMap &results);
    void shortcutActivated(const QDBusObjectPath &session, const QString &shortcut, qulonglong timestamp,
                           const QVariantMap &options);

private:
    void registerApplication();
    // Subscribes `slot` to the Response of the request named by a new
    // token, and returns the token.
    QString expectResponse(const char *slot);
    void stopExpectingResponse();
    void bindShortcuts();
    void connectActivated(bool connect);
    // Sends a call whose answer comes as a Response; a failed call refuses.
    void send(const QDBusMessage &call);
    void refuse();

    QDBusConnection m_bus;
    int m_captureLetter = 0;
    QString m_session;
    QString m_pendingRequest; // the path whose Response is awaited
    const char *m_pendingSlot = nullptr;
    quint32 m_requests = 0;
    bool m_refusalTold = false;
};
