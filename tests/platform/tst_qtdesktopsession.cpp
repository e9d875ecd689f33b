#include "PeerProcess.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalKeys.h"
#include "platform/QtDesktopSession.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// The desktop without an X server (the offscreen platform stands in for
// Wayland): what Qt alone gives, and the power-off request on a private
// bus with a stand-in for logind.
class TestQtDesktopSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysAreUnavailable();
    void windowComesForward_data();
    void windowComesForward();
    void powerOffIsAskedOfLogind_data();
    void powerOffIsAskedOfLogind();

private:
    QTemporaryDir m_busFolder;
    std::unique_ptr<PeerProcess> m_bus;
    QString m_busAddress;
};

void TestQtDesktopSession::initTestCase()
{
    QVERIFY(m_busFolder.isValid());
    // The test chooses the socket path, so the address is known before the daemon starts.
    m_busAddress = QStringLiteral("unix:path=") + m_busFolder.filePath(QStringLiteral("system_bus_socket"));
    // --session uses the standard session configuration; the bus serves as system bus only through
    // DBUS_SYSTEM_BUS_ADDRESS.
    m_bus = std::make_unique<PeerProcess>(
        QStringLiteral("dbus-daemon"), QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--address=") + m_busAddress,
                                                   QStringLiteral("--print-address")});
    // Once the daemon has printed its address, it is listening.
    QTRY_VERIFY(!m_bus->lines().isEmpty());
    // Read once, at the first use of the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress.toUtf8());
}

void TestQtDesktopSession::cleanupTestCase()
{
    m_bus.reset();
}

void TestQtDesktopSession::keysAreUnavailable()
{
    const std::unique_ptr<GlobalKeys> keys = createGlobalKeys();
    const QString said = keys->registerKeys('K');
    // Only the start of the sentence and the command it names are checked.
    QVERIFY2(said.startsWith(u" Sistem genelindeki kısayol tuşları bu masaüstünde kullanılamıyor"_qs)
                 && said.contains(u"mirsel --ara-secili"_qs),
             qPrintable(said));
    keys->unregisterKeys();
}

void TestQtDesktopSession::windowComesForward_data()
{
    QTest::addColumn<bool>("minimised");

    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

void TestQtDesktopSession::windowComesForward()
{
    QFETCH(bool, minimised);

    QWidget window;
    // In the hidden row the window is never shown before activation.
    if (minimised)
        window.showMinimized();
    const std::unique_ptr<DesktopSession> session = createDesktopSession();
    QVERIFY(dynamic_cast<QtDesktopSession *>(session.get()));

    session->activateWindow(&window);

    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    // Activation can arrive later, so it is polled.
    QTRY_VERIFY(window.isActiveWindow());
}

void TestQtDesktopSession::powerOffIsAskedOfLogind_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("allowed") << "accept" << true;
    QTest::newRow("refused") << "refuse" << false;
}

void TestQtDesktopSession::powerOffIsAskedOfLogind()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);

    PeerProcess logind(QStringLiteral("/usr/bin/python3"), {QStringLiteral(FAKE_LOGIN1), m_busAddress, answer});
    QTRY_VERIFY(logind.hasLine(QStringLiteral("ready")));
    const std::unique_ptr<DesktopSession> session = createDesktopSession();

    QCOMPARE(session->requestPowerOff(), accepted);
    // Interactive: polkit may ask the user instead of refusing at once.
    QTRY_COMPARE(logind.lines(), QStringList({QStringLiteral("ready"), QStringLiteral("PowerOff True")}));
}

QTEST_MAIN(TestQtDesktopSession)

#include "tst_qtdesktopsession.moc"
