#include "TurkishWordNet.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int sourceError = 1001;

QString unescaped(QByteArrayView text)
{
    QString value = QString::fromUtf8(text);
    if (value.contains(u'&')) {
        value.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        value.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    return value;
}

// Every text between `open` and the next `close` on the line:
// "<LITERAL>word<SENSE>" gives "word".
QStringList between(QByteArrayView line, QByteArrayView open, QByteArrayView close)
{
    QStringList found;
    for (qsizetype at = line.indexOf(open); at >= 0; at = line.indexOf(open, at)) {
        at += open.size();
        const qsizetype end = line.indexOf(close, at);
        if (end < 0)
            break;
        found.append(unescaped(line.sliced(at, end - at)));
        at = end + close.size();
    }
    return found;
}

// The synset's linked English synsets: "<ILR>ENG31-14024833-n<TYPE>SYNONYM</TYPE></ILR>".
QStringList linkedSynsets(QByteArrayView line)
{
    QStringList linked;
    for (const QString &relation : between(line, "<ILR>", "</ILR>")) {
        const qsizetype type = relation.indexOf(u'<');
        if (type > 0 && relation.mid(type) == u"<TYPE>SYNONYM</TYPE>")
            linked.append(relation.left(type));
    }
    return linked;
}

bool isTurkishHeadword(const QString &word, const QStringList &english)
{
    if (word.isEmpty() || !word.front().isLetterOrNumber()
        || std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() || c.isPunct() || c.isSpace(); }))
        return false;
    return !(word.front().isUpper() && english.contains(word));
}

template<typename Visit>
void eachSynset(const QByteArray &text, Visit visit)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        if (line.startsWith("<SYNSET>"))
            visit(line);
        start = end + 1;
    }
}

} // namespace

std::vector<FreeDictEntry> TurkishWordNet::parse(const QByteArray &turkish, const QByteArray &english)
{
    // An adjective's place marker goes: "au naturel(p)", "galore(ip)".
    static const QRegularExpression placeMarker(QStringLiteral("\\((?:a|p|ip)\\)$"));
    QHash<QString, QStringList> englishWords; // by synset
    eachSynset(english, [&englishWords](QByteArrayView line) {
        const QStringList id = between(line, "<ID>", "</ID>");
        if (id.isEmpty())
            return;
        QStringList words = between(line, "<LITERAL>", "<SENSE>");
        for (QString &word : words)
            word.remove(placeMarker);
        englishWords.insert(id.front(), words);
    });
    std::vector<FreeDictEntry> entries;
    std::vector<QStringList> listedOf; // each entry's English words so far
    QHash<QString, size_t> entryOf;
    eachSynset(turkish, [&](QByteArrayView line) {
        std::vector<QStringList> linked;
        QStringList allEnglish;
        for (const QString &synset : linkedSynsets(line)) {
            if (const QStringList words = englishWords.value(synset); !words.isEmpty()) {
                linked.push_back(words);
                allEnglish += words;
            }
        }
        for (const QString &word : between(line, "<LITERAL>", "<SENSE>")) {
            if (linked.empty() || !isTurkishHeadword(word, allEnglish))
                continue;
            auto found = entryOf.constFind(word);
            if (found == entryOf.cend()) {
                found = entryOf.insert(word, entries.size());
                entries.push_back({word, QString(), {}});
                listedOf.emplace_back();
            }
            // A word two linked synsets share is listed in the first only.
            QStringList &listed = listedOf[*found];
            for (QStringList words : linked) {
                words.removeIf([&listed](const QString &translation) { return listed.contains(translation); });
                if (words.isEmpty())
                    continue;
                listed += words;
                entries[*found].senses.append(words.join(QStringLiteral(", ")));
            }
        }
    });
    return entries;
}

std::vector<FreeDictEntry> TurkishWordNet::read(const QString &turkishPath, const QString &englishPath)
{
    auto contents = [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(sourceError, QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString()));
        return file.readAll();
    };
    const QByteArray turkish = contents(turkishPath);
    return parse(turkish, contents(englishPath));
}
