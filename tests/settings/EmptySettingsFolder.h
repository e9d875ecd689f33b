#pragma once

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

// Points the settings file into a new empty folder of the test's own, and
// sets the C locale, so that a number the test writes reads the same in the
// file on every machine.
class EmptySettingsFolder
{
public:
    EmptySettingsFolder()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
        QLocale::setDefault(QLocale::c());
    }

private:
    QTemporaryDir m_folder;
};
