#include "PortalGlobalKeys.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <utility>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

struct Shortcut
{
    QString id;
    QVariantMap properties;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

struct KeyShortcut
{
    GlobalKey key;
    const char *id;
    QString description;
    QString preferredTrigger; // in the portal's notation; empty: the user chooses
};

QList<KeyShortcut> keyShortcuts(int captureLetter)
{
    QList<KeyShortcut> shortcuts;
    if (captureLetter != 0)
        shortcuts.append({GlobalKey::Capture, "look-up-selection", QStringLiteral("Seçili sözcüğü Mirsel'de ara"),
                          QStringLiteral("CTRL+") + QChar(captureLetter).toLower()});
    // CTRL+F1 switches to the first virtual desktop on KDE: the user picks
    // the power-off key in the desktop's settings instead.
    shortcuts.append({GlobalKey::Shutdown, "power-off", QStringLiteral("Bilgisayarı kapat"), QString()});
    shortcuts.append({GlobalKey::VolumeUp, "volume-up", QStringLiteral("Sesi aç"), QStringLiteral("CTRL+KP_Add")});
    shortcuts.append(
        {GlobalKey::VolumeDown, "volume-down", QStringLiteral("Sesi kıs"), QStringLiteral("CTRL+KP_Subtract")});
    shortcuts.append({GlobalKey::Mute, "mute", QStringLiteral("Sesi kapat ya da aç"), QStringLiteral("CTRL+KP_Multiply")});
    return shortcuts;
}

QList<Shortcut> portalShortcuts(int captureLetter)
{
    QList<Shortcut> shortcuts;
    for (const KeyShortcut &key : keyShortcuts(captureLetter)) {
        QVariantMap properties{{QStringLiteral("description"), key.description}};
        if (!key.preferredTrigger.isEmpty())
            properties.insert(QStringLiteral("preferred_trigger"), key.preferredTrigger);
        shortcuts.append({QString::fromLatin1(key.id), properties});
    }
    return shortcuts;
}

// The portal names its Request objects after the caller's unique name.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return portalPath + QStringLiteral("/request/") + sender + u'/' + token;
}

QDBusMessage portalCall(const QString &method)
{
    return QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)

PortalGlobalKeys::PortalGlobalKeys(const QDBusConnection &bus, QObject *parent) : GlobalKeys(parent), m_bus(bus)
{
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    // Without the names QtDBus cannot match the slots to the signals.
    qRegisterMetaType<QVariantMap>("QVariantMap");
    registerApplication();
}

PortalGlobalKeys::~PortalGlobalKeys()
{
    unregisterKeys();
}

void PortalGlobalKeys::registerApplication()
{
    // Later portals tell programs outside a sandbox apart by the name of
    // their .desktop file, which they must give before any other call;
    // older ones have no such interface and answer with an error.
    const QString application = QGuiApplication::desktopFileName();
    if (application.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.host.portal.Registry"),
                                                       QStringLiteral("Register"));
    call << application << QVariantMap();
    m_bus.send(call);
}

bool PortalGlobalKeys::isOffered(const QDBusConnection &bus)
{
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().first().value<QDBusVariant>().variant().toUInt() > 0;
}

QString PortalGlobalKeys::registerKeys(int captureLetter)
{
    unregisterKeys();
    m_captureLetter = captureLetter;
    const QString token = expectResponse(SLOT(sessionCreated(uint, QVariantMap)));
    QDBusMessage call = portalCall(QStringLiteral("CreateSession"));
    // Plasma 5.27 registers the keys only from this list, later portals only
    // from BindShortcuts: both are given them.
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), QStringLiteral("mirsel_session_%1").arg(m_requests)},
                        {QStringLiteral("shortcuts"), QVariant::fromValue(portalShortcuts(captureLetter))}};
    send(call);
    return QString();
}

void PortalGlobalKeys::unregisterKeys()
{
    stopExpectingResponse();
    if (m_session.isEmpty())
        return;
    connectActivated(false);
    m_bus.send(QDBusMessage::createMethodCall(portalService, m_session, sessionInterface, QStringLiteral("Close")));
    m_session.clear();
}

QString PortalGlobalKeys::expectResponse(const char *slot)
{
    stopExpectingResponse();
    // Unique per call, and unguessable enough that no other program's
    // request shares the path.
    const QString token =
        QStringLiteral("mirsel_%1_%2").arg(++m_requests).arg(QRandomGenerator::global()->generate());
    m_pendingRequest = requestPath(m_bus, token);
    m_pendingSlot = slot;
    m_bus.connect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this, slot);
    return token;
}

void PortalGlobalKeys::stopExpectingResponse()
{
    if (m_pendingRequest.isEmpty())
        return;
    m_bus.disconnect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this,
                     m_pendingSlot);
    m_pendingRequest.clear();
}

void PortalGlobalKeys::sessionCreated(uint response, const QVariantMap &results)
{
    stopExpectingResponse();
    if (response != 0) {
        refuse();
        return;
    }
    // The handle comes as a string, although it names an object.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_session = handle.metaType() == QMetaType::fromType<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                                            : handle.toString();
    if (m_session.isEmpty())
        return;
    connectActivated(true);
    bindShortcuts();
}

void PortalGlobalKeys::bindShortcuts()
{
    const QString token = expectResponse(SLOT(shortcutsBound(uint, QVariantMap)));
    QDBusMessage call = portalCall(QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(portalShortcuts(m_captureLetter))
         << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    send(call);
}

void PortalGlobalKeys::shortcutsBound(uint response, const QVariantMap &)
{
    // The keys the user confirmed now report presses; what was declined
    // simply never does. Declining the whole dialog leaves none.
    stopExpectingResponse();
    if (response != 0)
        refuse();
}

void PortalGlobalKeys::send(const QDBusMessage &call)
{
    auto *answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        if (finished->isError())
            refuse();
        finished->deleteLater();
    });
}

void PortalGlobalKeys::refuse()
{
    // A session without keys is of no use; it goes too.
    unregisterKeys();
    // Once: a new letter asks the portal again, and a second refusal would
    // only repeat what the user has read.
    if (std::exchange(m_refusalTold, true))
        return;
    emit unavailable(QStringLiteral(" Masaüstü sistem genelindeki kısayol tuşlarını vermedi: ") + desktopShortcutAdvice());
}

void PortalGlobalKeys::connectActivated(bool connect)
{
    const QString name = QStringLiteral("Activated");
    const char *slot = SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap));
    if (connect)
        m_bus.connect(portalService, portalPath, shortcutsInterface, name, this, slot);
    else
        m_bus.disconnect(portalService, portalPath, shortcutsInterface, name, this, slot);
}

void PortalGlobalKeys::shortcutActivated(const QDBusObjectPath &session, const QString &shortcut, qulonglong,
                                         const QVariantMap &)
{
    // The portal sends Activated to every listener, not only the session's owner.
    if (session.path() != m_session)
        return;
    for (const KeyShortcut &key : keyShortcuts(m_captureLetter))
        if (shortcut == QLatin1String(key.id))
            emit pressed(key.key);
}
