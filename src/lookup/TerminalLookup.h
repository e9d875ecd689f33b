#pragma once

#include "TerminalWire.h"

#include <QStringList>
#include <functional>

class DictionaryDatabase;

// mirsel-ara's whole answer to a command line (without the program name):
// the window's word search, its exit code and what it prints. The same
// answer comes from the running program and from the terminal alone.
namespace TerminalLookup {

enum ExitCode { Found = 0, NotFound = 1, UsageError = 2, DatabaseError = 3 };

// The database at a path, opened or already open; throws RuntimeError.
using DatabaseAt = std::function<DictionaryDatabase &(const QString &path)>;

TerminalWire::Answer answer(const QStringList &arguments, const QString &defaultDatabase, const DatabaseAt &databaseAt);

} // namespace TerminalLookup
