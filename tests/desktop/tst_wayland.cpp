// The real program under a headless sway, as a Wayland desktop user meets
// it: another program has the focus and the selection is set (wl-copy), a
// desktop shortcut runs "mirsel --ara-secili" with an activation token, and
// Mirsel comes forward with the selected word looked up.

#include "InstalledProgram.h"
#include "ProcessOutput.h"
#include "platform/PeerProcess.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// sway refuses to run as root; this user owns nothing.
constexpr int unprivilegedUser = 65534;

// The process whose main window has the keyboard focus in the sway tree;
// -1 while another window (the splash, say) or none has it.
qint64 focusedProcess(const QJsonObject &node)
{
    // The focused node answers for its whole subtree: its pid if its name matches mainWindowTitle
    // as a regular expression, otherwise -1, so a focused splash never counts as the program.
    if (node.value(u"focused"_qs).toBool())
        return QRegularExpression(mainWindowTitle).match(node.value(u"name"_qs).toString()).hasMatch()
                   ? node.value(u"pid"_qs).toInteger(-1)
                   : -1;
    // Tiled windows sit under "nodes" and floating ones under "floating_nodes"; both are searched
    // depth first, and the first child that yields a pid ends the search.
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            if (const qint64 pid = focusedProcess(child.toObject()); pid != -1)
                return pid;
    // Neither this node nor anything below it is the focused main window.
    return -1;
}

} // namespace

// One compositor serves every test function: it is started in initTestCase and ended in
// cleanupTestCase after both program copies, each of which gets its own runtime and config folder
// under m_dir so that the second is not taken for the first.
class TestWayland : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_display is the absolute path of the compositor's socket, so clients whose XDG_RUNTIME_DIR
    // is another folder still reach it; m_swaySocket is the IPC socket that swaymsg talks to.
    QString m_program, m_display, m_swaySocket;
    std::unique_ptr<PeerProcess> m_sway;
    // m_mirsel is the copy the shortcut must bring forward; m_otherProgram only takes the focus
    // away from it.
    QProcess m_mirsel, m_otherProgram;

    // runtime and config are folder names under m_dir. DISPLAY is removed so Qt cannot fall back
    // to X, and an inherited XDG_ACTIVATION_TOKEN is removed so that only the one the test inserts
    // later is seen.
    QProcessEnvironment clientEnvironment(const QString &runtime, const QString &config) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_qs, u"XDG_ACTIVATION_TOKEN"_qs, u"QT_QPA_PLATFORM"_qs})
            environment.remove(name);
        environment.insert(u"WAYLAND_DISPLAY"_qs, m_display);
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"wayland"_qs);
        environment.insert(u"XDG_RUNTIME_DIR"_qs, m_dir.filePath(runtime));
        environment.insert(u"XDG_CONFIG_HOME"_qs, m_dir.filePath(config));
        return environment;
    }

    // swaymsg -r prints the tree as raw JSON; output that does not parse gives an empty object and
    // so -1, which the QTRY checks simply poll again.
    qint64 focused()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SWAYSOCK"_qs, m_swaySocket);
        const QString tree = processOutput(u"swaymsg"_qs, {u"-r"_qs, u"-t"_qs, u"get_tree"_qs}, environment);
        return focusedProcess(QJsonDocument::fromJson(tree.toUtf8()).object());
    }

    // Returns an empty string while the file does not yet exist, so a contains check keeps waiting
    // instead of failing at once.
    QString settings() const
    {
        QFile file(m_dir.filePath(u"config/Pev Dezidev/Mirsel.conf"_qs));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Owner-only permissions, as a Wayland runtime folder needs. Run as root, sway's folder is
    // handed to the unprivileged user that sway runs as, so that sway can create its sockets
    // there.
    void makeFolder(const QString &name, bool forSway)
    {
        QVERIFY(QDir(m_dir.path()).mkpath(name));
        QFile::setPermissions(m_dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (forSway && ::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(m_dir.filePath(name)).constData(), unprivilegedUser, unprivilegedUser), 0);
    }

    void startSway()
    {
        // Each tool must be found on PATH before anything is started.
        for (const char *program : {"sway", "swaymsg", "wl-copy", "grim"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(),
                     "sway, wl-clipboard and grim are installed by scripts/setup.sh");
        // The compositor reads its configuration as the unprivileged user.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther);
        makeFolder(u"sway-run"_qs, true);
        QFile configuration(m_dir.filePath(u"sway.conf"_qs));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        // A window that asks with a valid token is focused, as on GNOME and KDE.
        configuration.write("xwayland disable\nfocus_on_window_activation focus\n"
                            "output HEADLESS-1 resolution 1024x768\n");
        configuration.close();
        configuration.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

        // env -i leaves sway only these variables; the headless backend with no input devices and
        // the pixman renderer need neither a screen nor a GPU.
        QStringList command{u"env"_qs,
                            u"-i"_qs,
                            u"PATH=/usr/bin:/bin"_qs,
                            u"HOME="_qs + m_dir.path(),
                            u"XDG_RUNTIME_DIR="_qs + m_dir.filePath(u"sway-run"_qs),
                            u"WLR_BACKENDS=headless"_qs,
                            u"WLR_LIBINPUT_NO_DEVICES=1"_qs,
                            u"WLR_RENDERER=pixman"_qs,
                            u"sway"_qs,
                            u"-c"_qs,
                            configuration.fileName()};
        // As root, setpriv drops to the unprivileged user and clears the groups before it runs
        // env, so the launcher is "setpriv" and env follows its options; otherwise "env" itself is
        // taken off the front as the launcher, with "-i", "PATH=/usr/bin:/bin", … as its
        // arguments.
        if (::geteuid() == 0)
            command = QStringList{u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs} + command;
        const QString launcher = ::geteuid() == 0 ? u"setpriv"_qs : command.takeFirst();
        m_sway = std::make_unique<PeerProcess>(launcher, command, QByteArray(), PeerProcess::Diagnostics::Hidden);
        // The socket is looked for as wayland-1 in the otherwise empty sway-run folder, and the
        // test waits up to ten seconds for it to appear.
        m_display = m_dir.filePath(u"sway-run/wayland-1"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_display), 10000);
        // The IPC socket's name varies, hence the pattern; QDir::System is needed because sockets
        // are not listed as regular files.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_dir.filePath(u"sway-run"_qs)).entryList({u"sway-ipc.*"_qs}, QDir::System).isEmpty(),
                                 10000);
        // The first match is taken.
        m_swaySocket = m_dir.filePath(u"sway-run/"_qs)
                       + QDir(m_dir.filePath(u"sway-run"_qs)).entryList({u"sway-ipc.*"_qs}, QDir::System).first();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        startSway();
        m_program = installProgram(m_dir.path());
        QVERIFY(QFile::exists(m_program));
        makeFolder(u"run"_qs, false);
        makeFolder(u"other-run"_qs, false);
        // Each config folder gets the setting by pointing this process's XDG_CONFIG_HOME at it
        // before saveSetting; the clients are given their own environment, so the value left
        // behind matters only here.
        for (const char *config : {"config", "other-config"}) {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QLatin1String(config))));
            saveSetting(SettingsApplication, Settings::section, Settings::hotkey.key, QStringLiteral("75"));
        }
    }

    // Both copies get SIGTERM and up to ten seconds each; the compositor is ended only after them.
    void cleanupTestCase()
    {
        for (QProcess *process : {&m_mirsel, &m_otherProgram}) {
            process->terminate();
            process->waitForFinished(10000);
        }
        m_sway.reset();
    }

    void lookUpCommandBringsMirselForwardWithTheSelection()
    {
        m_mirsel.setProcessEnvironment(clientEnvironment(u"run"_qs, u"config"_qs));
        m_mirsel.start(m_program, {});
        QVERIFY(m_mirsel.waitForStarted());
        // The first copy's main window must hold the focus before the second starts; focused()
        // does not count the splash.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), m_mirsel.processId(), 10000);

        // Another program (a second Mirsel of another user's settings) takes the focus.
        m_otherProgram.setProcessEnvironment(clientEnvironment(u"other-run"_qs, u"other-config"_qs));
        m_otherProgram.start(m_program, {});
        QVERIFY(m_otherProgram.waitForStarted());
        // Now the second copy's window must have the focus, as another program would when the
        // shortcut is pressed.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), m_otherProgram.processId(), 10000);

        QProcessEnvironment environment = clientEnvironment(u"run"_qs, u"config"_qs);
        QProcess copy;
        copy.setProcessEnvironment(environment);
        // --foreground keeps wl-copy running to serve the primary selection until it is killed at
        // the end; the primary selection is what is set, not the clipboard.
        copy.start(u"wl-copy"_qs, {u"--primary"_qs, u"--foreground"_qs, u"ağaç"_qs});
        QVERIFY(copy.waitForStarted());
        // The command must not run before the selection can be read back.
        QTRY_COMPARE_WITH_TIMEOUT(processOutput(u"wl-paste"_qs, {u"--primary"_qs, u"--no-newline"_qs}, environment), u"ağaç"_qs,
                                  5000);

        // What a desktop's launcher gives the program a shortcut starts.
        const QString token = processOutput(QStringLiteral(WAYLANDPEER), {}, environment);
        // waylandpeer prints nothing when it cannot connect, finds no activation global or gets no
        // token.
        QVERIFY(!token.isEmpty());
        // The token reaches the command the way a launcher passes it, in XDG_ACTIVATION_TOKEN.
        environment.insert(u"XDG_ACTIVATION_TOKEN"_qs, token);
        QProcess command;
        command.setProcessEnvironment(environment);
        command.start(m_program, {u"--ara-secili"_qs});
        // The command itself must end within ten seconds with exit code 0; otherwise its error
        // output is shown.
        QVERIFY(command.waitForFinished(10000));
        QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());

        // Focus must come back to the first copy; the configured focus_on_window_activation lets a
        // valid token do this.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), m_mirsel.processId(), 5000);
        // The looked-up word must show up in the first copy's settings file, under config, as this
        // line.
        QTRY_VERIFY_WITH_TIMEOUT(settings().contains(u"Sira-1=ağaç\n"_qs), 5000);

        // The screenshot is kept beside the test binary and its path printed, so a person can see
        // what the user would see.
        const QString screenshot = QDir(QCoreApplication::applicationDirPath()).filePath(u"wayland-lookup.png"_qs);
        processOutput(u"grim"_qs, {screenshot}, environment);
        QVERIFY(QFile::exists(screenshot));
        qInfo("screenshot: %s", qPrintable(screenshot));
        // Killing wl-copy gives the selection up; waitForFinished reaps it.
        copy.kill();
        copy.waitForFinished();
    }
};

// The test drives only other processes and needs no GUI of its own.
QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
