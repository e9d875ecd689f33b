#include "Fixtures.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

namespace {

QByteArray dictdNumber(qint64 value)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray text;
    do {
        text.prepend(digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return text;
}

void appendWord(QByteArray &out, quint32 value)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    out.append(reinterpret_cast<const char *>(bytes), 4);
}

} // namespace

void Fixtures::writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray Fixtures::gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

void Fixtures::writeDictd(const QString &folder, const QString &name, const std::vector<Article> &articles)
{
    QByteArray data;
    QByteArray index;
    for (const Article &article : articles) {
        const QByteArray text = article.text.toUtf8();
        index += article.indexHeadword.toUtf8() + '\t' + dictdNumber(data.size()) + '\t' + dictdNumber(text.size()) + '\n';
        data += text;
    }
    const QDir dir(folder);
    writeFile(dir.filePath(name + QStringLiteral(".index")), index);
    writeFile(dir.filePath(name + QStringLiteral(".dict.dz")), gzip(data));
}

QByteArray Fixtures::moCatalogue(const std::vector<std::pair<QByteArray, QByteArray>> &messages)
{
    const quint32 count = static_cast<quint32>(messages.size());
    const quint32 originals = 28;
    const quint32 translations = originals + count * 8;
    quint32 stringStart = translations + count * 8;

    QByteArray header;
    for (quint32 word : {0x950412deu, 0u, count, originals, translations, 0u, 0u})
        appendWord(header, word);
    QByteArray originalTable, translationTable, strings;
    auto addString = [&](QByteArray &table, const QByteArray &text) {
        appendWord(table, static_cast<quint32>(text.size()));
        appendWord(table, stringStart + static_cast<quint32>(strings.size()));
        strings += text + '\0';
    };
    for (const auto &message : messages)
        addString(originalTable, message.first);
    for (const auto &message : messages)
        addString(translationTable, message.second);
    return header + originalTable + translationTable + strings;
}

QString Fixtures::errorOnEmptyFolder(const std::function<void(const QString &folder)> &read)
{
    const QTemporaryDir folder;
    try {
        read(folder.path());
    } catch (const RuntimeError &error) {
        return error.text();
    }
    return {};
}
