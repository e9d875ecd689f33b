/*
 * Loops until the view is empty, dropping from its front the bytes each write took.
 */
#include "WriteAll.h"

#include <cerrno>

#include <unistd.h>

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write also ends the loop, which would otherwise never progress.
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}
