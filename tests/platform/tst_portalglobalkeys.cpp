// The desktop portal's global shortcuts against stand-ins on a private bus:
// the standard portal, Plasma 5.27's flavour,
// one without the interface, and Debian's real xdg-desktop-portal frontend
// with a stand-in backend.

#include "PeerProcess.h"
#include "PrivateBus.h"
#include "platform/PortalGlobalKeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Installed frontend path; the real-frontend rows require it to exist.
const QString realFrontend = QStringLiteral("/usr/libexec/xdg-desktop-portal");

// Keys made against the portal, with both of their signals watched from the start.
struct WatchedKeys
{
    explicit WatchedKeys(const QDBusConnection &connection) : keys(connection) {}

    PortalGlobalKeys keys;
    // The spies are built together with the keys, so no emission after construction is missed.
    QSignalSpy pressed{&keys, &GlobalKeys::pressed};
    QSignalSpy unavailable{&keys, &GlobalKeys::unavailable};
};
} // namespace

class TestPortalGlobalKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PrivateBus> m_bus;
    // m_frontend is set only in real-frontend rows, and activate chooses its target service by
    // whether it exists.
    std::unique_ptr<PeerProcess> m_portal, m_frontend;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_connection;
    std::unique_ptr<WatchedKeys> m_keys;

    void startPortal(const QString &flavour)
    {
        // The FAKE_PORTAL script gets the bus address and a flavour. It prints ready when it can
        // be called, then one line per event, which the tests read through hasLine and lines.
        m_portal = std::make_unique<PeerProcess>(QStringLiteral("/usr/bin/python3"),
                                                 QStringList{QStringLiteral(FAKE_PORTAL), m_address, flavour});
        QTRY_VERIFY_WITH_TIMEOUT(m_portal->hasLine(u"ready"_qs), 10000);
    }

    void startRealFrontend()
    {
        QVERIFY2(QFile::exists(realFrontend), "xdg-desktop-portal is installed by scripts/setup.sh");
        startPortal(u"backend"_qs);
        const QString portals = m_dir->filePath(u"portals"_qs);
        QDir().mkpath(portals);
        QFile description(portals + u"/mirseltest.portal"_qs);
        QVERIFY(description.open(QIODevice::WriteOnly));
        description.write("[portal]\nDBusName=org.freedesktop.impl.portal.desktop.mirseltest\n"
                          "Interfaces=org.freedesktop.impl.portal.GlobalShortcuts\nUseIn=mirseltest\n");
        description.close();
        // These environment changes come before the frontend starts, since the child process
        // inherits the test's environment at start.
        qputenv("XDG_DESKTOP_PORTAL_DIR", QFile::encodeName(portals));
        qputenv("XDG_CURRENT_DESKTOP", "mirseltest");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        m_frontend = std::make_unique<PeerProcess>(realFrontend, QStringList{u"--replace"_qs}, QByteArray(),
                                                   PeerProcess::Diagnostics::Hidden);
        // The frontend counts as ready once org.freedesktop.portal.Desktop is owned on the private
        // bus.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_connection->interface()->isServiceRegistered(u"org.freedesktop.portal.Desktop"_qs).value(), 10000);
    }

    // `portal` is a flavour of the stand-in, or the real frontend in front of it.
    WatchedKeys &startKeys(const QString &portal)
    {
        if (portal == u"real frontend")
            startRealFrontend();
        else
            startPortal(portal);
        m_keys = std::make_unique<WatchedKeys>(*m_connection);
        return *m_keys;
    }

    void activate(const QString &session, const QString &shortcut)
    {
        const QString service = m_frontend ? u"org.freedesktop.impl.portal.desktop.mirseltest"_qs
                                           : u"org.freedesktop.portal.Desktop"_qs;
        QDBusMessage call = QDBusMessage::createMethodCall(service, u"/test"_qs, u"org.mirsel.Test"_qs, u"Activate"_qs);
        call << session << shortcut;
        QCOMPARE(m_connection->call(call).type(), QDBusMessage::ReplyMessage);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_bus = std::make_unique<PrivateBus>(m_dir->path());
        m_address = m_bus->address();
        QVERIFY(!m_address.isEmpty());
        // The connection name includes the temporary folder's address, so it differs from the
        // previous test's connection, which cleanup disconnected by name.
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("portal-test-%1").arg(quintptr(m_dir.get()))));
        QVERIFY(m_connection->isConnected());
    }

    void cleanup()
    {
        m_keys.reset();
        m_frontend.reset();
        m_portal.reset();
        const QString name = m_connection->name();
        m_connection.reset();
        QDBusConnection::disconnectFromBus(name);
        m_bus.reset();
    }

    void keysAreBoundAndPressed_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::newRow("standard") << u"standard"_qs;
        QTest::newRow("Plasma 5.27") << u"plasma-5.27"_qs;
        QTest::newRow("xdg-desktop-portal 1.16") << u"real frontend"_qs;
    }

    void keysAreBoundAndPressed()
    {
        QFETCH(QString, portal);
        auto &[keys, pressed, unavailable] = startKeys(portal);
        QVERIFY(PortalGlobalKeys::isOffered(*m_connection));
        QCOMPARE(keys.registerKeys('K'), QString());
        // Each key once, whichever call the portal registers them from.
        QTRY_VERIFY_WITH_TIMEOUT(m_portal->hasLine(u"bound mute CTRL+KP_Multiply"_qs), 10000);
        // The session path arrives only after the portal answers, so it is polled.
        QTRY_VERIFY(!keys.session().isEmpty());
        // Only the bound lines, in order. K is bound as CTRL+k, power-off has no default key
        // (shown as -), and the volume keys use keypad keys.
        const QStringList bound = m_portal->lines().filter(QRegularExpression(u"^bound "_qs));
        QCOMPARE(bound, (QStringList{u"bound look-up-selection CTRL+k"_qs, u"bound power-off -"_qs,
                                     u"bound volume-up CTRL+KP_Add"_qs, u"bound volume-down CTRL+KP_Subtract"_qs,
                                     u"bound mute CTRL+KP_Multiply"_qs}));

        activate(keys.session(), u"look-up-selection"_qs);
        QTRY_COMPARE(pressed.size(), 1);
        QCOMPARE(pressed.takeFirst().first().value<GlobalKey>(), GlobalKey::Capture);
        activate(keys.session(), u"volume-down"_qs);
        QTRY_COMPARE(pressed.size(), 1);
        QCOMPARE(pressed.takeFirst().first().value<GlobalKey>(), GlobalKey::VolumeDown);

        // The portal tells every listener; another program's session is not ours.
        const QString otherSession = keys.session().section(u'/', 0, -2) + u"/someone_else"_qs;
        activate(otherSession, u"look-up-selection"_qs);
        activate(keys.session(), u"no-such-key"_qs);
        // Waits for signals that must not come; none may arrive within 300 ms.
        QTest::qWait(300);
        QCOMPARE(pressed.size(), 0);

        const QString session = keys.session();
        keys.unregisterKeys();
        if (!m_frontend) // the real frontend closes its backend's session in its own time
            QTRY_VERIFY(m_portal->hasLine(u"closed"_qs));
        // A press on the closed session is ignored, and closing is not reported as unavailable.
        activate(session, u"look-up-selection"_qs);
        QTest::qWait(300);
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(unavailable.size(), 0);
    }

    // A portal that says no, in any of its ways, is told once, with the
    // command a desktop shortcut can run instead.
    void aRefusalIsToldOnceWithTheCommandToBind_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::newRow("session refused") << u"refusing"_qs;
        QTest::newRow("keys declined") << u"declining"_qs;
        QTest::newRow("call failed") << u"failing"_qs;
    }

    void aRefusalIsToldOnceWithTheCommandToBind()
    {
        QFETCH(QString, portal);
        auto &[keys, pressed, unavailable] = startKeys(portal);
        // registerKeys answers with an empty sentence at once; a refusal arrives later through
        // unavailable.
        QCOMPARE(keys.registerKeys('K'), QString());
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 10000);
        // First argument of the only emission: the sentence to show the user.
        const QString problem = unavailable.first().first().toString();
        // The sentence must start with a blank and quote the command a desktop shortcut can run.
        QVERIFY2(problem.startsWith(u' ') && problem.contains(u"\"mirsel --ara-secili\""_qs), qPrintable(problem));

        // A new letter asks again, and is refused again: nothing more is said.
        keys.registerKeys('L');
        QTRY_COMPARE(m_portal->lines().filter(u"create"_qs).size(), 2);
        QTest::qWait(300);
        QCOMPARE(unavailable.size(), 1);
        // After a refusal the keys hold no session.
        QVERIFY(keys.session().isEmpty());
    }

    void withoutTheCaptureLetterOnlyTheOtherKeysAreBound()
    {
        startKeys(u"standard"_qs).keys.registerKeys(0);
        QTRY_VERIFY_WITH_TIMEOUT(m_portal->hasLine(u"bound mute CTRL+KP_Multiply"_qs), 10000);
        // With letter 0, no log line mentions look-up-selection at all.
        QVERIFY(m_portal->lines().filter(u"look-up-selection"_qs).isEmpty());
    }

    void aMissingPortalIsNotOffered_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::newRow("without the interface") << u"none"_qs;
        QTest::newRow("no portal at all") << QString();
    }

    void aMissingPortalIsNotOffered()
    {
        QFETCH(QString, portal);
        if (!portal.isEmpty())
            startPortal(portal);
        QVERIFY(!PortalGlobalKeys::isOffered(*m_connection));
    }
};

QTEST_MAIN(TestPortalGlobalKeys)
#include "tst_portalglobalkeys.moc"
