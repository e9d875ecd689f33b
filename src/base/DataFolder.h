#pragma once

#include <QString>

// The real folder of the running executable (symbolic links resolved),
// ending in exactly one "/". The database and the program live there.
QString dataFolder();
QString dataFolderOf(const QString &executablePath);
