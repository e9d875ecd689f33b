#include "RuntimeFolder.h"

#include <cstdlib>

#include <pwd.h>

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

// The user's own cache folder: under the home folder, where no other user
// can make a name first (a shared temporary folder would let them).
std::string cacheFolder()
{
    const std::string cache = environment("XDG_CACHE_HOME");
    if (cache.starts_with('/'))
        return cache;
    std::string home = environment("HOME");
    if (!home.starts_with('/')) {
        const passwd *entry = ::getpwuid(::getuid());
        home = entry && entry->pw_dir ? entry->pw_dir : "";
    }
    return home.starts_with('/') ? home + "/.cache" : std::string();
}

} // namespace

std::string privateRuntimeFolder()
{
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.starts_with('/') && isPrivateFolder(runtime))
        return runtime;
    const std::string cache = cacheFolder();
    if (cache.empty())
        return {};
    ::mkdir(cache.c_str(), 0700);
    // An existing folder is taken only as it is: never loosened or tightened.
    const std::string folder = cache + "/mirsel";
    ::mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

bool peerIsThisUser(int socketDescriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
