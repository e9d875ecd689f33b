// mirsel-ara-yerel: mirsel-ara's answer worked out here, from the dictionary
// file, when no running Mirsel can give it.

#include "TerminalLookup.h"
#include "base/DataFolder.h"
#include "settings/DatabasePassword.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseFormat.h"
#include "store/DictionaryDatabase.h"

#include <QCoreApplication>
#include <cstdio>

// Answers a terminal lookup from the dictionary file alone: TerminalLookup::answer gets the
// arguments without the program name, this user's own dictionary path and a way to open any
// dictionary file.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    readSettingsOnly();
    std::unique_ptr<DictionaryDatabase> opened;
    // The dictionary is kept in `opened` so the reference handed back stays valid until main
    // returns.
    const auto open = [&](const QString &path) -> DictionaryDatabase & {
        opened = DictionaryDatabase::open(path, databasePassword());
        return *opened;
    };
    const QString ownDatabase = dataFolder() + QLatin1String(DatabaseFormat::fileName);
    const auto answer = TerminalLookup::answer(app.arguments().mid(1), ownDatabase, open);
    // The answer's bytes go out unchanged, standard output first, and its exit code becomes the
    // process's.
    std::fwrite(answer.out.data(), 1, answer.out.size(), stdout);
    std::fwrite(answer.err.data(), 1, answer.err.size(), stderr);
    return answer.exitCode;
}
