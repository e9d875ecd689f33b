#include "RuntimeFolder.h"

#include <cstdlib>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder that we own and that nobody else may enter.
bool isPrivateFolder(const std::string &path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string privateRuntimeFolder()
{
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.starts_with('/') && isPrivateFolder(runtime))
        return runtime;
    std::string temporary = environment("TMPDIR");
    if (!temporary.starts_with('/'))
        temporary = "/tmp";
    const std::string folder = temporary + "/mirsel-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

bool peerIsThisUser(int socketDescriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
