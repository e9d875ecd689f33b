#include "ScanningRepair.h"

#include "TextEdit.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <functional>

namespace {

// What the scanner read for what was printed in this source: "repiace",
// "chanqeable", "resistsnce", "eupola", "etfluvium", "prornising". The
// other direction of each pair gives more wrong corrections than right ones.
constexpr std::pair<const char16_t *, const char16_t *> misreadings[] = {
    {u"i", u"l"}, {u"l", u"i"}, {u"q", u"g"}, {u"s", u"a"}, {u"e", u"c"},
    {u"t", u"f"}, {u"rn", u"m"}, {u"ii", u"ll"}, {u"1", u"l"}, {u"0", u"o"},
};

// A Turkish letter and what the scanner read for it: "yapllan", "lastigi",
// "çesit", "kücük", "guzel", "gosteren". ı and i are left alone: a possessive
// such as "insanı" the spelling reference does not list would become "insani".
constexpr std::pair<char16_t, char16_t> plainForTurkish[] = {
    {u'l', u'ı'}, {u'g', u'ğ'}, {u's', u'ş'}, {u'c', u'ç'}, {u'u', u'ü'}, {u'o', u'ö'},
};

// Letters the scanner took for others that look like them, read either
// way: "kıvtılma" is kıvrılma, "tapmmak" tapınmak, "oiuş" oluş.
constexpr std::pair<const char16_t *, const char16_t *> lookAlikes[] = {
    {u"l", u"ı"}, {u"l", u"i"}, {u"i", u"ı"}, {u"t", u"r"}, {u"n", u"r"}, {u"u", u"ü"}, {u"o", u"ö"},
    {u"s", u"ş"}, {u"c", u"ç"}, {u"g", u"ğ"}, {u"e", u"c"}, {u"h", u"b"}, {u"v", u"y"}, {u"f", u"t"},
    {u"a", u"e"}, {u"m", u"rn"}, {u"m", u"ın"}, {u"m", u"nı"}, {u"ü", u"ii"},
};
// The look-alike this source's scanner took most often, read one way only:
// a close-set "rı" read as "n" ("kanşık", "aralannda", "antmak"). Where it
// gives a word it wins over the other look-alikes ("miktan" is miktarı, not
// miktar), and the word it gives need not be written elsewhere in the
// source ("bulduklan" is buldukları); the other way round it would turn a
// right "karısız" into "kansız".
using Misreadings = std::vector<std::pair<QString, QString>>;
const Misreadings &closeSetReadings()
{
    static const Misreadings readings = {{QStringLiteral("n"), QStringLiteral("rı")}};
    return readings;
}

// Each look-alike as what the scanner read and what was printed.
const Misreadings &lookAlikeReadings()
{
    static const Misreadings readings = [] {
        Misreadings all;
        for (const auto &[one, other] : lookAlikes) {
            all.emplace_back(QString::fromUtf16(one), QString::fromUtf16(other));
            all.emplace_back(QString::fromUtf16(other), QString::fromUtf16(one));
        }
        return all;
    }();
    return readings;
}

// Digits and capitals the scanner read for the lower-case letters they
// look like inside a word: "gü1üş" is gülüş, "kuma51" kumaşı, "tel3şçı"
// telâşçı, "iSi" işi. A capital at a word's start is a name's or a
// sentence's; I is read by correctedCapitalI.
const QHash<QChar, QString> &digitAndCapitalReadings()
{
    static const QHash<QChar, QString> readings = {
        {u'1', QStringLiteral("lıi")}, {u'5', QStringLiteral("şs")}, {u'3', QStringLiteral("â")},
        {u'0', QStringLiteral("oö")},  {u'S', QStringLiteral("şs")}, {u'C', QStringLiteral("çc")},
        {u'O', QStringLiteral("öo")},  {u'U', QStringLiteral("üu")}, {u'G', QStringLiteral("ğg")},
    };
    return readings;
}
// More misread letters in one word than this give too many readings to tell.
constexpr qsizetype mostMisreadLetters = 4;

// A word the scanner read without its dots lost at most three; one with
// more plain letters than this has too many readings to tell.
constexpr int mostLettersLost = 3;
constexpr size_t mostPlainLetters = 8;
// A word written this often is the source's own spelling, not a misreading,
constexpr int mostMisreadings = 2;
// unless it is a close-set misreading and its reading is written this many
// times as often.
constexpr int closeSetRepeats = 3;
// Two words are one split by a blank only when the source writes the one
// word at least this often.
constexpr int leastWrittenJoined = 10;

constexpr qsizetype shortestRepairable = 4;
constexpr qsizetype shortestLookAlikeRepair = 5;
constexpr qsizetype shortestDigitRepair = 3;
constexpr qsizetype shortestCompoundPart = 3;

// Short words that stand inside a compound ("mother-of-pearl") or end one
// ("walk-on").
bool isLinkWord(const QString &word, bool last)
{
    static const QStringList inner = QStringLiteral("of in on up by to at a the and for").split(u' ');
    static const QStringList final = QStringLiteral("on in up by off out").split(u' ');
    return (last ? final : inner).contains(word);
}

// Combining forms English writes closed: "autopathic", "monophobia".
bool isCombiningForm(const QString &word)
{
    static const QStringList forms = QStringLiteral(
        "anti auto mono multi poly stereo radio tele micro macro hyper hypo super sub inter intra over under semi "
        "pseudo neo proto para peri post pre pro non mis dis counter extra ultra infra trans bio geo photo electro "
        "thermo hydro").split(u' ');
    return forms.contains(word);
}

// Endings that are also words: "gruel" + "ling", "unequal" + "led".
bool isEndingLikeWord(const QString &word)
{
    static const QStringList endings =
        QStringLiteral("led ling ted ter tics ology wards ward ness less ment able ship ful ism ist ite ian ous").split(u' ');
    return endings.contains(word);
}

// `text` with each word that `word` matches replaced by its corrected
// reading, which is the word itself when no reading is certain. A reading is
// as long as the word, so later matches keep their places in the copy.
QString withWordsCorrected(const QString &text, const QRegularExpression &word,
                           const std::function<QString(const QString &)> &correctedReading)
{
    QString out = text;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString found = match.captured();
        const QString reading = correctedReading(found);
        Q_ASSERT(reading.size() == found.size());
        if (reading != found)
            out.replace(match.capturedStart(), found.size(), reading);
    }
    return out;
}

// Where the words of lower-case letters stand in `text`, each a whole run
// of letters, digits, apostrophes and hyphens: "du" and "ruma" in "du ruma",
// not "l" in "(-l)" or "oner" in "prison'oner". Read by hand: an expression
// for it cost a second over the whole source.
struct Span
{
    qsizetype start;
    qsizetype end;
};

std::vector<Span> lowerCaseWords(QStringView text)
{
    auto joins = [](QChar c) { return c.isLetterOrNumber() || c == u'\'' || c == u'’' || c == u'-'; };
    std::vector<Span> words;
    for (qsizetype at = 0; at < text.size();) {
        if (!joins(text[at])) {
            ++at;
            continue;
        }
        qsizetype end = at;
        bool lowerCase = true;
        for (; end < text.size() && joins(text[end]); ++end)
            lowerCase = lowerCase && text[end].isLower();
        if (lowerCase)
            words.push_back({at, end});
        at = end;
    }
    return words;
}

} // namespace

ScanningRepair::ScanningRepair(const SpellingDictionary &english, const SpellingDictionary &turkish,
                               const std::vector<FreeDictEntry> &entries)
    : m_english(english), m_turkish(turkish)
{
    const auto forEachWord = [&entries](const auto &visit) {
        for (const FreeDictEntry &entry : entries) {
            for (const QString &sense : entry.senses) {
                for (qsizetype at = 0; at < sense.size();) {
                    qsizetype end = at;
                    while (end < sense.size() && sense[end].isLetter())
                        ++end;
                    if (end > at)
                        visit(sense, at, end);
                    at = end + 1;
                }
            }
        }
    };
    for (const FreeDictEntry &entry : entries)
        m_headwords.insert(entry.headword.toLower());
    forEachWord([this](const QString &sense, qsizetype start, qsizetype end) { ++m_wordCounts[sense.mid(start, end - start)]; });
    // Two words one blank apart that the source mostly writes as one: "da yanmak", "dayanmak".
    qsizetype previousStart = 0;
    qsizetype previousEnd = -1;
    const QString *previousSense = nullptr;
    forEachWord([&](const QString &sense, qsizetype start, qsizetype end) {
        if (&sense == previousSense && previousEnd == start - 1 && sense[previousEnd] == u' ') {
            const QString joined = sense.mid(previousStart, previousEnd - previousStart) + sense.mid(start, end - start);
            if (m_wordCounts.value(joined) >= leastWrittenJoined)
                ++m_writtenApart[joined];
        }
        previousSense = &sense;
        previousStart = start;
        previousEnd = end;
    });
}

bool ScanningRepair::isEnglishWord(const QString &word) const
{
    return m_english.contains(word);
}

QString ScanningRepair::correctedHeadword(const QString &headword) const
{
    // Phrases are mostly Latin ("materia medica"), which the reference does not know.
    if (m_english.isEmpty() || headword.size() < shortestRepairable || isEnglishWord(headword)
        || !std::all_of(headword.begin(), headword.end(), [](QChar c) { return c.isLower() || c.isDigit(); }))
        return headword;
    QSet<QString> corrections;
    for (const auto &[misread, meant] : misreadings) {
        const QString from = QString::fromUtf16(misread);
        for (qsizetype at = headword.indexOf(from); at >= 0; at = headword.indexOf(from, at + 1)) {
            const QString candidate = QString(headword).replace(at, from.size(), QString::fromUtf16(meant));
            // A word the dictionary has already is no correction: "blest" is not "bleat".
            if (m_english.containsLowerCase(candidate) && !m_headwords.contains(candidate))
                corrections.insert(candidate);
        }
    }
    return corrections.size() == 1 ? *corrections.begin() : headword;
}

bool ScanningRepair::fitsCompound(const QStringList &before, const QString &part, bool last) const
{
    const bool longEnough = part.size() >= shortestCompoundPart;
    bool fits = false;
    switch (before.size()) {
    case 0: fits = longEnough && !isCombiningForm(part); break;
    case 1: fits = longEnough || isLinkWord(part, last); break;
    case 2: fits = longEnough && isLinkWord(before[1], false); break;
    default: break;
    }
    return fits && !(last && isEndingLikeWord(part)) && m_english.containsLowerCase(part);
}

QStringList ScanningRepair::compoundSpellings(const QString &headword) const
{
    if (m_english.isEmpty() || headword.contains(u' ') || headword.contains(u'-') || isEnglishWord(headword)
        || !std::all_of(headword.begin(), headword.end(), [](QChar c) { return c.isLower(); }))
        return {};
    // Every way to cut the word into known common words (no names or
    // acronyms) of at least three letters: two of them, or three with a link
    // word in the middle; a link word may also end it.
    std::vector<QStringList> splits;
    std::vector<std::pair<qsizetype, QStringList>> pending{{0, {}}};
    while (!pending.empty()) {
        auto [from, parts] = pending.back();
        pending.pop_back();
        if (from == headword.size()) {
            if (parts.size() >= 2)
                splits.push_back(parts);
            continue;
        }
        for (qsizetype to = from + 1; to <= headword.size(); ++to) {
            const QString part = headword.mid(from, to - from);
            if (fitsCompound(parts, part, to == headword.size()))
                pending.push_back({to, parts + QStringList{part}});
        }
    }
    if (splits.size() != 1)
        return {};
    return {splits.front().join(u'-'), splits.front().join(u' ')};
}

// "du" + "ruma": the joined word, or a known stem that runs past the split
// with a Turkish ending of a few letters ("durum" + "a").
bool ScanningRepair::isWordOrForm(const QString &joined, qsizetype splitAt) const
{
    if (isWord(joined))
        return true;
    constexpr qsizetype longestEnding = 4;
    for (qsizetype length = joined.size() - 1; length > splitAt && joined.size() - length <= longestEnding; --length)
        if (m_turkish.contains(joined.left(length)))
            return true;
    return false;
}

QString ScanningRepair::joinedSplits(const QString &text) const
{
    static const QRegularExpression split(QStringLiteral("(\\p{L}+) ?- (\\p{Ll}+)"));
    if (!text.contains(QStringLiteral("- ")))
        return text;
    return TextEdit::replaceEach(text, split, [this](const QRegularExpressionMatch &match) -> std::optional<QString> {
        const QString joined = match.captured(1) + match.captured(2);
        if (!isWordOrForm(joined, match.capturedLength(1)))
            return std::nullopt;
        return joined;
    });
}

// Two words the source writes as one far more often ("da yanmak", "oy
// nama", "per son"), neither a letter alone ("v.b ile") nor a word of
// grammar, which joins others that stand apart: "not a" is no "nota", "o
// ne" no "one", "kum ve kil" no "vekil".
bool ScanningRepair::isWrittenJoined(const QString &first, const QString &second, const QString &joined) const
{
    static const QSet<QString> grammar{u"an"_qs, u"the"_qs, u"at"_qs, u"as"_qs, u"in"_qs, u"on"_qs, u"up"_qs,
        u"be"_qs, u"go"_qs, u"if"_qs, u"and"_qs, u"not"_qs, u"to"_qs, u"of"_qs, u"it"_qs, u"is"_qs, u"or"_qs, u"by"_qs,
        u"me"_qs, u"we"_qs, u"he"_qs, u"us"_qs, u"so"_qs, u"no"_qs, u"do"_qs, u"am"_qs, u"ve"_qs};
    constexpr int timesMoreOften = 5;
    // "de" after a short word is its own: "bu notaya ti de denilir".
    constexpr qsizetype shortestBeforeDe = 3;
    const bool de = second == u"de" || second == u"da";
    const int written = m_wordCounts.value(joined);
    return written >= leastWrittenJoined && written >= timesMoreOften * m_writtenApart.value(joined)
           && first.size() > 1 && second.size() > 1 && !grammar.contains(first) && !grammar.contains(second)
           && !(de && first.size() < shortestBeforeDe) && isWord(joined);
}

// "effemi nately": halves that are no words, or only one of them a word
// ("hypo dermic"), and a word when joined. Two words stay apart unless
// they are written joined.
QString ScanningRepair::joinedBlankSplits(const QString &text) const
{
    if (m_turkish.isEmpty() || !text.contains(u' '))
        return text;
    const std::vector<Span> words = lowerCaseWords(text);
    QString out;
    qsizetype last = 0;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const Span first = words[i];
        const Span second = words[i + 1];
        if (second.start != first.end + 1 || text[first.end] != u' ')
            continue;
        const QString firstWord = text.mid(first.start, first.end - first.start);
        const QString secondWord = text.mid(second.start, second.end - second.start);
        const QString joined = firstWord + secondWord;
        const bool halvesAreWords = isWord(firstWord) && isWord(secondWord);
        if (halvesAreWords ? !isWrittenJoined(firstWord, secondWord, joined) : !isWord(joined))
            continue;
        out += QStringView(text).mid(last, first.start - last);
        out += joined;
        last = second.end;
        ++i;
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

bool ScanningRepair::isWord(const QString &word) const
{
    auto known = m_isWord.constFind(word);
    if (known == m_isWord.cend())
        known = m_isWord.insert(word, m_turkish.spells(word) || isEnglishWord(word));
    return *known;
}

QString ScanningRepair::correctedCapitalI(const QString &text) const
{
    static const QRegularExpression word(QStringLiteral("(?<!\\p{L})\\p{Ll}*I\\p{Ll}[\\p{Ll}I]*"));
    if (!text.contains(u'I'))
        return text;
    return withWordsCorrected(text, word, [this](const QString &found) -> QString {
        if (m_turkish.isName(found) || m_english.isName(found))
            return found; // "Irak"
        const auto readingsWhere = [&found](const auto &isWord) {
            QStringList readings;
            for (QChar meant : {u'l', u'ı', u'i'}) {
                const QString reading = QString(found).replace(u'I', meant);
                if (isWord(reading, meant))
                    readings.append(reading);
            }
            return readings;
        };
        QStringList readings = readingsWhere([this](const QString &reading, QChar) {
            return m_turkish.containsLowerCase(reading) || m_english.containsLowerCase(reading);
        });
        // Where no listed word reads right, a word with its endings will do
        // ("öIçüsü", "Iimanından"), but not for a capital that may be meant
        // at a word's start: "Irkının" and "Işınların" may begin a sentence.
        if (readings.isEmpty()) {
            const bool insideWord = !found.startsWith(u'I');
            readings = readingsWhere([this, insideWord](const QString &reading, QChar meant) {
                return (insideWord || meant == u'l') && m_turkish.spells(reading);
            });
        }
        return readings.size() == 1 ? readings.front() : found;
    });
}

QString ScanningRepair::correctedDigitsAndCapitals(const QString &text) const
{
    // A run of letters and digits with a lower-case letter beside a digit,
    // or before a capital: "cm3" and "Fe2" are read too, and stay, since no
    // reading of them is a word.
    static const QRegularExpression word(
        QStringLiteral("(?<![\\p{L}\\d'’-])(?=[\\p{L}\\d]*(?:\\p{Ll}[\\dSCOUG]|\\d\\p{Ll}))[\\p{L}\\d]{%1,}(?![\\p{L}\\d'’-])")
            .arg(shortestDigitRepair));
    if (m_turkish.isEmpty())
        return text;
    return withWordsCorrected(text, word, [this](const QString &found) -> QString {
        std::vector<qsizetype> misread;
        for (qsizetype at = 0; at < found.size(); ++at)
            if (digitAndCapitalReadings().contains(found[at]) && (found[at].isDigit() || (at > 0 && found.front().isLower())))
                misread.push_back(at);
        if (misread.empty() || misread.size() > size_t(mostMisreadLetters))
            return found;
        QSet<QString> readings;
        std::function<void(size_t, QString)> read = [&](size_t index, QString reading) {
            if (index == misread.size()) {
                // The reference spells most words that the source writes
                // with â without it: "telaşçı".
                if (isWord(reading) || (reading.contains(u'â') && isWord(QString(reading).replace(u'â', u'a'))))
                    readings.insert(reading);
                return;
            }
            for (QChar letter : digitAndCapitalReadings().value(found[misread[index]])) {
                reading[misread[index]] = letter;
                read(index + 1, reading);
            }
        };
        read(0, found);
        return readings.size() == 1 ? *readings.begin() : found;
    });
}

QString ScanningRepair::correctedTurkishLetters(const QString &text) const
{
    static const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\d'’-])\\p{Ll}{%1,}(?![\\p{L}\\d'’-])").arg(shortestRepairable));
    if (m_turkish.isEmpty())
        return text;
    return withWordsCorrected(text, word, [this](const QString &found) -> QString {
        // "gecesi" is "gece" with an ending, not a misread "geçesi".
        if (m_turkish.contains(found) || isEnglishWord(found) || m_turkish.isFormOfWord(found))
            return found;
        // The scanner may have lost every dot of a word ("butun", "yuruyen"):
        // the readings with the fewest letters changed are the candidates.
        const bool foundWithEnding = m_turkish.spells(found);
        std::vector<std::pair<qsizetype, QChar>> plainLetters; // where, and the Turkish letter
        for (qsizetype at = 0; at < found.size(); ++at)
            for (const auto &[plain, turkish] : plainForTurkish)
                if (found[at] == QChar(plain))
                    plainLetters.emplace_back(at, QChar(turkish));
        if (plainLetters.size() > mostPlainLetters)
            return found;
        const auto combinations = static_cast<unsigned>(1u << plainLetters.size());
        for (int changes = 1; changes <= mostLettersLost; ++changes) {
            QSet<QString> readings;
            for (unsigned chosen = 1; chosen < combinations; ++chosen) {
                if (std::popcount(chosen) != changes)
                    continue;
                QString reading = found;
                for (size_t i = 0; i < plainLetters.size(); ++i)
                    if (chosen & (1u << i))
                        reading[plainLetters[i].first] = plainLetters[i].second;
                // More than one letter changed makes a word out of more misses of
                // the reference ("suyu" as "şüyu"): the source must write the
                // reading elsewhere, and the word itself rarely.
                const bool written = changes == 1
                                     || (m_wordCounts.value(found) <= mostMisreadings
                                         && m_wordCounts.value(reading) >= mostMisreadings);
                // One letter may make a word with its ending ("uzerinde" is
                // üzerinde) that the source writes elsewhere, when the text is
                // no word with an ending itself ("kasları", "yarısından");
                // more letters must make a word as listed.
                const bool withEnding = changes == 1 && m_wordCounts.value(reading) > 0 && !foundWithEnding
                                        && m_turkish.spells(reading);
                if (written && (m_turkish.containsLowerCase(reading) || withEnding))
                    readings.insert(reading);
            }
            if (!readings.isEmpty())
                return readings.size() == 1 ? *readings.begin() : found;
        }
        return found;
    });
}

QString ScanningRepair::correctedLookAlikes(const QString &text, const QString &headword) const
{
    // The species of a Latin name follows its capitalised genus: "Hemerocallis fulva".
    static const QRegularExpression afterGenus(QStringLiteral("\\p{Lu}\\p{Ll}+\\s+$"));
    if (m_turkish.isEmpty())
        return text;
    QString out;
    qsizetype last = 0;
    for (const Span span : lowerCaseWords(text)) {
        if (span.end - span.start < shortestLookAlikeRepair)
            continue;
        const QString found = text.mid(span.start, span.end - span.start);
        const int written = m_wordCounts.value(found);
        if (isWord(found) || found == headword || text.left(span.start).contains(afterGenus))
            continue;
        const auto knownReadings = [&](const Misreadings &misreadings, int leastWritten) {
            QSet<QString> readings;
            for (const auto &[misread, printed] : misreadings) {
                for (qsizetype at = found.indexOf(misread); at >= 0; at = found.indexOf(misread, at + 1)) {
                    const QString reading = QString(found).replace(at, misread.size(), printed);
                    if (m_wordCounts.value(reading) >= leastWritten && isWord(reading))
                        readings.insert(reading);
                }
            }
            return readings;
        };
        QSet<QString> readings;
        if (written <= mostMisreadings) {
            readings = knownReadings(closeSetReadings(), 0);
            if (readings.size() != 1)
                readings = knownReadings(lookAlikeReadings(), mostMisreadings);
        } else {
            // The scanner read the same close-set "rı" as "n" again and
            // again: "kanşık" six times, "karışık" 131.
            readings = knownReadings(closeSetReadings(), written * closeSetRepeats);
        }
        if (readings.size() != 1)
            continue;
        out += QStringView(text).mid(last, span.start - last);
        out += *readings.begin();
        last = span.end;
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

std::vector<FreeDictEntry> ScanningRepair::repair(FreeDictEntry entry)
{
    const QString corrected = correctedHeadword(entry.headword);
    if (corrected != entry.headword) {
        ++m_counts.misreadHeadwords;
        // The source's pronunciation was made from the misread letters:
        // "resistsnce /ɹɪsˈɪstsns/", "repiace /ɹɪpˈɪeɪs/".
        entry.pronunciation.clear();
    }
    entry.headword = corrected;

    bool joined = false;
    bool capitalI = false;
    bool digitsAndCapitals = false;
    bool turkishLetters = false;
    bool lookAlikes = false;
    bool blankJoined = false;
    for (QString &sense : entry.senses) {
        const QString lineEndsJoined = joinedSplits(sense);
        joined |= lineEndsJoined != sense;
        const QString unsplit = joinedBlankSplits(lineEndsJoined);
        blankJoined |= unsplit != lineEndsJoined;
        const QString withLetters = correctedDigitsAndCapitals(unsplit);
        digitsAndCapitals |= withLetters != unsplit;
        const QString withLetterL = correctedCapitalI(withLetters);
        capitalI |= withLetterL != withLetters;
        const QString withTurkishLetters = correctedTurkishLetters(withLetterL);
        turkishLetters |= withTurkishLetters != withLetterL;
        sense = correctedLookAlikes(withTurkishLetters, entry.headword);
        lookAlikes |= sense != withTurkishLetters;
    }
    m_counts.splitWords += joined;
    m_counts.blankSplitWords += blankJoined;
    m_counts.misreadCapitalI += capitalI;
    m_counts.misreadDigitsAndCapitals += digitsAndCapitals;
    m_counts.misreadTurkishLetters += turkishLetters;
    m_counts.misreadLookAlikes += lookAlikes;

    std::vector<FreeDictEntry> entries;
    const QStringList spellings = compoundSpellings(entry.headword);
    m_counts.gluedCompounds += !spellings.isEmpty();
    for (const QString &spelling : spellings) {
        FreeDictEntry copy = entry;
        copy.headword = spelling;
        entries.push_back(std::move(copy));
    }
    if (entries.empty())
        entries.push_back(std::move(entry));
    return entries;
}
