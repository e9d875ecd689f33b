#include "X11GlobalKeys.h"

#include <QCoreApplication>
#include <QStringList>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

namespace {

constexpr quint16 ignoredLocks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2; // CapsLock, NumLock
constexpr quint16 lockCombinations[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr quint16 keyboardModifiers = 0xff; // the state's higher bits are buttons and the XKB group
constexpr quint8 badAccess = 10;
// XKB's event subtypes (the byte after the event number) that change the
// key map: a new keyboard description (setxkbmap) and a changed map.
constexpr quint8 xkbNewKeyboardNotify = 0;
constexpr quint8 xkbMapNotify = 1;

struct Combination
{
    GlobalKey key;
    xcb_keysym_t keysym;
    QString name;
};

QList<Combination> combinationsFor(int captureLetter)
{
    QList<Combination> combinations{
        {GlobalKey::Shutdown, 0xffbe /* F1 */, QStringLiteral("CTRL+F1")},
        {GlobalKey::VolumeUp, 0xffab /* KP_Add */, QStringLiteral("CTRL+Num +")},
        {GlobalKey::VolumeDown, 0xffad /* KP_Subtract */, QStringLiteral("CTRL+Num -")},
        {GlobalKey::Mute, 0xffaa /* KP_Multiply */, QStringLiteral("CTRL+Num *")},
    };
    if (captureLetter >= 'A' && captureLetter <= 'Z') {
        // The capital letter's keysym: the one on the key's label. On a
        // Turkish keyboard the key labelled I gives ı unshifted, and the
        // lower-case i belongs to the key labelled İ.
        combinations.append({GlobalKey::Capture, static_cast<xcb_keysym_t>(captureLetter),
                             QStringLiteral("CTRL+") + QChar(captureLetter)});
    }
    return combinations;
}

QList<xcb_keycode_t> keycodesOf(xcb_key_symbols_t *symbols, xcb_keysym_t keysym)
{
    QList<xcb_keycode_t> result;
    std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(xcb_key_symbols_get_keycode(symbols, keysym), &free);
    for (const xcb_keycode_t *code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code) {
        if (!result.contains(*code))
            result.append(*code);
    }
    return result;
}

QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ve ") + names.last();
}

QString failureSentence(const QStringList &heldByOthers, const QStringList &notGrabbed)
{
    if (heldByOthers.isEmpty() && notGrabbed.isEmpty())
        return {};
    QStringList reasons;
    if (!heldByOthers.isEmpty())
        reasons << listed(heldByOthers) + QStringLiteral(" başka bir program tarafından kullanılıyor");
    if (!notGrabbed.isEmpty())
        reasons << listed(notGrabbed) + QStringLiteral(" bu klavyede ayarlanamıyor");
    const bool several = heldByOthers.size() + notGrabbed.size() > 1;
    return (several ? QStringLiteral(" Kısayol tuşları alınamadı: ") : QStringLiteral(" Kısayol tuşu alınamadı: "))
        + reasons.join(QStringLiteral(", ")) + QLatin1Char('.');
}

quint8 xkbFirstEvent(xcb_connection_t *connection)
{
    const char name[] = "XKEYBOARD";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&free)> reply(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr), &free);
    return reply && reply->present ? reply->first_event : 0;
}

// The core event for clients without XKB, XKB's own for those with it.
bool isKeyboardMappingChange(const xcb_generic_event_t *event, quint8 xkbFirstEvent)
{
    const quint8 type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t *>(event)->request != XCB_MAPPING_POINTER;
    const quint8 xkbType = event->pad0;
    return xkbFirstEvent != 0 && type == xkbFirstEvent && (xkbType == xkbNewKeyboardNotify || xkbType == xkbMapNotify);
}

} // namespace

X11GlobalKeys::X11GlobalKeys(const X11Connection &x11, QObject *parent)
    : GlobalKeys(parent)
    , m_x11(x11)
    , m_xkbFirstEvent(xkbFirstEvent(x11.connection))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalKeys::~X11GlobalKeys()
{
    // Without the application its connection is gone, and its grabs with it.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
        unregisterKeys();
    }
}

QString X11GlobalKeys::registerKeys(int captureLetter)
{
    unregisterKeys();
    m_captureLetter = captureLetter;
    m_registered = true;

    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(m_x11.connection), &xcb_key_symbols_free);

    enum class Outcome { Grabbed, HeldByOther, Failed };
    struct Attempt
    {
        Grab grab;
        qsizetype combination;
        xcb_void_cookie_t cookie;
    };
    const QList<Combination> combinations = combinationsFor(captureLetter);
    QList<Outcome> outcomes(combinations.size(), Outcome::Grabbed);
    QList<Attempt> attempts;
    for (qsizetype i = 0; i < combinations.size(); ++i) {
        const QList<xcb_keycode_t> keycodes = keycodesOf(symbols.get(), combinations[i].keysym);
        if (keycodes.isEmpty())
            outcomes[i] = Outcome::Failed;
        for (xcb_keycode_t keycode : keycodes) {
            for (quint16 locks : lockCombinations) {
                const quint16 modifiers = XCB_MOD_MASK_CONTROL | locks;
                const xcb_void_cookie_t cookie =
                    xcb_grab_key_checked(m_x11.connection, false, m_x11.rootWindow, modifiers, keycode,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
                attempts.append({{combinations[i].key, keycode, modifiers}, i, cookie});
            }
        }
    }

    // All requests are sent before the first check: one round trip each
    // would be noticeable on a remote display.
    for (const Attempt &attempt : std::as_const(attempts)) {
        std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(
            xcb_request_check(m_x11.connection, attempt.cookie), &free);
        if (!error)
            m_grabs.append(attempt.grab);
        else if (error->error_code == badAccess)
            outcomes[attempt.combination] = Outcome::HeldByOther;
        else if (outcomes[attempt.combination] == Outcome::Grabbed)
            outcomes[attempt.combination] = Outcome::Failed;
    }

    QStringList heldByOthers;
    QStringList notGrabbed;
    for (qsizetype i = 0; i < combinations.size(); ++i) {
        if (outcomes[i] == Outcome::HeldByOther)
            heldByOthers << combinations[i].name;
        else if (outcomes[i] == Outcome::Failed)
            notGrabbed << combinations[i].name;
    }
    return failureSentence(heldByOthers, notGrabbed);
}

void X11GlobalKeys::unregisterKeys()
{
    for (const Grab &grab : std::as_const(m_grabs))
        xcb_ungrab_key(m_x11.connection, grab.keycode, m_x11.rootWindow, grab.modifiers);
    if (!m_grabs.isEmpty())
        xcb_flush(m_x11.connection);
    m_grabs.clear();
    m_lastRelease = {};
    m_registered = false;
}

const X11GlobalKeys::Grab *X11GlobalKeys::grabFor(quint8 keycode) const
{
    for (const Grab &grab : m_grabs) {
        if (grab.keycode == keycode)
            return &grab;
    }
    return nullptr;
}

// One layout change arrives as several events; the grabs move once, after
// Qt has seen them too.
void X11GlobalKeys::grabAgainLater()
{
    if (!m_registered || m_grabAgainQueued)
        return;
    m_grabAgainQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_grabAgainQueued = false;
            if (m_registered)
                registerKeys(m_captureLetter);
        },
        Qt::QueuedConnection);
}

bool X11GlobalKeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if (isKeyboardMappingChange(event, m_xkbFirstEvent)) {
        grabAgainLater();
        return false;
    }
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *keyEvent = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (keyEvent->event != m_x11.rootWindow)
        return false;
    const Grab *grab = grabFor(keyEvent->detail);
    if (!grab)
        return false;

    if (type == XCB_KEY_RELEASE) {
        // CTRL may already be up by now, so the release is matched on the key alone.
        m_lastRelease = {keyEvent->detail, keyEvent->time};
        return true;
    }
    if ((keyEvent->state & keyboardModifiers & ~ignoredLocks) != XCB_MOD_MASK_CONTROL)
        return false;
    if (m_lastRelease.keycode == keyEvent->detail && m_lastRelease.time == keyEvent->time)
        return true;
    // Delivered from the event loop, not from inside Qt's event dispatch:
    // the receivers open message boxes and read the selection.
    const GlobalKey key = grab->key;
    QMetaObject::invokeMethod(
        this, [this, key] { emit pressed(key); }, Qt::QueuedConnection);
    return true;
}
