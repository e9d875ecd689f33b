#include "QtDesktopSession.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QWidget>

namespace {
// The call waits while polkit asks the user for a password.
constexpr int powerOffAnswerTimeoutMs = 120'000;
} // namespace

void QtDesktopSession::readSelectedText(SelectedText done)
{
    // The selection, never the clipboard: what the user copied stays theirs.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    done(clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString());
}

bool QtDesktopSession::selectionNeedsFocus() const
{
    return false;
}

void QtDesktopSession::sendVolumeKey(GlobalKey)
{
}

bool QtDesktopSession::requestPowerOff()
{
    // logind asks polkit whether this user may power off; with the
    // interactive flag polkit may ask for a password. No privilege of our own.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true;
    call.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, powerOffAnswerTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void QtDesktopSession::activateWindow(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void QtDesktopSession::useActivationToken(const QByteArray &token)
{
    // Qt's Wayland windows take the token from here when they ask to be
    // activated, and clear it; other platforms have no use for it.
    qputenv("XDG_ACTIVATION_TOKEN", token);
}
