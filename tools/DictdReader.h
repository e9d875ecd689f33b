#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One article of a dictd dictionary: the headword as the index spells it
// (lower-cased and stripped by the converter) and the article text.
struct DictdArticle
{
    QString indexHeadword;
    QString text;
};

// Reads a dictd dictionary: the ".index" file (headword TAB offset TAB
// length, numbers in dictd's own base64) and its ".dict.dz" (gzip). Every
// fault in either file is a RuntimeError naming the file.
namespace DictdReader {

// The articles in index order; the "00database…" entries that describe the
// dictionary itself are left out.
std::vector<DictdArticle> read(const QString &indexPath, const QString &dictPath);

// dictd's base64 number: digits A-Z a-z 0-9 + /, most significant first.
// Returns -1 for a character outside that alphabet or an overflow.
qint64 decodeNumber(QStringView digits);

QByteArray gunzip(const QByteArray &compressed); // throws on damaged data

} // namespace DictdReader
