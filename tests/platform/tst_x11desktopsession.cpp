/*
 * Drives an X11DesktopSession against a live X server, with xclip, xdotool, xprop and the X11PEER
 * helper process acting as the other clients. init builds a fresh session from the application's X
 * connection and cleanup destroys it, so no grab or pending read carries over from one test to the
 * next. The selection tests publish text through xclip and read it back through readSelection,
 * which runs the event loop until the session's callback fires. The volume tests pair an
 * X11GlobalKeys grab with sendVolumeKey and watch what the peer, which holds the volume keysyms,
 * reports. The window tests check that activateWindow brings a widget forward or sends the window
 * manager a pager request.
 */
#include "PeerProcess.h"
#include "platform/X11Connection.h"
#include "platform/X11DesktopSession.h"
#include "platform/X11GlobalKeys.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <memory>
#include <optional>

// QSignalSpy stores signal arguments as QVariant, so GlobalKey needs a metatype before a spy on
// GlobalKeys::pressed can record it.
Q_DECLARE_METATYPE(GlobalKey)

namespace {

// QCOMPARE in a void helper returns only from the helper on failure: the failure is logged, but
// the calling test goes on.
void xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Reads the CLIPBOARD selection, not PRIMARY, through xclip -o, so the test can check that reading
// the selected text leaves what the user copied alone; gives an empty string when xclip prints
// nothing.
QString clipboardOwnedByXclip()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.waitForFinished();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// How long to wait after an expected event for any extra, unwanted one to show up.
constexpr int settleMs = 300;

// Returned when the session answers with no text. It differs from every selection row, including
// the empty one, so "no answer" and "empty answer" stay apart.
const QString noAnswer = QStringLiteral("<yanıt yok>");

// What the session read, or noAnswer; `ticks` counts a 5 ms timer of this
// thread meanwhile.
QString readSelection(DesktopSession &session, int *ticks = nullptr)
{
    // The outer optional records whether the callback ran at all, the inner one whether the
    // session had text, giving three outcomes: still waiting, no text, or text.
    std::optional<std::optional<QString>> answer;
    QTimer timer;
    int count = 0;
    // Each 5 ms tick can only be counted while this thread runs its event loop, so the count shows
    // whether the read let the thread go on working.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++count; });
    timer.start(5);
    session.readSelectedText([&](std::optional<QString> text) { answer = std::move(text); });
    // Capped at 5 s; on expiry a distinct string comes back so the comparison fails visibly
    // instead of hanging.
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 5000))
        return QStringLiteral("<okuma bitmedi>");
    if (ticks)
        *ticks = count;
    // For example, a callback given std::nullopt sets answer to an empty inner optional, and
    // noAnswer is returned.
    return answer && *answer ? **answer : noAnswer;
}

} // namespace

class TestX11DesktopSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectedTextIsThePrimarySelection_data();
    void selectedTextIsThePrimarySelection();
    void aStoppedSelectionOwnerIsGivenUpOn();
    void volumeKeyReachesTheDesktop_data();
    void volumeKeyReachesTheDesktop();
    void volumeKeyWaitsForTheHotkeysRelease();
    void windowComesForward_data();
    void windowComesForward();
    void windowManagerIsAskedAsPager();
    void factoryPicksX11();

private:
    std::unique_ptr<X11DesktopSession> m_session;
};

void TestX11DesktopSession::init()
{
    const auto x11 = X11Connection::ofApplication();
    // If a check in init fails, QTest skips the test function, so a missing X server fails each
    // test instead of dereferencing an empty connection.
    QVERIFY2(x11, "these tests need an X server");
    m_session = std::make_unique<X11DesktopSession>(*x11);
}

void TestX11DesktopSession::cleanup()
{
    m_session.reset();
}

void TestX11DesktopSession::selectedTextIsThePrimarySelection_data()
{
    QTest::addColumn<QString>("selection");

    QTest::newRow("Turkish letters") << "ağaç ĞÜŞİÖÇ ığüşöç";
    QTest::newRow("blanks around") << "  çalışkan öğrenci  ";
    // No owner is started for this row, and the expected result is empty text, not noAnswer.
    QTest::newRow("nothing selected") << "";
}

void TestX11DesktopSession::selectedTextIsThePrimarySelection()
{
    QFETCH(QString, selection);

    // The clipboard owner is started first so the test can prove afterwards that reading PRIMARY
    // did not touch CLIPBOARD; -quiet keeps xclip in the foreground for PeerProcess to own it.
    PeerProcess clipboardOwner(QStringLiteral("xclip"),
                               {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                QStringLiteral("-i")},
                               "kopyalanan", PeerProcess::Diagnostics::Hidden);
    // xclip starts asynchronously, so this retries until it really owns the clipboard.
    QTRY_COMPARE(clipboardOwnedByXclip(), QStringLiteral("kopyalanan"));
    std::unique_ptr<PeerProcess> selectionOwner;
    if (!selection.isEmpty()) {
        selectionOwner = std::make_unique<PeerProcess>(
            QStringLiteral("xclip"),
            QStringList{QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("primary"),
                        QStringLiteral("-i")},
            selection.toUtf8(), PeerProcess::Diagnostics::Hidden);
    }

    // Retried until the new PRIMARY owner is serving requests.
    QTRY_COMPARE(readSelection(*m_session), selection);
    // What the user copied is left as it was.
    QCOMPARE(clipboardOwnedByXclip(), QStringLiteral("kopyalanan"));
}

// The owner of the selection is stopped: the read is given up on while this
// thread goes on handling its events.
void TestX11DesktopSession::aStoppedSelectionOwnerIsGivenUpOn()
{
    PeerProcess owner(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-i")},
                      "ağaç", PeerProcess::Diagnostics::Hidden);
    QTRY_COMPARE(readSelection(*m_session), QStringLiteral("ağaç"));
    // SIGSTOP freezes the owner, so the session's selection request is never answered.
    const auto ownerId = pid_t(owner.processId());
    QCOMPARE(::kill(ownerId, SIGSTOP), 0);
    int ticks = 0;
    const QString text = readSelection(*m_session, &ticks);
    ::kill(ownerId, SIGCONT);
    QCOMPARE(text, noAnswer);
    // At least 20 ticks, about 100 ms of 5 ms timeouts, means the thread kept handling events
    // during the unanswered read rather than blocking.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    QTRY_COMPARE(readSelection(*m_session), QStringLiteral("ağaç")); // and the next read is answered again
}

void TestX11DesktopSession::volumeKeyReachesTheDesktop_data()
{
    QTest::addColumn<QString>("hotkey");
    QTest::addColumn<QString>("volumeKey");

    // Each row pairs a numeric-keypad hotkey with the volume keysym the peer should see once
    // sendVolumeKey forwards it.
    QTest::newRow("up") << "ctrl+KP_Add" << "XF86AudioRaiseVolume";
    QTest::newRow("down") << "ctrl+KP_Subtract" << "XF86AudioLowerVolume";
    QTest::newRow("mute") << "ctrl+KP_Multiply" << "XF86AudioMute";
}

void TestX11DesktopSession::volumeKeyReachesTheDesktop()
{
    QFETCH(QString, hotkey);
    QFETCH(QString, volumeKey);

    // The peer is the desktop's volume control.
    PeerProcess volumeControl(QStringLiteral(X11PEER), {QStringLiteral("any+XF86AudioRaiseVolume"),
                                                        QStringLiteral("any+XF86AudioLowerVolume"),
                                                        QStringLiteral("any+XF86AudioMute")});
    // "ready" is printed only after the peer's grabs are done, so the keys are already held when
    // typing starts.
    QTRY_VERIFY(volumeControl.hasLine(QStringLiteral("ready")));
    X11GlobalKeys keys(*X11Connection::ofApplication());
    // Letter 0 registers only the fixed keys; an empty message means each grab succeeded.
    QCOMPARE(keys.registerKeys(0), QString());
    connect(&keys, &GlobalKeys::pressed, this, [this](GlobalKey key) { m_session->sendVolumeKey(key); });

    xdotool({QStringLiteral("key"), hotkey});

    QTRY_COMPARE(volumeControl.lines(), QStringList({QStringLiteral("ready"), QStringLiteral("pressed ") + volumeKey}));
    QTest::qWait(settleMs);
    // Still two lines after the settling time, so the single hotkey press produced exactly one
    // volume key.
    QCOMPARE(volumeControl.lines().size(), 2);
}

void TestX11DesktopSession::volumeKeyWaitsForTheHotkeysRelease()
{
    PeerProcess volumeControl(QStringLiteral(X11PEER), {QStringLiteral("any+XF86AudioRaiseVolume")});
    QTRY_VERIFY(volumeControl.hasLine(QStringLiteral("ready")));
    X11GlobalKeys keys(*X11Connection::ofApplication());
    QCOMPARE(keys.registerKeys(0), QString());
    QSignalSpy spy(&keys, &GlobalKeys::pressed);
    connect(&keys, &GlobalKeys::pressed, this, [this](GlobalKey key) { m_session->sendVolumeKey(key); });

    // keydown without keyup keeps Ctrl and KP_Add held while the checks run.
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+KP_Add")});
    QTRY_COMPARE(spy.count(), 1);
    QTest::qWait(settleMs);
    // Read while the hotkey is still held and compared only after keyup, so the check reflects the
    // held state.
    const bool arrivedWhileHeld = volumeControl.hasLine(QStringLiteral("pressed XF86AudioRaiseVolume"));
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+KP_Add")});

    QVERIFY(!arrivedWhileHeld);
    // Once the hotkey is released, the volume key is delivered.
    QTRY_VERIFY(volumeControl.hasLine(QStringLiteral("pressed XF86AudioRaiseVolume")));
}

void TestX11DesktopSession::windowComesForward_data()
{
    QTest::addColumn<QString>("state");

    QTest::newRow("hidden") << "hidden";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("behind another") << "behind";
}

void TestX11DesktopSession::windowComesForward()
{
    QFETCH(QString, state);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Mirsel"));
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (state == QLatin1String("hidden"))
        window.hide();
    else if (state == QLatin1String("minimised"))
        window.showMinimized();
    // A second window is activated so that bringing the first one forward is a real change of the
    // active window.
    QWidget other;
    other.resize(300, 200);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());

    m_session->activateWindow(&window);

    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TestX11DesktopSession::windowManagerIsAskedAsPager()
{
    // The peer stands in for a window manager that supports the request.
    QCOMPARE(QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                         QStringLiteral("_NET_SUPPORTED"), QStringLiteral("32a"),
                                                         QStringLiteral("-set"), QStringLiteral("_NET_SUPPORTED"),
                                                         QStringLiteral("_NET_ACTIVE_WINDOW")}),
             0);
    // The guard removes _NET_SUPPORTED from the root window even when a check fails, so later
    // tests do not see a window manager that is not there.
    auto forgetWindowManager = qScopeGuard([] {
        QProcess::execute(QStringLiteral("xprop"),
                          {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_SUPPORTED")});
    });
    PeerProcess windowManager(QStringLiteral(X11PEER), {});
    QTRY_VERIFY(windowManager.hasLine(QStringLiteral("ready")));
    QWidget window;
    window.resize(300, 200);

    m_session->activateWindow(&window);

    // The request must name this window's id, with source indication 2, which in the EWMH
    // convention marks a pager.
    QTRY_VERIFY(windowManager.hasLine(QStringLiteral("activate %1 source 2").arg(window.winId())));
}

void TestX11DesktopSession::factoryPicksX11()
{
    // The factory picks the implementation from the running platform; under X11 it must be the X11
    // session.
    const std::unique_ptr<DesktopSession> session = createDesktopSession();
    QVERIFY(dynamic_cast<X11DesktopSession *>(session.get()));
}

QTEST_MAIN(TestX11DesktopSession)

#include "tst_x11desktopsession.moc"
