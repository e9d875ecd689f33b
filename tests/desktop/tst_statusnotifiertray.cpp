// The real program under Xvfb with the tray hosts of today's panels: a
// stand-in StatusNotifierWatcher on the session bus, and none at all.

#include "InstalledProgram.h"
#include "ProcessOutput.h"
#include "platform/PeerProcess.h"
#include "platform/PrivateBus.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString visibleMainWindow()
{
    return processOutput(u"xdotool"_qs, {u"search"_qs, u"--onlyvisible"_qs, u"--name"_qs, mainWindowTitle});
}

} // namespace

class TestStatusNotifierTray : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<PeerProcess> m_watcher;
    QProcess m_mirsel;

    void startInTheBackground()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, m_bus->address());
        m_mirsel.setProcessEnvironment(environment);
        m_mirsel.start(m_program, {u"-simge"_qs});
        QVERIFY(m_mirsel.waitForStarted());
    }

    void startWatcher()
    {
        m_watcher = std::make_unique<PeerProcess>(u"/usr/bin/python3"_qs,
                                                  QStringList{QStringLiteral(FAKE_SNI_WATCHER), m_bus->address()});
        QTRY_VERIFY_WITH_TIMEOUT(m_watcher->hasLine(u"ready"_qs), 10000);
    }

    // Waits no longer than the program runs: one that could not start fails the test at once.
    void waitForVisibleWindow()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!visibleMainWindow().isEmpty() || m_mirsel.state() == QProcess::NotRunning, 30000);
        QVERIFY2(m_mirsel.state() != QProcess::NotRunning, m_mirsel.readAllStandardError().constData());
    }

    QStringList registeredItems() const { return m_watcher->lines().filter(QRegularExpression(u"^item "_qs)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_qs)));
        // A runtime folder of its own: the program started here is never
        // taken for the one another desktop test runs at the same time.
        QVERIFY(QDir(m_dir.path()).mkpath(u"run"_qs));
        QFile::setPermissions(m_dir.filePath(u"run"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(u"run"_qs)));
        saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("75"));
        m_program = installProgram(m_dir.path());
        QVERIFY(QFile::exists(m_program));
    }

    void init()
    {
        m_bus = std::make_unique<PrivateBus>(m_dir.path());
        QVERIFY(!m_bus->address().isEmpty());
    }

    // The next start must not find this one still running: it would hand
    // its request over to it and end, and no window would come.
    void cleanup()
    {
        // A program that ended by itself (handing its request to another
        // copy, or failing) is not one that ignored SIGTERM; its own words
        // tell which.
        const bool runningToTheEnd = m_mirsel.state() != QProcess::NotRunning;
        bool ended = true;
        if (runningToTheEnd) {
            m_mirsel.terminate();
            ended = m_mirsel.waitForFinished(30000);
            if (!ended) {
                m_mirsel.kill();
                m_mirsel.waitForFinished(5000);
            }
        }
        const QByteArray said = m_mirsel.readAllStandardError() + m_mirsel.readAllStandardOutput();
        m_watcher.reset();
        m_bus.reset();
        QVERIFY2(runningToTheEnd, qPrintable(u"the program ended before the test did, exit code %1: %2"_qs
                                                 .arg(m_mirsel.exitCode())
                                                 .arg(QString::fromLocal8Bit(said))));
        QVERIFY2(ended, qPrintable(u"the program did not end on SIGTERM: "_qs + QString::fromLocal8Bit(said)));
    }

    // A click on the icon arrives as Activate, which Qt reports as Trigger.
    void activateShowsTheWindow()
    {
        startWatcher();
        startInTheBackground();
        QTRY_VERIFY_WITH_TIMEOUT(!registeredItems().isEmpty(), 10000);
        QCOMPARE(visibleMainWindow(), QString());

        const QString item = registeredItems().first().mid(5);
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus->address(), u"tray-test"_qs);
        QDBusMessage activate = QDBusMessage::createMethodCall(item, u"/StatusNotifierItem"_qs,
                                                               u"org.kde.StatusNotifierItem"_qs, u"Activate"_qs);
        activate << 0 << 0;
        QCOMPARE(bus.call(activate).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleMainWindow().isEmpty(), 5000);
        QDBusConnection::disconnectFromBus(u"tray-test"_qs);
    }

    // Stock GNOME: no tray host. The window is minimised instead of hidden,
    // so the user can still reach it.
    void withoutATrayHostTheBackgroundStartIsMinimised()
    {
        startInTheBackground();
        waitForVisibleWindow();
        if (QTest::currentTestFailed())
            return;
        const QString hints = processOutput(u"xprop"_qs, {u"-id"_qs, visibleMainWindow(), u"WM_HINTS"_qs});
        QVERIFY2(hints.contains(u"Iconic"_qs), qPrintable(hints));
    }

    // A start with the session before the panel: the panel's watcher comes
    // later, and the window goes to its tray then.
    void aTrayHostThatComesLaterTakesTheWindow()
    {
        startInTheBackground();
        waitForVisibleWindow();
        if (QTest::currentTestFailed())
            return;
        startWatcher();
        QTRY_VERIFY_WITH_TIMEOUT(!registeredItems().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(visibleMainWindow(), QString(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestStatusNotifierTray)
#include "tst_statusnotifiertray.moc"
