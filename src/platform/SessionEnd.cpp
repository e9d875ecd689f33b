/*
 * Turns the session manager's save request and the three ending signals into one ending signal.
 * The constructor connects commitDataRequest, then makes a socket pair: the handler writes a byte
 * to one end, and a notifier on the other end reads it on the user-interface thread and emits
 * ending. The destructor puts the default handlers back before it closes the pair.
 */
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the notifier reads it on
// the user-interface thread.
int signalPipe[2] = {-1, -1};
constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::ending);
    // If the pair cannot be made, only the session manager's request is reported and the signals
    // keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        emit ending();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : endingSignals)
        sigaction(number, &action, nullptr);
}

SessionEnd::~SessionEnd()
{
    for (int number : endingSignals)
        std::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    // -1 marks the pair as closed.
    signalPipe[0] = signalPipe[1] = -1;
}
