/*
 * Loads a dictd dictionary into memory. The whole index is decoded as UTF-8 and the whole .dict.dz
 * is inflated with zlib. Each index line's base64 offset and length then cut its article out of
 * the inflated bytes. Every failure, whether opening a file, inflating or a bad index line, is a
 * RuntimeError numbered sourceError whose text names the file and, for the index, the line.
 */
#include "DictdReader.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <zlib.h>

namespace {

constexpr int sourceError = 1001;

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString()));
    return file.readAll();
}

// Value of c in dictd's alphabet: 'A' is 0, 'a' is 26, '0' is 52, '+' 62, '/' 63; anything else,
// '=' included, gives -1.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return -1;
}

} // namespace

qint64 DictdReader::decodeNumber(QStringView digits)
{
    // Eight digits hold at most 48 bits, so value cannot overflow qint64; an empty field is
    // rejected too.
    if (digits.isEmpty() || digits.size() > 8)
        return -1;
    qint64 value = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c);
        if (digit < 0)
            return -1;
        // Most significant digit first: "BA" is 1*64 + 0 = 64, "Bb" is 1*64 + 27 = 91.
        value = value * 64 + digit;
    }
    return value;
}

QByteArray DictdReader::gunzip(const QByteArray &compressed)
{
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header, which dictzip's extra field does not disturb.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw RuntimeError(sourceError, QStringLiteral("zlib başlatılamadı"));
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int result = Z_OK;
    // The 64 KiB buffer is refilled each round and its used part appended, so output of any size
    // is built in pieces.
    char buffer[1 << 16];
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            throw RuntimeError(sourceError, QStringLiteral("Sıkıştırılmış veri bozuk ya da eksik"));
        }
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
        // Z_OK with all input used and room left means inflate stopped for want of input: the gzip
        // stream ends early, which is reported as missing data.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw RuntimeError(sourceError, QStringLiteral("Sıkıştırılmış veri eksik"));
        }
    }
    inflateEnd(&stream);
    return out;
}

std::vector<DictdArticle> DictdReader::read(const QString &indexPath, const QString &dictPath)
{
    const QString index = QString::fromUtf8(readWhole(indexPath));
    QByteArray data;
    try {
        // Only gunzip's errors are rewrapped, because its messages name no file; the error number
        // is kept.
        data = gunzip(readWhole(dictPath));
    } catch (const RuntimeError &error) {
        throw RuntimeError(error.number(), QStringLiteral("%1: %2").arg(dictPath, error.text()));
    }

    std::vector<DictdArticle> articles;
    int lineNumber = 0;
    for (QStringView line : QStringView(index).split(u'\n')) {
        // Blank lines are counted too, so reported numbers match the file's own lines.
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const auto fields = line.split(u'\t');
        // A line without exactly three tab-separated fields gets -1 here and is reported as
        // damaged, like a field with a digit outside the alphabet.
        const qint64 offset = fields.size() == 3 ? decodeNumber(fields[1]) : -1;
        const qint64 length = fields.size() == 3 ? decodeNumber(fields[2]) : -1;
        if (offset < 0 || length < 0)
            throw RuntimeError(sourceError, QStringLiteral("%1:%2: satır bozuk").arg(indexPath).arg(lineNumber));
        // Each number is below 2^48, so the sum cannot overflow. Offset 1000 and length 200
        // against 1100 inflated bytes means the dict file is cut short.
        if (offset + length > data.size())
            throw RuntimeError(sourceError, QStringLiteral("%1:%2: madde %3 dosyanın dışında (dosya kesik)")
                                                .arg(indexPath).arg(lineNumber).arg(fields[0]));
        // The bounds check comes first, so even a 00database entry past the end fails the read.
        if (fields[0].startsWith(u"00database"))
            continue;
        // Offset and length count bytes of the inflated data, so the slice is taken before UTF-8
        // decoding.
        articles.push_back({fields[0].toString(), QString::fromUtf8(data.constData() + offset, length)});
    }
    return articles;
}
