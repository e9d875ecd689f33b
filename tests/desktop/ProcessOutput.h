/*
 * Runs a helper with the given environment and waits up to ten seconds for it. It returns the
 * helper's standard output as UTF-8 with surrounding whitespace trimmed, so a helper that prints
 * nothing gives an empty string.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a short-lived helper (xdotool, swaymsg, wl-paste …) prints, trimmed.
inline QString processOutput(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
