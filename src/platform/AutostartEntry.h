#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The three registry operations the settings dialog uses for "start with
// the desktop session". The Run key's values are XDG autostart entries:
// value "Mirsel" under RunKey is $XDG_CONFIG_HOME/autostart/Mirsel.desktop,
// whose Exec line is the value's data. Other keys hold nothing here.
inline constexpr quint32 HKEY_CURRENT_USER_ = 0x80000001;
inline constexpr qint32 REG_SZ_ = 1;
inline constexpr qint32 REG_DWORD_ = 4;
inline const QString RunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

// Text of a REG_SZ value, number of a REG_DWORD value, or an invalid QVariant.
QVariant RegistryReadValue(quint32 root, const QString &keyPath, const QString &valueName);
// 0 on success, otherwise the platform's error code (errno); types other than
// REG_SZ and REG_DWORD write nothing and give 0.
qint32 RegistryWriteValue(quint32 root, const QString &keyPath, const QString &valueName, const QVariant &value,
                          qint32 type);
void RegistryDeleteValue(quint32 root, const QString &keyPath, const QString &valueName);

// A command line in the Desktop Entry form: the executable quoted whenever
// it needs to be, so a path with a blank cannot start another program.
QString autostartCommand(const QString &executable, const QStringList &arguments);
