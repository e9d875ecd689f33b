#pragma once

#include <string>

// Where the running program and the programs that talk to it meet. Plain
// C++ so that the terminal client can find it without loading Qt.

// $XDG_RUNTIME_DIR when it is the user's own private folder, else a private
// folder made in the user's cache folder ($XDG_CACHE_HOME or ~/.cache);
// empty when neither can be had.
std::string privateRuntimeFolder();

// Only a process of the same user may talk to the running program.
bool peerIsThisUser(int socketDescriptor);
