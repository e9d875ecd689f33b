// The builder's reading of a FreeDict dictionary, as the database build does
// it: the dictd index and its articles, each article split into an entry and
// put through the converter repairs.
//
// Input: the index text, a NUL byte, then the article data uncompressed. The
// data is compressed here, so mutations reach the index and the articles
// instead of dying at the gzip checksum; the whole input also goes to gunzip
// as it is.
#include "ConverterRepair.h"
#include "DictdReader.h"
#include "Fixtures.h"
#include "FreeDictEntry.h"
#include "base/RuntimeError.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    static const QString indexPath = folder.filePath(QStringLiteral("fuzz.index"));
    static const QString dictPath = folder.filePath(QStringLiteral("fuzz.dict.dz"));

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        DictdReader::gunzip(input);
    } catch (const RuntimeError &) {
    }

    const qsizetype split = input.indexOf('\0');
    Fixtures::writeFile(indexPath, split < 0 ? input : input.left(split));
    Fixtures::writeFile(dictPath, Fixtures::gzip(split < 0 ? QByteArray() : input.mid(split + 1)));
    std::vector<DictdArticle> articles;
    try {
        articles = DictdReader::read(indexPath, dictPath);
    } catch (const RuntimeError &) {
        return 0;
    }

    std::vector<FreeDictEntry> entries;
    QStringList indexHeadwords;
    for (const DictdArticle &article : articles) {
        entries.push_back(FreeDictEntry::parse(article.text));
        indexHeadwords.append(article.indexHeadword);
    }
    ConverterRepair repair(entries, indexHeadwords);
    for (FreeDictEntry &entry : entries)
        repair.repair(std::move(entry)).meaning();
    return 0;
}
