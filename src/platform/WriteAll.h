#pragma once

#include <string_view>

// Writes every byte to a descriptor, going on after short writes and
// interrupted calls; false on the first real failure (errno tells which).
// Plain C++: the terminal client uses it too.
bool writeAll(int fd, std::string_view bytes);
