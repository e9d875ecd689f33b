/*
 * Maps each lower-cased word of the SCOWL lists up to size 60 to the smallest size among the lists
 * holding it. read walks each kind of list from the smallest size up, and add keeps the lower size
 * a word already has.
 */
#include "WordListSizes.h"

#include "base/RuntimeError.h"

#include <QDir>
#include <QFile>

#include <iterator>

namespace {

constexpr int sourceError = 1001;
constexpr int listSizes[] = {10, 20, 35, 40, 50, 55, 60};
// Ties the last size read to largestReadSize, so the two cannot differ.
static_assert(listSizes[std::size(listSizes) - 1] == WordListSizes::largestReadSize);

} // namespace

void WordListSizes::add(QHash<QString, int> &sizes, const QByteArray &list, int size)
{
    for (const QByteArray &line : list.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString word = QString::fromUtf8(line).toLower();
        const auto known = sizes.constFind(word);
        // The check matters across kinds: "american-words.10", read after "english-words.60",
        // lowers a word listed in both from 60 to 10, never the reverse.
        if (known == sizes.cend() || *known > size)
            sizes.insert(word, size);
    }
}

QHash<QString, int> WordListSizes::read(const QString &folder)
{
    QHash<QString, int> sizes;
    const QDir lists(folder);
    for (const char *kind : {"english-words", "american-words", "english-upper", "american-upper"}) {
        for (const int size : listSizes) {
            QFile file(lists.filePath(QStringLiteral("%1.%2").arg(QLatin1String(kind)).arg(size)));
            // Not every size has capitalised American words.
            if (!file.exists() && QByteArrayView(kind).endsWith("upper"))
                continue;
            if (!file.open(QIODevice::ReadOnly))
                throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(file.fileName(), file.errorString()));
            add(sizes, file.readAll(), size);
        }
    }
    return sizes;
}
