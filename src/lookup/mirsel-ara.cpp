// mirsel-ara: the window's word search from a terminal.
//
// A running Mirsel has the dictionary open and answers over its local
// socket; only without one does mirsel-ara-yerel, beside this program, open
// the file itself. This part loads neither Qt nor the cipher library: they
// take longer to load than the whole lookup takes in the running program.

#include "TerminalWire.h"
#include "platform/RuntimeFolder.h"
#include "platform/WriteAll.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Long enough for a busy window, short enough not to leave the user waiting
// when it is stuck: the answer is then worked out here.
constexpr int replyTimeoutMs = 2000;

class Socket
{
public:
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Everything until the running program closes the connection.
std::optional<std::string> receiveAll(int fd)
{
    std::string received;
    char buffer[65536];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, replyTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return received;
        received.append(buffer, std::size_t(n));
    }
}

std::optional<TerminalWire::Answer> askRunningMirsel(const std::vector<std::string> &arguments)
{
    const std::string folder = privateRuntimeFolder();
    if (folder.empty())
        return std::nullopt;
    const std::string path = TerminalWire::socketPath(folder);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Socket socket;
    if (socket.fd() < 0 || ::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return std::nullopt;
    if (!writeAll(socket.fd(), TerminalWire::request(arguments)))
        return std::nullopt;
    const auto received = receiveAll(socket.fd());
    return received ? TerminalWire::readReply(*received) : std::nullopt;
}

std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string executable(path, std::size_t(length));
    return executable.substr(0, executable.rfind('/'));
}

} // namespace

int main(int argc, char *argv[])
{
    std::signal(SIGPIPE, SIG_IGN); // a reader that went away makes a write fail instead
    if (const auto answer = askRunningMirsel({argv + 1, argv + argc})) {
        writeAll(STDOUT_FILENO, answer->out);
        writeAll(STDERR_FILENO, answer->err);
        return answer->exitCode;
    }
    const std::string local = ownFolder() + "/mirsel-ara-yerel";
    ::execv(local.c_str(), argv);
    std::fprintf(stderr, "mirsel-ara: %s çalıştırılamadı: %s\n", local.c_str(), std::strerror(errno));
    return 3;
}
