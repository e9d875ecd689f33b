#pragma once

#include "store/DatabaseFormat.h"
#include "store/DictionaryWriter.h"

#include <QDir>
#include <QFile>
#include <QString>

// The program as a user installs it, in `folder`/bin: the executable with a
// small dictionary beside it, where it looks for one. Returns its path.
inline QString installProgram(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("bin"));
    const QString program = folder + QStringLiteral("/bin/mirsel");
    QFile::copy(QStringLiteral(MIRSEL), program);
    DictionaryWriter writer(folder + QStringLiteral("/bin/Mirsel.vtb"), QLatin1String(DatabaseFormat::defaultPassword));
    for (const char *word : {"ağaç", "ağaççık", "kitap", "kitaplık"})
        writer.addEntry(0, QString::fromUtf8(word), QStringLiteral("%1 anlamı").arg(QString::fromUtf8(word)));
    writer.finish();
    return program;
}

// The main window's title, as window searches match it.
inline const QString mainWindowTitle = QStringLiteral("^Pev Yazılım - Mirsel " MIRSEL_TITLE_VERSION "$");
