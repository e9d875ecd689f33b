#pragma once

#include <QString>
#include <QStringList>

// The desktop session's autostart entry NAME: the file
// $XDG_CONFIG_HOME/autostart/NAME.desktop, whose Exec line the session runs
// when the user logs in. NAME must be a plain file name.

// 0 on success, otherwise the system's error number (errno); a name that is
// not a plain file name or an empty command gives EINVAL and writes nothing.
int writeAutostartEntry(const QString &name, const QString &command);
void removeAutostartEntry(const QString &name);

// A command line in the Desktop Entry form: the executable quoted whenever
// it needs to be, so a path with a blank cannot start another program.
QString autostartCommand(const QString &executable, const QStringList &arguments);
