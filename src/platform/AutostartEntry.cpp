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
const QString execKey = QStringLiteral("Exec");

bool isRunKey(quint32 root, const QString &keyPath)
{
    return root == Registry::CurrentUser && keyPath.compare(Registry::RunKey, Qt::CaseInsensitive) == 0;
}

// The value name becomes a file name: nothing that could leave the folder.
bool isEntryName(const QString &valueName)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    return plainName.match(valueName).hasMatch();
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString entryPath(const QString &valueName)
{
    return autostartFolder() + QLatin1Char('/') + valueName + QStringLiteral(".desktop");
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

QString unescapedValue(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        default: text += value[i]; break;
        }
    }
    return text;
}

QVariant execOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntryGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            inEntryGroup = line.trimmed() == desktopEntryGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntryGroup && equals > 0 && line.left(equals).trimmed() == execKey)
            return unescapedValue(line.mid(equals + 1).trimmed());
    }
    return {};
}

int lastErrorNumber()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

QVariant RegistryReadValue(quint32 root, const QString &keyPath, const QString &valueName)
{
    if (!isRunKey(root, keyPath) || !isEntryName(valueName))
        return {};
    return execOf(entryPath(valueName));
}

qint32 RegistryWriteValue(quint32 root, const QString &keyPath, const QString &valueName, const QVariant &value,
                          qint32 type)
{
    if (type != Registry::TextValue && type != Registry::NumberValue)
        return 0;
    if (!isRunKey(root, keyPath))
        return ENOTSUP;
    // An autostart entry holds a command: a number or nothing is no command.
    const QString command = value.toString();
    if (!isEntryName(valueName) || type != Registry::TextValue || command.trimmed().isEmpty())
        return EINVAL;

    errno = 0;
    if (!QDir().mkpath(autostartFolder()))
        return lastErrorNumber();
    QSaveFile file(entryPath(valueName));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return lastErrorNumber();
    const QString entry = desktopEntryGroup + QStringLiteral("\nType=Application\nName=") + valueName
        + QStringLiteral("\n") + execKey + QLatin1Char('=') + escapedValue(command) + QStringLiteral("\n");
    file.write(entry.toUtf8());
    errno = 0;
    if (!file.commit())
        return lastErrorNumber();
    return 0;
}

void RegistryDeleteValue(quint32 root, const QString &keyPath, const QString &valueName)
{
    if (isRunKey(root, keyPath) && isEntryName(valueName))
        QFile::remove(entryPath(valueName));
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
