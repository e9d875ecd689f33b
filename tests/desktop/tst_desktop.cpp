// The real program on a real X server, as a user meets it: it lives in a
// tray (trayer), the keys come from xdotool, the selection from xclip, and
// power-off goes to a stand-in logind on a private bus.

#include "InstalledProgram.h"
#include "ProcessOutput.h"
#include "platform/PeerProcess.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the ids of visible windows matching the search, one per entry; no match gives an empty
// list.
QStringList visibleWindows(const QStringList &search)
{
    return processOutput(QStringLiteral("xdotool"), QStringList{u"search"_qs, u"--onlyvisible"_qs} + search)
        .split(u'\n', Qt::SkipEmptyParts);
}

void xdotool(const QStringList &arguments)
{
    // Records a test failure when xdotool exits with a nonzero status.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;
    // The private bus, the logind script, the tray host and the xclip selection owner run beside
    // the program; cleanupTestCase resets them in the reverse of their start order.
    std::unique_ptr<PeerProcess> m_bus, m_login1, m_trayer, m_selection;
    QProcess m_mirsel;
    QString m_trayIcon;

    // A missing settings file reads as empty, so the contains checks fail instead of erroring.
    QString settings() const
    {
        QFile file(settingsFilePath(SettingsApplication));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    bool mainWindowVisible() const { return !visibleWindows({u"--name"_qs, mainWindowTitle}).isEmpty(); }

    void select(const QString &text)
    {
        // Held in m_selection so xclip keeps owning the primary selection after this call; cleanup
        // resets it.
        m_selection = std::make_unique<PeerProcess>(
            QStringLiteral("xclip"), QStringList{u"-quiet"_qs, u"-selection"_qs, u"primary"_qs, u"-i"_qs}, text.toUtf8());
        // The read-back is trimmed by processOutput, so "  ağaç  " is matched as "ağaç".
        QTRY_COMPARE(processOutput(QStringLiteral("xclip"), {u"-o"_qs, u"-selection"_qs, u"primary"_qs}), text.trimmed());
    }

    // Ended as logout and shutdown end it: closed like "Çıkış", the dictionary in use stored.
    void endTheSessionAndExpectAnOrderlyClose()
    {
        // Termination stands for the end of the session, so exit code 0 and the stored dictionary
        // are expected, as with "Çıkış".
        m_mirsel.terminate();
        QVERIFY(m_mirsel.waitForFinished(10000));
        QCOMPARE(m_mirsel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_mirsel.exitCode(), 0);
        QVERIFY(settings().contains(u"Son Kullanilan Sozluk=0"_qs));
    }

    // Question boxes are told apart from other windows by the exact title "Mirsel".
    static QStringList questionBoxes() { return visibleWindows({u"--name"_qs, u"^Mirsel$"_qs}); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Settings of both the test and the started program go under the temporary folder, because
        // QProcess children inherit this environment.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_qs)));
        m_program = installProgram(m_dir.path());
        QVERIFY(QFile::exists(m_program));

        // A private session bus whose address is the first line it prints.
        m_bus = std::make_unique<PeerProcess>(
            QStringLiteral("dbus-daemon"), QStringList{u"--session"_qs, u"--nofork"_qs, u"--print-address"_qs,
                                                       u"--address=unix:path="_qs + m_dir.filePath(u"bus"_qs)});
        QTRY_VERIFY_WITH_TIMEOUT(!m_bus->lines().isEmpty(), 10000);
        const QString bus = m_bus->lines().first();
        // The logind script joins that bus in "accept" mode and prints "ready" when it can take
        // calls.
        m_login1 = std::make_unique<PeerProcess>(QStringLiteral("/usr/bin/python3"),
                                                 QStringList{QStringLiteral(FAKE_LOGIN1), bus, u"accept"_qs});
        QTRY_VERIFY_WITH_TIMEOUT(m_login1->hasLine(u"ready"_qs), 10000);
        // Points the program's system bus at the private bus, so its power-off request reaches the
        // script.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.toUtf8());

        // Under the sanitizers, with the database build beside it, trayer now
        // and then could not open the display its Xvfb had just named, and
        // nothing else failed; a tray host that ends at once is started again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_trayer = std::make_unique<PeerProcess>(
                QStringLiteral("trayer"), QStringList{u"--edge"_qs, u"top"_qs, u"--align"_qs, u"right"_qs, u"--widthtype"_qs,
                                                      u"pixel"_qs, u"--width"_qs, u"100"_qs, u"--height"_qs, u"24"_qs});
            // Up to three starts, each given ten seconds to show a visible trayer window.
            if (QTest::qWaitFor([] { return !visibleWindows({u"--class"_qs, u"trayer"_qs}).isEmpty(); }, 10000))
                break;
        }
        QVERIFY(!visibleWindows({u"--class"_qs, u"trayer"_qs}).isEmpty());
    }

    void init()
    {
        // Clearing the config makes every test start without settings. The stored hotkey, 75, is
        // the code of 'K' that ctrl+k below relies on, and storing it avoids the first-use
        // "Kısayol" question.
        QDir(m_dir.filePath(u"config"_qs)).removeRecursively();
        saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("75"));
        m_mirsel.start(m_program, {u"-simge"_qs});
        QVERIFY(m_mirsel.waitForStarted());
        // Started in the background the program shows only its tray icon.
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows({u"--class"_qs, u"mirsel"_qs}).size() == 1, 10000);
        // The only visible window of class mirsel at this point is the tray icon, and the mouse is
        // aimed at its id.
        m_trayIcon = visibleWindows({u"--class"_qs, u"mirsel"_qs}).first();
        QVERIFY(!mainWindowVisible());
    }

    void cleanup()
    {
        m_selection.reset();
        // Tests that already ended the program leave nothing to terminate.
        if (m_mirsel.state() != QProcess::NotRunning) {
            m_mirsel.terminate();
            QVERIFY(m_mirsel.waitForFinished(10000));
        }
    }

    void cleanupTestCase()
    {
        m_trayer.reset();
        m_login1.reset();
        m_bus.reset();
    }

    void trayIconDoubleClickShowsTheWindow()
    {
        // Puts the pointer inside the icon; the next line clicks twice, 60 ms apart.
        xdotool({u"mousemove"_qs, u"--window"_qs, m_trayIcon, u"11"_qs, u"11"_qs});
        xdotool({u"click"_qs, u"--repeat"_qs, u"2"_qs, u"--delay"_qs, u"60"_qs, u"1"_qs});
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowVisible(), 5000);
    }

    void trayMenuExitEndsWithoutTheQuestion()
    {
        xdotool({u"mousemove"_qs, u"--window"_qs, m_trayIcon, u"11"_qs, u"11"_qs});
        xdotool({u"click"_qs, u"3"_qs});
        // A second visible window of class mirsel appears only while the tray menu is open.
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows({u"--class"_qs, u"mirsel"_qs}).size() == 2, 5000); // the menu
        QTest::qWait(200); // until the menu holds the keyboard
        xdotool({u"key"_qs, u"Up"_qs, u"Return"_qs}); // the last entry: "Çıkış"
        QVERIFY(m_mirsel.waitForFinished(10000));
        QCOMPARE(m_mirsel.exitStatus(), QProcess::NormalExit);
        QVERIFY(settings().contains(u"Son Kullanilan Sozluk=0"_qs));
    }

    void endOfSessionClosesLikeExit()
    {
        endTheSessionAndExpectAnOrderlyClose();
    }

    // At the very first start the program asks about the capture key before
    // its main loop runs; the session may end right then.
    void endOfSessionDuringTheFirstUseQuestionEndsTheProgram()
    {
        // Ends the instance init started and wipes the config, so the restart is a first start.
        m_mirsel.terminate();
        QVERIFY(m_mirsel.waitForFinished(10000));
        QDir(m_dir.filePath(u"config"_qs)).removeRecursively();
        m_mirsel.start(m_program, {u"-simge"_qs});
        QVERIFY(m_mirsel.waitForStarted());
        // The session is ended only once the first-use question window is visible.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows({u"--name"_qs, u"^Kısayol$"_qs}).isEmpty(), 10000);
        endTheSessionAndExpectAnOrderlyClose();
    }

    void captureLooksUpTheSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("numLock");
        QTest::newRow("blanks around") << u"  ağaç  "_qs << u"ağaç"_qs << false;
        // With NumLock on the hotkey must still match; it is toggled back afterwards so later
        // tests start with NumLock off.
        QTest::newRow("NumLock on") << u"kitap"_qs << u"kitap"_qs << true;
    }

    void captureLooksUpTheSelection()
    {
        QFETCH(QString, selection);
        QFETCH(QString, stored);
        QFETCH(bool, numLock);
        select(selection);
        if (numLock)
            xdotool({u"key"_qs, u"Num_Lock"_qs});
        xdotool({u"key"_qs, u"ctrl+k"_qs});
        if (numLock)
            xdotool({u"key"_qs, u"Num_Lock"_qs});
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowVisible(), 5000);
        // A successful search is stored among the recent ones at once.
        QTRY_VERIFY_WITH_TIMEOUT(settings().contains(u"Sira-1="_qs + stored + u'\n'), 5000);
    }

    void captureWithoutSelectionOnlyShowsTheWindow()
    {
        xdotool({u"key"_qs, u"ctrl+k"_qs});
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowVisible(), 5000);
        // Grace period so a store made late would still show up in the check below.
        QTest::qWait(300);
        QVERIFY(!settings().contains(u"Sira-1"_qs));
    }

    void shutdownKeyAsksOnceAndPowersOffOnYes()
    {
        xdotool({u"key"_qs, u"ctrl+F1"_qs});
        QTRY_COMPARE_WITH_TIMEOUT(questionBoxes().size(), 1, 5000);
        // A second press while the question is open must not open another box.
        xdotool({u"key"_qs, u"ctrl+F1"_qs});
        QTest::qWait(300);
        QCOMPARE(questionBoxes().size(), 1);

        // With --sync, focus is in place before the key is sent to the box.
        xdotool({u"windowfocus"_qs, u"--sync"_qs, questionBoxes().first()});
        xdotool({u"key"_qs, u"Escape"_qs}); // "Hayır"
        QTRY_COMPARE_WITH_TIMEOUT(questionBoxes().size(), 0, 5000);
        // Declining leaves the program running and the main window hidden.
        QCOMPARE(m_mirsel.state(), QProcess::Running);
        QVERIFY(!mainWindowVisible());

        xdotool({u"key"_qs, u"ctrl+F1"_qs});
        QTRY_COMPARE_WITH_TIMEOUT(questionBoxes().size(), 1, 5000);
        xdotool({u"windowfocus"_qs, u"--sync"_qs, questionBoxes().first()});
        xdotool({u"key"_qs, u"Return"_qs}); // "Evet"
        QVERIFY(m_mirsel.waitForFinished(10000));
        // The logind script prints the power-off call it received.
        QTRY_VERIFY_WITH_TIMEOUT(m_login1->hasLine(u"PowerOff True"_qs), 5000);
        QVERIFY(settings().contains(u"Son Kullanilan Sozluk=0"_qs));
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
