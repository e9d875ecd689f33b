#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The per-user settings store: application, section and key address a text
// value. The file lives under $XDG_CONFIG_HOME; an application name with a
// backslash ("Pev Dezidev\Mirsel") gives a two-level path. Every write
// replaces the file atomically; all but replaceSettings also wait until it
// is on the disk.
QString getSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void saveSetting(const QString &application, const QString &section, const QString &key, const QString &value);
// Removes the section with all its keys; throws RuntimeError when there is no such section.
void deleteSetting(const QString &application, const QString &section);
// The section's pairs in the order their keys were first created.
QList<QPair<QString, QString>> getAllSettings(const QString &application, const QString &section);

// Several keys of one section in a single write of the file, as if saved one
// by one in the given order (the recent searches rewrite ten keys at once).
void saveSettings(const QString &application, const QString &section, const QList<QPair<QString, QString>> &pairs);

// saveSettings without waiting for the disk: what it wrote survives the
// program being killed at once, and a power failure after syncSettings.
void replaceSettings(const QString &application, const QString &section, const QList<QPair<QString, QString>> &pairs);
void syncSettings(const QString &application);

// The file that holds the application's settings.
QString settingsFilePath(const QString &application);

// For the terminal tools: the file is only read, never moved, cleaned up or
// written, even when it is damaged (the window reports that when it starts).
// Called before the first setting is read.
void readSettingsOnly();

// When a settings file could not be read, it is moved aside and the program
// starts with the defaults; one that cannot be moved aside, or that is not a
// regular file, is left as it is and nothing is saved to it. The sentence
// telling the user so is given once, then an empty text.
QString takeSettingsNotice();
