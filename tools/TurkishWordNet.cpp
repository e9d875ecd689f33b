/*
 * Builds Turkish–English entries in three passes over two files of one synset a line. The Turkish
 * file's synsets with synonym links are kept and their English ids gathered. Only those ids are
 * then read from the English file, each narrowed by WordNetSenses to the words readers meet. Last,
 * each Turkish headword gains one sense per linked synset that still adds words.
 */
#include "TurkishWordNet.h"

#include "MappedFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

QString unescaped(QByteArrayView text)
{
    QString value = QString::fromUtf8(text);
    if (value.contains(u'&')) {
        value.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        value.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        // "&amp;" is undone last, so "&amp;lt;" becomes the literal "&lt;" and not "<".
        value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    return value;
}

// Every text between `open` and the next `close` on the line:
// "<LITERAL>word<SENSE>" gives "word".
QStringList between(QByteArrayView line, QByteArrayView open, QByteArrayView close)
{
    QStringList found;
    // The search resumes past each close tag, so texts never overlap; an open tag with no close
    // after it ends the search.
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
        // Only synonym links count, and the id before "<TYPE>" must be nonempty:
        // "ENG31-14024833-n<TYPE>SYNONYM</TYPE>" gives "ENG31-14024833-n".
        if (type > 0 && relation.mid(type) == u"<TYPE>SYNONYM</TYPE>")
            linked.append(relation.left(type));
    }
    return linked;
}

// An element's symbol, its atomic number or a numeral names the thing
// rather than translating it: "plutonium, Pu, atomic number 94", "five
// hundred, 500, D".
bool isSymbolOrNumeral(const QString &word)
{
    // Matches a whole word that is a capital with at most one lower-case letter ("Pu", "D"), a
    // digit run ("500") or "atomic number 94".
    static const QRegularExpression symbol(QStringLiteral("^(?:\\p{Lu}\\p{Ll}?|\\d+|atomic number \\d+)$"));
    return symbol.match(word).hasMatch();
}

// A synset's words without its symbols and numerals, unless they are all it has.
QStringList withoutSymbols(QStringList words)
{
    // A synset of nothing but such words keeps them all: ["plutonium", "Pu", "atomic number 94"]
    // becomes ["plutonium"], while ["D"] alone stays.
    if (!std::all_of(words.begin(), words.end(), isSymbolOrNumeral))
        words.removeIf(isSymbolOrNumeral);
    return words;
}

// Rejects a word not beginning with a letter or digit ("(özel isim)", "-lrb-", "$"), one of only
// digits, punctuation and blanks ("500"), a capitalised word the linked synsets spell alike
// ("Clupeidae"), and one of their symbols or numerals in another case ("pu" beside "Pu").
bool isTurkishHeadword(const QString &word, const QStringList &english)
{
    if (word.isEmpty() || !word.front().isLetterOrNumber()
        || std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() || c.isPunct() || c.isSpace(); }))
        return false;
    // KeNet lists an element's symbol lower-cased among its Turkish words: "pu", "ba".
    return !(word.front().isUpper() && english.contains(word))
           && std::none_of(english.begin(), english.end(), [&word](const QString &translation) {
                  return isSymbolOrNumeral(translation) && translation.compare(word, Qt::CaseInsensitive) == 0;
              });
}

template<typename Visit>
void eachSynset(const QByteArray &text, Visit visit)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        // Lines are views into `text`, the last one with or without a trailing newline; only lines
        // beginning "<SYNSET>" reach `visit`.
        if (line.startsWith("<SYNSET>"))
            visit(line);
        start = end + 1;
    }
}

} // namespace

std::vector<FreeDictEntry> TurkishWordNet::parse(const QByteArray &turkish, const QByteArray &english,
                                                 const WordNetSenses &senses)
{
    struct TurkishSynset
    {
        QStringList words;
        QStringList linked; // English synsets' ids
    };
    std::vector<TurkishSynset> turkishSynsets;
    QSet<QString> linkedIds;
    eachSynset(turkish, [&](QByteArrayView line) {
        TurkishSynset synset{{}, linkedSynsets(line)};
        if (synset.linked.isEmpty())
            return;
        synset.words = between(line, "<LITERAL>", "<SENSE>");
        for (const QString &id : std::as_const(synset.linked))
            linkedIds.insert(id);
        turkishSynsets.push_back(std::move(synset));
    });

    // Only the English synsets linked to, a sixth of them, are read.
    struct EnglishSynset
    {
        QStringList words;
        QStringList wordsMet;
    };
    QHash<QString, EnglishSynset> englishSynsets; // by id
    eachSynset(english, [&](QByteArrayView line) {
        // The id is sought within the line's first 64 bytes only; with no id there, or one no
        // Turkish synset links to, the line is skipped.
        const QStringList id = between(line.first(std::min<qsizetype>(line.size(), 64)), "<ID>", "</ID>");
        if (id.isEmpty() || !linkedIds.contains(id.front()))
            return;
        // An adjective's place marker goes: "au naturel(p)", "galore(ip)".
        static const QRegularExpression placeMarker(QStringLiteral("\\((?:a|p|ip)\\)$"));
        std::vector<WordNetSenses::Word> words;
        for (const QString &literal : between(line, "<LITERAL>", "</SENSE>")) {
            // A text such as "galore(ip)<SENSE>2" gives the lemma before "<SENSE>", whose 7
            // characters are skipped to read 2; a text with no lemma before "<SENSE>" is dropped.
            const qsizetype idAt = literal.indexOf(u"<SENSE>");
            if (idAt > 0)
                words.push_back({literal.left(idAt).remove(placeMarker), literal.mid(idAt + 7).toInt()});
        }
        if (words.empty())
            return;
        const QStringList pos = between(line, "<POS>", "</POS>");
        // A missing or empty part of speech counts as a noun, "b" becomes the adverb letter 'r',
        // and any other gives its first letter, such as 'v'.
        const char partOfSpeech = pos.isEmpty() || pos.front().isEmpty() ? 'n'
            : pos.front() == u"b"                                      ? 'r'
                                                                       : pos.front().front().toLatin1();
        // wordsMet holds the words readers meet in this sense, in WordNetSenses' order and without
        // symbols or numerals; words keeps every lemma for the headword checks.
        EnglishSynset synset{{}, withoutSymbols(senses.wordsMetIn(partOfSpeech, words))};
        for (const WordNetSenses::Word &word : words)
            synset.words.append(word.lemma);
        englishSynsets.insert(id.front(), synset);
    });

    std::vector<FreeDictEntry> entries;
    std::vector<QStringList> listedOf; // each entry's English words so far
    // entries and listedOf share indices, and entryOf maps each Turkish word to its index, so a
    // word found in several Turkish synsets gets one entry.
    QHash<QString, size_t> entryOf;
    for (const TurkishSynset &synset : turkishSynsets) {
        std::vector<QStringList> linked;
        QStringList allEnglish;
        for (const QString &id : synset.linked) {
            if (const auto found = englishSynsets.constFind(id); found != englishSynsets.cend()) {
                linked.push_back(found->wordsMet);
                allEnglish += found->words;
            }
        }
        for (const QString &word : synset.words) {
            // A word is skipped when none of its links was found in the English file, or when it
            // fails the headword checks against all linked lemmas.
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
                // listedOf outlives each Turkish synset, so translations given under an earlier
                // one are dropped too; [dependence, dependency] then [dependency, addiction]
                // yields "addiction" as the second sense, and an emptied list adds none.
                words.removeIf([&listed](const QString &translation) { return listed.contains(translation); });
                if (words.isEmpty())
                    continue;
                listed += words;
                entries[*found].senses.append(words.join(QStringLiteral(", ")));
            }
        }
    }
    return entries;
}

std::vector<FreeDictEntry> TurkishWordNet::read(const QString &turkishPath, const QString &englishPath,
                                                const WordNetSenses &senses)
{
    const MappedFile turkish(turkishPath);
    const MappedFile english(englishPath);
    return parse(turkish.bytes(), english.bytes(), senses);
}
