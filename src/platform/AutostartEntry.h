#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The three registry operations the settings dialog uses for "start with
// the desktop session". The Run key's values are XDG autostart entries:
// value "Mirsel" under RunKey is $XDG_CONFIG_HOME/autostart/Mirsel.desktop,
// whose Exec line is the value's data. Other keys hold nothing here.
namespace Registry {
inline constexpr quint32 CurrentUser = 0x80000001;
inline constexpr qint32 TextValue = 1;   // REG_SZ
inline constexpr qint32 NumberValue = 4; // REG_DWORD
inline const QString RunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
} // namespace Registry

// Text of a TextValue, number of a NumberValue, or an invalid QVariant.
QVariant RegistryReadValue(quint32 root, const QString &keyPath, const QString &valueName);
// 0 on success, otherwise the platform's error code (errno); types other
// than TextValue and NumberValue write nothing and give 0.
qint32 RegistryWriteValue(quint32 root, const QString &keyPath, const QString &valueName, const QVariant &value,
                          qint32 type);
void RegistryDeleteValue(quint32 root, const QString &keyPath, const QString &valueName);

// A command line in the Desktop Entry form: the executable quoted whenever
// it needs to be, so a path with a blank cannot start another program.
QString autostartCommand(const QString &executable, const QStringList &arguments);
