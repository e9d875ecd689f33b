#include "SettingsStore.h"

#include "base/RuntimeError.h"
#include "platform/WriteAll.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>

// File format: UTF-8 lines, "[section]" headers followed by "key=value"
// lines, in the order the sections and keys were first created. Inside a
// section name, key or value a backslash escapes "\", "=", "[", "]", and
// "\n", "\r" and "\uXXXX" stand for line breaks, other control characters
// and lone surrogates, so any text survives a round trip.

namespace {

constexpr int fileAccessError = 75;

struct Section
{
    QString name;
    QList<QPair<QString, QString>> pairs;
};

// What identifies one version of the file on disk: every write replaces the
// file by rename, so a new inode or time means another process wrote it.
struct FileStamp
{
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_ino, info.st_size, qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pairedSurrogate = (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                                     || (c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate());
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '=': out += QLatin1String("\\="); break;
        case '[': out += QLatin1String("\\["); break;
        case ']': out += QLatin1String("\\]"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.isSurrogate() && !pairedSurrogate))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

// Reads escaped text from `pos` up to the first unescaped `stop` (or the end
// of the line when stop is null). Nothing on a malformed escape.
std::optional<QString> unescapedUntil(QStringView line, qsizetype &pos, QChar stop)
{
    QString out;
    while (pos < line.size()) {
        const QChar c = line.at(pos);
        if (c == stop && !stop.isNull())
            return out;
        ++pos;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (pos >= line.size())
            return std::nullopt;
        const QChar e = line.at(pos++);
        switch (e.unicode()) {
        case '\\': case '=': case '[': case ']': out += e; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 'u': {
            bool ok = false;
            const ushort code = line.mid(pos, 4).toUShort(&ok, 16);
            if (!ok || pos + 4 > line.size())
                return std::nullopt;
            out += QChar(code);
            pos += 4;
            break;
        }
        default: return std::nullopt;
        }
    }
    if (!stop.isNull())
        return std::nullopt;
    return out;
}

// A saved key keeps its place with the new value; a new key goes last.
void put(QList<QPair<QString, QString>> &pairs, const QString &key, const QString &value)
{
    auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const auto &p) { return p.first == key; });
    if (pair == pairs.end())
        pairs.append({key, value});
    else
        pair->second = value;
}

Section &sectionNamed(QList<Section> &sections, const QString &name)
{
    auto section = std::find_if(sections.begin(), sections.end(), [&](const Section &s) { return s.name == name; });
    if (section == sections.end())
        section = sections.insert(sections.end(), Section{name, {}});
    return *section;
}

// Collects the sections of a file in one pass; what is written twice is
// found through hashes, so reading stays linear in the size of the file.
class SectionsBuilder
{
public:
    void startSection(const QString &name)
    {
        m_current = m_sectionIndex.value(name, -1);
        if (m_current < 0) {
            m_current = m_sections.size();
            m_sectionIndex.insert(name, m_current);
            m_sections.append(Section{name, {}});
            m_keyIndexes.append(QHash<QString, qsizetype>());
        }
    }

    bool inSection() const { return m_current >= 0; }

    void put(const QString &key, const QString &value)
    {
        auto &pairs = m_sections[m_current].pairs;
        auto &keyIndex = m_keyIndexes[m_current];
        const qsizetype found = keyIndex.value(key, -1);
        if (found >= 0) {
            pairs[found].second = value;
            return;
        }
        keyIndex.insert(key, pairs.size());
        pairs.append({key, value});
    }

    QList<Section> take() { return std::move(m_sections); }

private:
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex;
    QList<QHash<QString, qsizetype>> m_keyIndexes;
    qsizetype m_current = -1;
};

std::optional<QList<Section>> parsed(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    SectionsBuilder sections;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) // edited by hand with CR LF line ends; ours are escaped
            line.chop(1);
        if (line.isEmpty())
            continue;
        qsizetype pos = 0;
        if (line.front() == u'[') {
            pos = 1;
            const auto name = unescapedUntil(line, pos, u']');
            if (!name || pos != line.size() - 1)
                return std::nullopt;
            sections.startSection(*name);
            continue;
        }
        const auto key = unescapedUntil(line, pos, u'=');
        if (!key || !sections.inSection())
            return std::nullopt;
        ++pos;
        const auto value = unescapedUntil(line, pos, QChar());
        if (!value)
            return std::nullopt;
        sections.put(*key, *value);
    }
    return sections.take();
}

QByteArray serialised(const QList<Section> &sections)
{
    QString text;
    for (const Section &section : sections) {
        text += u'[' + escaped(section.name) + QLatin1String("]\n");
        for (const auto &[key, value] : section.pairs)
            text += escaped(key) + u'=' + escaped(value) + u'\n';
    }
    return text.toUtf8();
}

// Without blocking on a pipe put in the file's place.
void syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString notice;
bool readOnly = false;

// Where the settings are written: a symbolic link (a dotfile manager's) is
// written through, so it stays a link.
QString writtenPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// A save killed between creating its temporary and the rename leaves the
// temporary behind. One older than this is no save in progress.
constexpr qint64 staleTemporarySeconds = 60;

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QDateTime staleBefore = QDateTime::currentDateTime().addSecs(-staleTemporarySeconds);
    const QFileInfoList temporaries =
        folder.entryInfoList({file.fileName() + QLatin1String(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &temporary : temporaries)
        if (temporary.ownerId() == ::getuid() && temporary.lastModified() < staleBefore)
            QFile::remove(temporary.filePath());
}

enum class Reading { Read, Unreadable, NotARegularFile };

// Opens without blocking: a named pipe put in the file's place must not
// stop the program in open().
Reading readRegularFile(const QString &path, QByteArray *bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Reading::Unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Reading::NotARegularFile;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Reading::Unreadable;
    }
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? Reading::Read : Reading::Unreadable;
}

// The contents of one settings file as last read or written; re-read when
// the file on disk is no longer the one the cache came from.
class SettingsFile
{
public:
    explicit SettingsFile(QString path) : m_path(std::move(path))
    {
        if (!readOnly)
            removeStaleTemporaries(writtenPath(m_path));
    }

    QList<Section> &sections()
    {
        const FileStamp onDisk = stampOf(m_path);
        if (!m_loaded || onDisk != m_stamp)
            load(onDisk);
        return m_sections;
    }

    Section *find(const QString &name)
    {
        for (Section &section : sections())
            if (section.name == name)
                return &section;
        return nullptr;
    }

    // Replaces the file by rename. Once this returns, the new contents
    // survive the program being killed; a power failure only after sync().
    // A file that could not be read nor kept aside stays as it is: the
    // changes then last for this run only.
    void write(const QList<Section> &sections)
    {
        if (readOnly)
            fail(QStringLiteral("ayarlar yalnızca okunuyor"));
        if (m_leftInPlace) {
            m_sections = sections;
            return;
        }
        const QString path = writtenPath(m_path);
        const QString folder = QFileInfo(path).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            if (!QDir().mkpath(folder))
                fail(QStringLiteral("klasör oluşturulamadı"));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        replaceFile(path, serialised(sections));
        m_sections = sections;
        m_stamp = stampOf(m_path);
        m_loaded = true;
    }

private:
    [[noreturn]] void fail(const QString &why) const
    {
        throw RuntimeError(fileAccessError, QStringLiteral("Ayarlar kaydedilemedi (%1): %2").arg(m_path, why));
    }

    // Written beside the file and renamed over it, so a reader sees the old
    // file or the new one, never a part. No fsync here: that is what costs
    // (about 15 ms) and a killed process loses nothing the kernel holds.
    void replaceFile(const QString &path, const QByteArray &bytes) const
    {
        QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
        // The file may hold the database password: the user's eyes only (mkostemp makes it 0600).
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            fail(QString::fromLocal8Bit(std::strerror(errno)));
        const bool written = writeAll(fd, std::string_view(bytes.constData(), size_t(bytes.size())));
        const int savedErrno = errno;
        if (::close(fd) != 0 || !written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
            const int error = written ? errno : savedErrno;
            ::unlink(temporary.constData());
            fail(QString::fromLocal8Bit(std::strerror(error)));
        }
    }

    void load(const FileStamp &onDisk)
    {
        m_loaded = true;
        m_leftInPlace = false;
        m_sections.clear();
        m_stamp = onDisk;
        if (!onDisk.exists)
            return;
        QByteArray bytes;
        const Reading reading = readRegularFile(m_path, &bytes);
        std::optional<QList<Section>> contents;
        if (reading == Reading::Read)
            contents = parsed(bytes);
        if (contents) {
            m_sections = *contents;
            return;
        }
        if (readOnly) // the window tells the user when it starts
            return;
        if (reading == Reading::NotARegularFile)
            leaveInPlace(QStringLiteral("Ayarlar dosyası \"%1\" düzenli bir dosya değil; program varsayılan ayarlarla "
                                        "başladı. Dosyaya dokunulmadı, bu çalışmadaki değişiklikler kaydedilmeyecek."));
        else
            moveAside();
    }

    void moveAside()
    {
        const QString aside = m_path + QLatin1String(".bozuk-")
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        if (!QFile::rename(m_path, aside)) {
            leaveInPlace(QStringLiteral("Ayarlar dosyası \"%1\" okunamadı; program varsayılan ayarlarla başladı. "
                                        "Dosya bir kenara alınamadığı için ona dokunulmadı, bu çalışmadaki "
                                        "değişiklikler kaydedilmeyecek."));
            return;
        }
        notice = QStringLiteral("Ayarlar dosyası okunamadığı için program varsayılan ayarlarla başladı. "
                                "Okunamayan dosya \"%1\" adıyla saklandı.")
                     .arg(aside);
        m_stamp = stampOf(m_path);
    }

    // Until the file on disk changes, it is neither read nor replaced.
    void leaveInPlace(const QString &sentence)
    {
        notice = sentence.arg(m_path);
        m_leftInPlace = true;
    }

    QString m_path;
    QList<Section> m_sections;
    FileStamp m_stamp;
    bool m_loaded = false;
    bool m_leftInPlace = false;
};

QMutex mutex;

SettingsFile &fileOf(const QString &application)
{
    static std::map<QString, std::unique_ptr<SettingsFile>> files;
    const QString path = settingsFilePath(application);
    auto &file = files[path];
    if (!file)
        file = std::make_unique<SettingsFile>(path);
    return *file;
}

void saveInto(QList<Section> &sections, const QString &sectionName, const QList<QPair<QString, QString>> &pairs)
{
    Section &section = sectionNamed(sections, sectionName);
    for (const auto &[key, value] : pairs)
        put(section.pairs, key, value);
}

// A folder name taken from the application name; never one that leaves the
// configuration folder.
QString safeFolderName(QString part)
{
    part.replace(u'/', u'_');
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        part.prepend(u'_');
    return part;
}

} // namespace

QString settingsFilePath(const QString &application)
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    QStringList parts;
    for (const QString &part : application.split(u'\\'))
        parts.append(safeFolderName(part));
    return base + u'/' + parts.join(u'/') + QLatin1String(".conf");
}

QString getSetting(const QString &application, const QString &section, const QString &key, const QString &defaultValue)
{
    QMutexLocker lock(&mutex);
    if (const Section *found = fileOf(application).find(section))
        for (const auto &[k, v] : found->pairs)
            if (k == key)
                return v;
    return defaultValue;
}

void saveSetting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    saveSettings(application, section, {{key, value}});
}

void saveSettings(const QString &application, const QString &section, const QList<QPair<QString, QString>> &pairs)
{
    replaceSettings(application, section, pairs);
    syncSettings(application);
}

void replaceSettings(const QString &application, const QString &section, const QList<QPair<QString, QString>> &pairs)
{
    QMutexLocker lock(&mutex);
    SettingsFile &file = fileOf(application);
    QList<Section> sections = file.sections();
    saveInto(sections, section, pairs);
    file.write(sections);
}

// Needs no lock: it touches only the disk, and whichever version of the file
// it reaches, a later write asks for its own sync.
void syncSettings(const QString &application)
{
    const QString path = writtenPath(settingsFilePath(application));
    syncPath(path, 0);
    syncPath(QFileInfo(path).absolutePath(), O_DIRECTORY); // the rename is durable only once the folder is
}

void deleteSetting(const QString &application, const QString &section)
{
    QMutexLocker lock(&mutex);
    SettingsFile &file = fileOf(application);
    QList<Section> sections = file.sections();
    if (sections.removeIf([&](const Section &s) { return s.name == section; }) == 0)
        throw RuntimeError(RuntimeError::missingSection, QStringLiteral("Ayarlarda \"%1\" bölümü yok.").arg(section));
    file.write(sections);
    lock.unlock();
    syncSettings(application);
}

QList<QPair<QString, QString>> getAllSettings(const QString &application, const QString &section)
{
    QMutexLocker lock(&mutex);
    if (const Section *found = fileOf(application).find(section))
        return found->pairs;
    return {};
}

void readSettingsOnly()
{
    QMutexLocker lock(&mutex);
    readOnly = true;
}

QString takeSettingsNotice()
{
    QMutexLocker lock(&mutex);
    return std::exchange(notice, QString());
}
