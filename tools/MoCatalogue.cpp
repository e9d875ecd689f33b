/*
 * Reads a GNU gettext binary catalogue. Reader learns the byte order from the magic number and
 * reads 32-bit words and table strings with bounds checks. parse walks the original and
 * translation tables pairwise, splitting off a message's context and keeping only the first form
 * of a plural. read loads a file and puts its path in any error.
 */
#include "MoCatalogue.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr int catalogueError = 1002;
constexpr quint32 magic = 0x950412de;

class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data)
    {
        // The magic read in the wrong byte order comes out swapped, which tells big-endian files
        // apart.
        const quint32 first = word(0);
        if (first == magic)
            m_littleEndian = true;
        else if (qbswap(first) == magic)
            m_littleEndian = false;
        else
            throw RuntimeError(catalogueError, QStringLiteral("gettext kataloğu değil"));
    }

    quint32 word(qsizetype offset) const
    {
        if (offset < 0 || offset + 4 > m_data.size())
            throw RuntimeError(catalogueError, QStringLiteral("katalog kesik"));
        const auto *bytes = reinterpret_cast<const uchar *>(m_data.constData() + offset);
        return m_littleEndian ? qFromLittleEndian<quint32>(bytes) : qFromBigEndian<quint32>(bytes);
    }

    QByteArray string(qsizetype tableOffset, quint32 index) const
    {
        // Each table entry is 8 bytes, length then offset: index 3 in a table at 28 reads its
        // length at 52 and offset at 56.
        const qsizetype entry = tableOffset + qsizetype(index) * 8;
        const qsizetype length = word(entry);
        const qsizetype offset = word(entry + 4);
        // The length excludes the terminating NUL, so mid takes the string alone.
        if (offset + length > m_data.size())
            throw RuntimeError(catalogueError, QStringLiteral("katalog kesik"));
        return m_data.mid(offset, length);
    }

private:
    // A reference: a Reader must not outlive the bytes it reads.
    const QByteArray &m_data;
    bool m_littleEndian = true;
};

} // namespace

std::vector<MoMessage> MoCatalogue::parse(const QByteArray &data)
{
    const Reader reader(data);
    // The header holds the message count at 8 and the offsets of the original and translation
    // tables at 12 and 16.
    const quint32 count = reader.word(8);
    const qsizetype originals = reader.word(12);
    const qsizetype translations = reader.word(16);
    // A count whose table cannot fit in the data is rejected before reserve allocates for it.
    if (qsizetype(count) * 8 > data.size())
        throw RuntimeError(catalogueError, QStringLiteral("katalog bozuk"));

    std::vector<MoMessage> messages;
    messages.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QByteArray original = reader.string(originals, i);
        const QByteArray translation = reader.string(translations, i);
        MoMessage message;
        // "context\x04msgid", and "msgid\0msgid_plural" with the forms
        // "form0\0form1…" for a plural.
        const qsizetype contextEnd = original.indexOf('\x04');
        if (contextEnd >= 0) {
            message.context = QString::fromUtf8(original.left(contextEnd));
            original.remove(0, contextEnd + 1);
        }
        const qsizetype pluralStart = original.indexOf('\0');
        message.plural = pluralStart >= 0;
        // For a plural only the singular msgid is kept.
        message.original = QString::fromUtf8(message.plural ? original.left(pluralStart) : original);
        const qsizetype formEnd = translation.indexOf('\0');
        // Only the first translated form is kept.
        message.translation = QString::fromUtf8(formEnd >= 0 ? translation.left(formEnd) : translation);
        messages.push_back(std::move(message));
    }
    return messages;
}

std::vector<MoMessage> MoCatalogue::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(catalogueError, QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString()));
    try {
        // The buffer readAll returns lives until parse returns, as Reader's reference needs.
        return parse(file.readAll());
    } catch (const RuntimeError &error) {
        // Keeps the error number and puts the path before the text.
        throw RuntimeError(error.number(), QStringLiteral("%1: %2").arg(path, error.text()));
    }
}
