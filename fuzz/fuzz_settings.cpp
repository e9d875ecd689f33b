// The settings file as the program reads it: a file under $XDG_CONFIG_HOME,
// read through the settings store by the program's own readers of every key.
// A file that reads must also survive the store's own rewrite: what it
// writes after reading, read back and written again, gives the same bytes.
#include "settings/DatabasePassword.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString &application = SettingsApplication;

// Every write of the store syncs the file and its folder: run with
// TMPDIR=/dev/shm, where that costs nothing.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Puts `bytes` in place of the settings file. The file is removed and looked
// at first, so the store drops what it holds even when the new file should
// get the old one's inode, size and time stamp.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    GetSetting(application, QString(), QString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!folder().isValid())
        qFatal("no temporary folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = settingsFilePath(application);
    replaceFile(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    readProgramSettings();
    readLastDictionary();
    readTopMargin();
    readLeftMargin();
    databasePassword();
    GetAllSettings(application, Settings::recentSearchesSection);
    if (!takeSettingsNotice().isEmpty()) {
        // Refused and moved aside.
        const QFileInfo file(path);
        for (const QFileInfo &aside : file.dir().entryInfoList({file.fileName() + QStringLiteral(".bozuk-*")}))
            QFile::remove(aside.filePath());
        return 0;
    }

    SaveSettings(application, QStringLiteral("Fuzz"), {});
    const QByteArray written = contents(path);
    replaceFile(path, written);
    SaveSettings(application, QStringLiteral("Fuzz"), {});
    if (!takeSettingsNotice().isEmpty())
        qFatal("the store cannot read its own file:\n%s", written.constData());
    if (contents(path) != written)
        qFatal("a rewrite changed the file:\n%s\n---\n%s", written.constData(), contents(path).constData());
    return 0;
}
