/*
 * Checks that only one copy of the program runs per version, starting real copies of the built
 * program as child processes and, in this process, a Startup with a fake main-window load step.
 * The helpers start copies offscreen inside a per-test temporary home. The tests then watch which
 * copy exits, what the running copy receives, and how its window reacts. The last tests talk to a
 * SingleInstance directly over QLocalSocket to pin down the request format and the server's
 * behaviour when the asking side hangs up.
 */
#include "FakeMainWindowLoad.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "base/MessageBoxAnswerer.h"
#include "base/ProgramValues.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestSingleInstance : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

    // The binary is looked up in a bin folder beside the test's own folder; init fails early when
    // it is not there.
    QString program() const { return QCoreApplication::applicationDirPath() + u"/../bin/mirsel"_qs; }

    // A real copy of the program, in the same private runtime folder.
    std::unique_ptr<QProcess> startProgram(const QStringList &arguments = {u"-simge"_qs},
                                           const QList<std::pair<QString, QString>> &variables = {})
    {
        // The copy inherits this process's environment, including the XDG folders set in init, and
        // runs offscreen so no display is needed; extra variables are inserted last and override
        // any of the same name.
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        process->setProcessEnvironment(environment);
        process->start(program(), arguments);
        return process;
    }

private slots:
    void init()
    {
        // Each test gets a fresh home: the runtime folder is created with owner-only permissions,
        // and both XDG variables are set in this process so that copies started later inherit
        // them.
        m_home = std::make_unique<QTemporaryDir>();
        QDir(m_home->path()).mkpath(u"run"_qs);
        QFile::setPermissions(m_home->filePath(u"run"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->filePath(u"run"_qs)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path()));
        QVERIFY(QFile::exists(program()));
    }

    void twoCopiesStartedTogetherGiveOneProgram()
    {
        // Five rounds, since a race between two starting copies may not show on every try.
        for (int round = 0; round < 5; ++round) {
            auto first = startProgram();
            auto second = startProgram();
            QVERIFY(first->waitForStarted() && second->waitForStarted());
            // Whichever copy loses the race must exit on its own within ten seconds.
            QTRY_VERIFY_WITH_TIMEOUT(first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning, 10000);
            QProcess *ended = first->state() == QProcess::NotRunning ? first.get() : second.get();
            QProcess *running = ended == first.get() ? second.get() : first.get();
            // The losing copy ends normally with code 0, as after handing its start over, not as
            // after a crash.
            QCOMPARE(ended->exitStatus(), QProcess::NormalExit);
            QCOMPARE(ended->exitCode(), 0);
            // The winner must still be running after half a second, which rules out both copies
            // simply quitting; it is then killed so the next round starts with no copy running.
            QVERIFY(!running->waitForFinished(500));
            running->kill();
            running->waitForFinished();
        }
    }

    void aSecondStartBringsTheFirstForward_data()
    {
        // The first copy's window is either never shown, as when it sits in the tray, or shown
        // minimised; the second start must bring it forward in both cases.
        QTest::addColumn<bool>("minimised");
        QTest::newRow("hidden in the tray") << false;
        QTest::newRow("minimised") << true;
    }

    void aSecondStartBringsTheFirstForward()
    {
        QFETCH(bool, minimised);
        QWidget mainWindow;
        if (minimised)
            mainWindow.showMinimized();
        // The fields are, in order, the arguments, the data folder with its trailing slash, the
        // platform, the main-window load step and three further callbacks, left empty here.
        StartupOptions options{{u"-simge"_qs}, m_home->path() + u'/', PlatformReport::current(),
                               [&](SplashWindow *splash, DictionaryDatabase *, const QStringList &) {
                                   fakeMainWindowLoad(splash);
                                   return &mainWindow;
                               },
                               {},
                               {},
                               {}};
        Startup startup(options);
        {
            // The folder holds no dictionary file, so start-up asks whether to go on, and Yes lets
            // it reach the running state; the answerer only lives through run().
            MessageBoxAnswerer goOn(QMessageBox::Yes); // no database here
            QCOMPARE(startup.run(), Startup::Outcome::Running);
        }

        // Started with no arguments, the second copy finds the first and exits with 0 instead of
        // running on itself.
        auto second = startProgram({});
        QVERIFY(second->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 10000);
        QCOMPARE(second->exitCode(), 0);
        // The first window is now shown, no longer minimised, and active; activation can lag
        // behind the request, hence the polling check.
        QVERIFY(mainWindow.isVisible());
        QCOMPARE(mainWindow.windowState(), Qt::WindowNoState);
        QTRY_VERIFY(mainWindow.isActiveWindow());
    }

    // A desktop shortcut bound to "mirsel --ara-secili": the running copy
    // gets the token the shortcut's copy was started with, then looks up.
    void theLookUpCommandReachesTheRunningCopyWithItsToken()
    {
        QWidget mainWindow;
        QByteArrayList tokens;
        int lookUps = 0;
        StartupOptions options{{u"-simge"_qs}, m_home->path() + u'/', PlatformReport::current(),
                               [&](SplashWindow *splash, DictionaryDatabase *, const QStringList &) {
                                   fakeMainWindowLoad(splash);
                                   return &mainWindow;
                               },
                               {},
                               [&](QWidget *window) {
                                   QCOMPARE(window, &mainWindow);
                                   // The token must already have arrived when the look-up runs, so
                                   // the token callback has to be called before the look-up
                                   // callback.
                                   QCOMPARE(tokens, QByteArrayList{"sway-token-1"});
                                   ++lookUps;
                               },
                               [&](const QByteArray &token) { tokens << token; }};
        Startup startup(options);
        {
            MessageBoxAnswerer goOn(QMessageBox::Yes); // no database here
            QCOMPARE(startup.run(), Startup::Outcome::Running);
        }
        // The second copy gets its token the way a desktop shortcut would pass it, through
        // XDG_ACTIVATION_TOKEN.
        auto second = startProgram({u"--ara-secili"_qs}, {{u"XDG_ACTIVATION_TOKEN"_qs, u"sway-token-1"_qs}});
        QVERIFY(second->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 10000);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(lookUps, 1);
        QVERIFY(!mainWindow.isVisible()); // showing it is the lookup's own business
    }

    // With no copy running, the command's own copy starts and serves it.
    void theLookUpCommandStartsTheProgramWhenNoneRuns()
    {
        QWidget mainWindow;
        int lookUps = 0;
        // Here the look-up command is this process's own argument and no other copy runs, so run()
        // itself must perform exactly one look-up.
        StartupOptions options{{u"--ara-secili"_qs}, m_home->path() + u'/', PlatformReport::current(),
                               [&](SplashWindow *splash, DictionaryDatabase *, const QStringList &) {
                                   fakeMainWindowLoad(splash);
                                   return &mainWindow;
                               },
                               {},
                               [&](QWidget *) { ++lookUps; },
                               {}};
        Startup startup(options);
        MessageBoxAnswerer goOn(QMessageBox::Yes); // no database here
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        QCOMPARE(lookUps, 1);
    }

    void withoutADisplayTheProgramSaysWhatToDo()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All three are removed so Qt finds neither an X11 nor a Wayland display nor a forced
        // platform plugin.
        for (const QString &name : {u"DISPLAY"_qs, u"WAYLAND_DISPLAY"_qs, u"QT_QPA_PLATFORM"_qs})
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(this->program(), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The copy must fail by itself with a non-zero code, and its error output must both name
        // the missing display and mention mirsel-ara; the output is printed when the check fails.
        QVERIFY(program.exitCode() != 0);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.contains(u"ekran bulunamadı"_qs) && said.contains(u"mirsel-ara"_qs), qPrintable(said));
    }

    // The second start comes while the first still shows its error dialog.
    void aSecondStartDuringStartUpIsServedOnceTheWindowIsThere()
    {
        QWidget mainWindow;
        std::unique_ptr<QProcess> second;
        StartupOptions options{{u"-simge"_qs}, m_home->path() + u'/', PlatformReport::current(),
                               [&](SplashWindow *splash, DictionaryDatabase *, const QStringList &) {
                                   fakeMainWindowLoad(splash);
                                   return &mainWindow;
                               },
                               {},
                               {},
                               {}};
        Startup startup(options);
        // Polls every ten milliseconds for the modal error box that the missing dictionary raises
        // during run().
        QTimer whileTheErrorShows;
        connect(&whileTheErrorShows, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The second copy is started once, while the box is up and before the main window
            // exists.
            if (!second)
                second = startProgram({});
            // The box stays until the second copy has exited, so its request must have been taken
            // in during start-up and kept until the window is there.
            if (second->state() != QProcess::NotRunning)
                return;
            whileTheErrorShows.stop();
            // Clicking Yes lets start-up go on to the main window, which must then be shown for
            // the request that waited.
            box->button(QMessageBox::Yes)->click();
        });
        whileTheErrorShows.start(10);
        QCOMPARE(startup.run(), Startup::Outcome::Running);
        QVERIFY(second);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(mainWindow.isVisible());
    }

    void anotherVersionDoesNotSeeTheRunningCopy()
    {
        // Titles made from two versions give two socket paths, so both claims succeed and neither
        // copy defers to the other.
        SingleInstance running(programTitleFor(u"3.01"_qs));
        SingleInstance newer(programTitleFor(u"3.02"_qs));
        QVERIFY(running.claim());
        QVERIFY(newer.claim());
        QVERIFY(running.socketPath() != newer.socketPath());
    }

    void onlyWellFormedRequestsAreHeeded_data()
    {
        // Each row gives the bytes a client sends, how many requests the server must emit, whether
        // that request is a look-up, and the activation token expected.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("lookUp");
        QTest::addColumn<QByteArray>("token");
        // A request is MIRSEL, a space, GOSTER or ARA-SECILI, optionally a space and a token, then
        // a newline.
        QTest::newRow("the old request") << QByteArray("MIRSEL GOSTER\n") << 1 << false << QByteArray();
        QTest::newRow("show with a token") << QByteArray("MIRSEL GOSTER sway-1_a:b\n") << 1 << false
                                           << QByteArray("sway-1_a:b");
        QTest::newRow("look up") << QByteArray("MIRSEL ARA-SECILI\n") << 1 << true << QByteArray();
        QTest::newRow("look up with a token") << QByteArray("MIRSEL ARA-SECILI kwin-7\n") << 1 << true
                                              << QByteArray("kwin-7");
        QTest::newRow("another word") << QByteArray("MIRSEL KAPAT\n") << 0 << false << QByteArray();
        // These rows reject near misses: extra letters after the command, an empty token, a token
        // with a blank or a tab, no newline, a 1000-byte token, 100000 bytes of noise and nothing
        // at all.
        QTest::newRow("the request and more") << QByteArray("MIRSEL GOSTERX\n") << 0 << false << QByteArray();
        QTest::newRow("an empty token") << QByteArray("MIRSEL GOSTER \n") << 0 << false << QByteArray();
        QTest::newRow("a token with a blank") << QByteArray("MIRSEL GOSTER a b\n") << 0 << false << QByteArray();
        QTest::newRow("a token with a control") << QByteArray("MIRSEL GOSTER a\tb\n") << 0 << false << QByteArray();
        QTest::newRow("no line break") << QByteArray("MIRSEL GOSTER") << 0 << false << QByteArray();
        QTest::newRow("a long token") << "MIRSEL GOSTER " + QByteArray(1000, 'a') + '\n' << 0 << false << QByteArray();
        QTest::newRow("a flood") << QByteArray(100000, 'A') << 0 << false << QByteArray();
        QTest::newRow("nothing") << QByteArray() << 0 << false << QByteArray();
    }

    void onlyWellFormedRequestsAreHeeded()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, requests);
        QFETCH(bool, lookUp);
        QFETCH(QByteArray, token);
        // A server on its own, with no program window, under a title of its own.
        SingleInstance running(u"Deneme"_qs);
        QVERIFY(running.claim());
        QList<InstanceRequest> received;
        connect(&running, &SingleInstance::requested, this, [&](const InstanceRequest &r) { received << r; });
        QLocalSocket socket;
        socket.connectToServer(running.socketPath());
        QVERIFY(socket.waitForConnected(1000));
        socket.write(message);
        socket.flush();
        // Well-formed or not, every message ends with the server closing the connection within
        // five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(received.size(), requests);
        if (requests) {
            QCOMPARE(received.first().action == InstanceRequest::Action::LookUpSelection, lookUp);
            QCOMPARE(received.first().activationToken, token);
        }
        // The socket file must grant neither read nor write permission to other users.
        QCOMPARE(QFileInfo(running.socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther), QFileDevice::Permissions());
    }

    // Serving a request may spin an event loop (a window coming forward), in
    // which the asking copy hangs up and its socket goes away.
    void aRequestServedInAnEventLoopOutlivesTheHangUp()
    {
        SingleInstance running(u"Deneme"_qs);
        QVERIFY(running.claim());
        QLocalSocket socket;
        int served = 0;
        // The handler drops the client and then spins an event loop while still inside the signal,
        // as bringing a window forward can.
        connect(&running, &SingleInstance::requested, this, [&] {
            ++served;
            socket.abort();
            QTest::qWait(200);
        });
        // Two rounds: the second shows the server still accepts and serves requests after the
        // first asker vanished while being served.
        for (int request = 1; request <= 2; ++request) {
            socket.connectToServer(running.socketPath());
            QVERIFY(socket.waitForConnected(1000));
            socket.write("MIRSEL GOSTER\n");
            socket.flush();
            QTRY_COMPARE_WITH_TIMEOUT(served, request, 5000);
            QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        }
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
