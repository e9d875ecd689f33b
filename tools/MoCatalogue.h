#pragma once

#include <QString>
#include <vector>

// One message of a GNU gettext catalogue.
struct MoMessage
{
    QString context;     // msgctxt, or empty
    QString original;    // msgid
    QString translation; // msgstr; the first form of a plural
    bool plural = false;
};

// Reads the binary ".mo" format of GNU gettext: a header with the string
// count and two tables of (length, offset) pairs, in either byte order.
namespace MoCatalogue {

// Throws RuntimeError naming the file when it is not a well-formed catalogue.
std::vector<MoMessage> read(const QString &path);
std::vector<MoMessage> parse(const QByteArray &data); // throws without a file name

} // namespace MoCatalogue
