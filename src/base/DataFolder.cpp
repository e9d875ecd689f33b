/*
 * Finds the executable's folder. Symbolic links are followed when the path resolves; otherwise the
 * path is taken as given (its canonical form is empty then). The result always ends with a slash.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

QString dataFolderOf(const QString &executablePath)
{
    const QFileInfo executable(executablePath);
    QString folder = executable.canonicalFilePath().isEmpty() ? executable.absolutePath()
                                                              : QFileInfo(executable.canonicalFilePath()).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString dataFolder()
{
    return dataFolderOf(QCoreApplication::applicationFilePath());
}
