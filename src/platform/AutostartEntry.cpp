#include "AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

namespace {

const QString desktopEntryGroup = QStringLiteral("[Desktop Entry]");

// The name becomes a file name: nothing that could leave the folder.
bool isEntryName(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    return plainName.match(name).hasMatch();
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString entryPath(const QString &name)
{
    return autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

// The string escapes of a Desktop Entry value. A line break must never
// reach the file as one: it would start a key of its own.
QString escapedValue(const QString &text)
{
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char(' ') && i == 0)
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

int lastErrorNumber()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

int writeAutostartEntry(const QString &name, const QString &command)
{
    if (!isEntryName(name) || command.trimmed().isEmpty())
        return EINVAL;

    errno = 0;
    if (!QDir().mkpath(autostartFolder()))
        return lastErrorNumber();
    QSaveFile file(entryPath(name));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return lastErrorNumber();
    const QString entry = desktopEntryGroup + QStringLiteral("\nType=Application\nName=") + name
        + QStringLiteral("\nExec=") + escapedValue(command) + QStringLiteral("\n");
    file.write(entry.toUtf8());
    errno = 0;
    if (!file.commit())
        return lastErrorNumber();
    return 0;
}

void removeAutostartEntry(const QString &name)
{
    if (isEntryName(name))
        QFile::remove(entryPath(name));
}

QString autostartCommand(const QString &executable, const QStringList &arguments)
{
    // The Exec key's quoting: an argument with a reserved character goes
    // inside double quotes, where only " ` $ and \ need a backslash.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");
    QStringList quoted;
    for (const QString &argument : QStringList{executable} + arguments) {
        // "%%" is a literal percent sign, outside quotes and inside.
        QString text = argument;
        text.replace(QLatin1Char('%'), QStringLiteral("%%"));
        const bool needsQuotes = text.isEmpty() || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                                     return reserved.contains(c);
                                 });
        if (!needsQuotes) {
            quoted << text;
            continue;
        }
        QString inQuotes;
        for (QChar c : std::as_const(text)) {
            if (escapedInQuotes.contains(c))
                inQuotes += QLatin1Char('\\');
            inQuotes += c;
        }
        quoted << QLatin1Char('"') + inQuotes + QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(' '));
}
