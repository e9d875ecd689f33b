/*
 * Exercises X11GlobalKeys against a live X server: each test registers the fixed keys plus an
 * optional letter, types with xdotool, and counts pressed signals in a QSignalSpy. Conflicts are
 * staged with the X11PEER helper, which grabs combinations first, and with KeyRemovedFromKeyboard,
 * which blanks a key code's keysyms for as long as it lives. Layout tests switch the server's
 * keyboard map with setxkbmap. cleanup destroys the keys before restoring the us layout, so the
 * next test starts with no grabs and a known map. Expected messages are compared word for word.
 */
#include "PeerProcess.h"
#include "platform/X11Connection.h"
#include "platform/X11GlobalKeys.h"

#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

Q_DECLARE_METATYPE(GlobalKey)

namespace {

// Each space-separated combination is its own xdotool press, so "Num_Lock Caps_Lock" toggles both
// locks in turn and an empty string types nothing.
void typeKeys(const QString &keys)
{
    for (const QString &combination : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), combination}), 0);
}

// A keyboard without one of the keys: its key code maps to no keysym
// while this lives.
class KeyRemovedFromKeyboard
{
public:
    KeyRemovedFromKeyboard(xcb_connection_t *connection, xcb_keysym_t keysym)
        : m_connection(connection)
    {
        // The first key code carrying the keysym is taken; with none, m_keycode stays 0 and
        // isRemoved reports false.
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
        m_keycode = codes ? codes[0] : 0;
        free(codes);
        xcb_key_symbols_free(symbols);
        xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, m_keycode, 1), nullptr);
        if (mapping) {
            const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
            // The code's current keysyms are saved, one per column, for the destructor to write
            // back.
            m_keysyms = QList<xcb_keysym_t>(keysyms, keysyms + mapping->keysyms_per_keycode);
            free(mapping);
        }
        // The same number of NO_SYMBOL entries replaces them, so the key code stays but maps to
        // nothing.
        setKeysyms(QList<xcb_keysym_t>(m_keysyms.size(), XCB_NO_SYMBOL));
    }

    // Restoring in the destructor puts the keyboard back even when the test fails part-way.
    ~KeyRemovedFromKeyboard() { setKeysyms(m_keysyms); }

    bool isRemoved() const { return m_keycode != 0 && !m_keysyms.isEmpty(); }

private:
    void setKeysyms(const QList<xcb_keysym_t> &keysyms)
    {
        // One key code with keysyms.size() columns; the flush makes the server apply the change
        // before registerKeys looks at the map.
        xcb_change_keyboard_mapping(m_connection, 1, m_keycode, keysyms.size(), keysyms.constData());
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_keycode_t m_keycode = 0;
    QList<xcb_keysym_t> m_keysyms;
};

void setKeyboardLayout(const QString &layout)
{
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {layout}), 0);
}

// Long enough for a press that should not arrive to have arrived.
constexpr int settleMs = 300;

} // namespace

class TestX11GlobalKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressArrivesOnce_data();
    void pressArrivesOnce();
    void heldKeyIsOnePress();
    void letterZeroGrabsNoLetter();
    void reRegistrationMovesTheLetter();
    void keyHeldByAnotherProgramIsNamed_data();
    void keyHeldByAnotherProgramIsNamed();
    void keyMissingFromTheKeyboardIsNamed();
    void theLetterIsTheKeyLabelledWithIt_data();
    void theLetterIsTheKeyLabelledWithIt();
    void aNewLayoutMovesTheLetter();
    void factoryPicksX11();

private:
    std::unique_ptr<X11GlobalKeys> m_keys;
};

void TestX11GlobalKeys::init()
{
    const auto x11 = X11Connection::ofApplication();
    QVERIFY2(x11, "these tests need an X server");
    m_keys = std::make_unique<X11GlobalKeys>(*x11);
}

void TestX11GlobalKeys::cleanup()
{
    m_keys.reset();
    // The grabs are released before the layout is reset, so no test inherits another's keys or
    // keyboard map.
    setKeyboardLayout(QStringLiteral("us"));
}

void TestX11GlobalKeys::pressArrivesOnce_data()
{
    QTest::addColumn<QString>("locks");
    QTest::addColumn<QString>("combination");
    // -1 marks rows where the combination must not trigger anything.
    QTest::addColumn<int>("expected"); // -1: nothing arrives

    const int none = -1;
    QTest::newRow("CTRL+F1") << "" << "ctrl+F1" << int(GlobalKey::Shutdown);
    QTest::newRow("CTRL+Num +") << "" << "ctrl+KP_Add" << int(GlobalKey::VolumeUp);
    QTest::newRow("CTRL+Num -") << "" << "ctrl+KP_Subtract" << int(GlobalKey::VolumeDown);
    QTest::newRow("CTRL+Num *") << "" << "ctrl+KP_Multiply" << int(GlobalKey::Mute);
    QTest::newRow("CTRL+K") << "" << "ctrl+k" << int(GlobalKey::Capture);
    // Rows with locks on prove the grab also matches when NumLock or CapsLock adds its modifier.
    QTest::newRow("CTRL+K, NumLock") << "Num_Lock" << "ctrl+k" << int(GlobalKey::Capture);
    QTest::newRow("CTRL+K, CapsLock") << "Caps_Lock" << "ctrl+k" << int(GlobalKey::Capture);
    QTest::newRow("CTRL+Num +, both locks") << "Num_Lock Caps_Lock" << "ctrl+KP_Add" << int(GlobalKey::VolumeUp);
    QTest::newRow("K alone") << "" << "k" << none;
    // An extra Shift must not match the Ctrl-only grab.
    QTest::newRow("CTRL+SHIFT+K") << "" << "ctrl+shift+k" << none;
    // L is not the registered letter, so nothing arrives.
    QTest::newRow("CTRL+L") << "" << "ctrl+l" << none;
}

void TestX11GlobalKeys::pressArrivesOnce()
{
    QFETCH(QString, locks);
    QFETCH(QString, combination);
    QFETCH(int, expected);

    QCOMPARE(m_keys->registerKeys('K'), QString());
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);

    typeKeys(locks);
    typeKeys(combination);
    // Typing the same locks again turns them back off for later tests.
    typeKeys(locks); // the lock keys toggle back

    if (expected >= 0) {
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey(expected));
    }
    QTest::qWait(settleMs);
    // After the settling time the count is still exactly one, so the grabs covering the lock
    // combinations do not add duplicate presses.
    QCOMPARE(spy.count(), expected >= 0 ? 1 : 0);
}

void TestX11GlobalKeys::heldKeyIsOnePress()
{
    QCOMPARE(m_keys->registerKeys('K'), QString());
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);

    // Held past the server's repeat delay, which is well under a second.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("ctrl+k")}), 0);
    // 1.5 s is longer than the server's repeat delay, so any autorepeat would add presses; exactly
    // one is expected.
    QTest::qWait(1500);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("ctrl+k")}), 0);
    QTest::qWait(settleMs);
    QCOMPARE(spy.count(), 1);

    // The next press is a press of its own.
    typeKeys(QStringLiteral("ctrl+k"));
    QTRY_COMPARE(spy.count(), 2);
}

void TestX11GlobalKeys::letterZeroGrabsNoLetter()
{
    QCOMPARE(m_keys->registerKeys(0), QString());
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);

    // With letter 0, Ctrl+A and Ctrl+Z reach nothing, and only Ctrl+F1 arrives, as Shutdown.
    typeKeys(QStringLiteral("ctrl+a ctrl+z ctrl+F1"));

    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey::Shutdown);
}

void TestX11GlobalKeys::reRegistrationMovesTheLetter()
{
    QCOMPARE(m_keys->registerKeys('K'), QString());
    m_keys->unregisterKeys();

    // Released completely: another program can take the old letter now.
    PeerProcess peer(QStringLiteral(X11PEER), {QStringLiteral("ctrl+k")});
    QTRY_VERIFY(peer.hasLine(QStringLiteral("ready")));
    // No "held ctrl+k" line means the peer's grab succeeded, so unregisterKeys left no grab
    // behind.
    QVERIFY(!peer.lines().contains(QStringLiteral("held ctrl+k")));

    QCOMPARE(m_keys->registerKeys('J'), QString());
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);
    typeKeys(QStringLiteral("ctrl+k ctrl+j"));

    // The old letter now goes to the peer, while the new letter J arrives here as Capture.
    QTRY_VERIFY(peer.hasLine(QStringLiteral("pressed k")));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey::Capture);
}

void TestX11GlobalKeys::keyHeldByAnotherProgramIsNamed_data()
{
    QTest::addColumn<QStringList>("heldByPeer");
    QTest::addColumn<QString>("sentence");

    // The message starts with a space, and two held keys are named in order and joined with "ve".
    QTest::newRow("one") << QStringList{"ctrl+F1"}
                         << " Kısayol tuşu alınamadı: CTRL+F1 başka bir program tarafından kullanılıyor.";
    QTest::newRow("two") << QStringList{"ctrl+F1", "ctrl+k"}
                         << " Kısayol tuşları alınamadı: CTRL+F1 ve CTRL+K başka bir program tarafından kullanılıyor.";
}

void TestX11GlobalKeys::keyHeldByAnotherProgramIsNamed()
{
    QFETCH(QStringList, heldByPeer);
    QFETCH(QString, sentence);

    PeerProcess peer(QStringLiteral(X11PEER), heldByPeer);
    QTRY_VERIFY(peer.hasLine(QStringLiteral("ready")));

    QCOMPARE(m_keys->registerKeys('K'), sentence);

    // The other keys are still ours, with and without the locks.
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);
    // KP_Multiply is not held by the peer, so registration kept it despite the conflict.
    typeKeys(QStringLiteral("ctrl+KP_Multiply"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey::Mute);
}

void TestX11GlobalKeys::keyMissingFromTheKeyboardIsNamed()
{
    // Kept alive until after registerKeys, so the keypad star has no key while the grabs are made.
    const KeyRemovedFromKeyboard noKeypadStar(X11Connection::ofApplication()->connection, 0xffaa /* KP_Multiply */);
    QVERIFY(noKeypadStar.isRemoved());

    // The missing key is named in the message by its label, CTRL+Num *.
    QCOMPARE(m_keys->registerKeys('K'), QStringLiteral(" Kısayol tuşu alınamadı: CTRL+Num * bu klavyede ayarlanamıyor."));
}

// On a Turkish Q keyboard I and İ are two keys: the one labelled I gives ı
// unshifted, the one labelled İ gives i.
void TestX11GlobalKeys::theLetterIsTheKeyLabelledWithIt_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("labelledKey");
    QTest::addColumn<QString>("otherKey");
    QTest::newRow("Turkish Q, I") << "tr" << int('I') << "idotless" << "i";
    QTest::newRow("Turkish Q, K") << "tr" << int('K') << "k" << "l";
    QTest::newRow("US, I") << "us" << int('I') << "i" << "u";
    QTest::newRow("French, A") << "fr" << int('A') << "a" << "q";
}

void TestX11GlobalKeys::theLetterIsTheKeyLabelledWithIt()
{
    QFETCH(QString, layout);
    QFETCH(int, letter);
    QFETCH(QString, labelledKey);
    QFETCH(QString, otherKey);
    setKeyboardLayout(layout);
    // setxkbmap returns before this client has seen the new map, so the test waits.
    QTest::qWait(settleMs); // the new map reaches this client

    QCOMPARE(m_keys->registerKeys(letter), QString());
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);
    typeKeys(QStringLiteral("ctrl+") + otherKey);
    QTest::qWait(settleMs);
    // The other key is typed first and must stay silent, so a wrong key cannot pass by arriving
    // first.
    QCOMPARE(spy.count(), 0);
    typeKeys(QStringLiteral("ctrl+") + labelledKey);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey::Capture);
}

// The user switches layouts while the program runs: the letter follows its
// label to the new key, and the key that carried it before is free again.
void TestX11GlobalKeys::aNewLayoutMovesTheLetter()
{
    QCOMPARE(m_keys->registerKeys('A'), QString());
    setKeyboardLayout(QStringLiteral("fr")); // A and Q change places
    QSignalSpy spy(m_keys.get(), &GlobalKeys::pressed);
    // The keys move only after the map change reaches the client, so Ctrl+A is typed over and
    // over, with a 50 ms pause each time, until a press arrives or 5 s pass.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            typeKeys(QStringLiteral("ctrl+a"));
            QTest::qWait(50);
            return !spy.isEmpty();
        }(),
        5000);
    QCOMPARE(spy.at(0).at(0).value<GlobalKey>(), GlobalKey::Capture);
    spy.clear();
    // Ctrl+Q types the key that carried A under the us layout; that grab must be gone.
    typeKeys(QStringLiteral("ctrl+q"));
    QTest::qWait(settleMs);
    QCOMPARE(spy.count(), 0);
    typeKeys(QStringLiteral("ctrl+F1")); // the fixed keys are still there
    QTRY_COMPARE(spy.count(), 1);
}

void TestX11GlobalKeys::factoryPicksX11()
{
    // The factory picks the implementation from the running platform; under X11 it must be
    // X11GlobalKeys.
    const std::unique_ptr<GlobalKeys> keys = createGlobalKeys();
    QVERIFY(dynamic_cast<X11GlobalKeys *>(keys.get()));
}

QTEST_MAIN(TestX11GlobalKeys)

#include "tst_x11globalkeys.moc"
