#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Small source files written by the tests themselves.
namespace Fixtures {

// A dictd dictionary `<folder>/<name>.index` and `.dict.dz` holding the
// articles in order; the index names each by `indexHeadword`.
struct Article
{
    QString indexHeadword;
    QString text;
};
void writeDictd(const QString &folder, const QString &name, const std::vector<Article> &articles);

QByteArray gzip(const QByteArray &data);

// A GNU gettext catalogue with the (msgid, msgstr) pairs, little-endian.
// A msgid may carry "context\x04" in front or "\0plural" behind.
QByteArray moCatalogue(const std::vector<std::pair<QByteArray, QByteArray>> &messages);
void writeFile(const QString &path, const QByteArray &data);

// The text of the RuntimeError `read` throws when the folder it reads is
// empty; empty when it throws none.
QString errorOnEmptyFolder(const std::function<void(const QString &folder)> &read);

} // namespace Fixtures
