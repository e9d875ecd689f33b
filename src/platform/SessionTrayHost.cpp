/*
 * Decides whether a tray exists by asking two places: the StatusNotifierWatcher on the session bus
 * for its IsStatusNotifierHostRegistered property, and the X server for an owner of the screen's
 * tray selection. The constructor subscribes to the events that may change the answer (the watcher
 * appearing or vanishing, its StatusNotifierHostRegistered signal, and MANAGER client messages
 * seen through a native event filter), and each leads to checkForArrival. That slot recomputes
 * isAvailable and emits appeared only on a change from no tray to a tray. m_wasAvailable holds the
 * last answer and is seeded at construction, so a tray present from the start never emits.
 */
#include "SessionTrayHost.h"

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
// The panel answers at once; a hung one must not hold up the window.
constexpr int watcherAnswerTimeoutMs = 1000;

// Interns the name, creating the atom if the server lacks it, at the cost of one round trip;
// XCB_ATOM_NONE when no reply comes.
xcb_atom_t atomNamed(xcb_connection_t *connection, const QByteArray &name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()),
                              nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

SessionTrayHost::SessionTrayHost(const QDBusConnection &bus, std::optional<X11Connection> x11, QObject *parent)
    : TrayHost(parent), m_bus(bus), m_x11(x11)
{
    // Without a session bus only the X tray can be found.
    if (m_bus.isConnected()) {
        auto *watcher = new QDBusServiceWatcher(watcherService, m_bus,
                                                QDBusServiceWatcher::WatchForRegistration
                                                    | QDBusServiceWatcher::WatchForUnregistration,
                                                this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &SessionTrayHost::checkForArrival);
        // Unregistration goes to the same slot: it records the tray as gone, so a later return
        // emits appeared again.
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &SessionTrayHost::checkForArrival);
        // A watcher may be up before the panel that hosts the icons.
        m_bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(checkForArrival()));
    }
    // Only with an X connection. The selection name is _NET_SYSTEM_TRAY_S plus the default
    // screen's number, so on screen 0 it is _NET_SYSTEM_TRAY_S0.
    if (m_x11) {
        // A tray that starts announces itself to every client with a
        // MANAGER message on the root window, which Qt listens to.
        m_traySelection = atomNamed(m_x11->connection,
                                    "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(m_x11->display)));
        m_managerAtom = atomNamed(m_x11->connection, "MANAGER");
        // Removed in the destructor under the same condition.
        qApp->installNativeEventFilter(this);
    }
    m_wasAvailable = isAvailable();
}

SessionTrayHost::~SessionTrayHost()
{
    if (m_x11)
        qApp->removeNativeEventFilter(this);
}

bool SessionTrayHost::isAvailable() const
{
    return statusNotifierHostRegistered() || x11TrayManaged();
}

void SessionTrayHost::checkForArrival()
{
    const bool available = isAvailable();
    const bool arrived = available && !m_wasAvailable;
    m_wasAvailable = available;
    if (arrived)
        emit appeared();
}

bool SessionTrayHost::statusNotifierHostRegistered() const
{
    // A watcher that is not on the bus cannot have a host, and this check spares a call that could
    // only fail or wait.
    if (!m_bus.isConnected() || !m_bus.interface()->isServiceRegistered(watcherService))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // A blocking call bounded by watcherAnswerTimeoutMs; a timeout or an error reply counts as no
    // host.
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, watcherAnswerTimeoutMs);
    // The property comes back wrapped in a variant; a reply without arguments reads as false.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool SessionTrayHost::x11TrayManaged() const
{
    // An atom that could not be interned leaves no selection to ask about.
    if (!m_x11 || m_traySelection == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(m_x11->connection, xcb_get_selection_owner(m_x11->connection, m_traySelection),
                                      nullptr),
        &free);
    // Any owner window means a tray manager holds the selection.
    return owner && owner->owner != XCB_NONE;
}

bool SessionTrayHost::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by a client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *clientMessage = static_cast<const xcb_client_message_event_t *>(message);
    // data32[1] carries the selection the manager has just taken; only this screen's tray
    // selection counts.
    if (clientMessage->type == m_managerAtom && clientMessage->data.data32[1] == m_traySelection)
        // Asked once the event is handled: the question is a round trip on
        // the connection the event came from.
        QMetaObject::invokeMethod(this, &SessionTrayHost::checkForArrival, Qt::QueuedConnection);
    // Never consumed: Qt still handles these events itself.
    return false;
}
