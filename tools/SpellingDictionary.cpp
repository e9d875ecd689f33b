/*
 * Builds in-memory word sets from a Hunspell .dic and .aff and answers spelling and capitalisation
 * questions about words. fromText reads the whole .aff first, which fixes the case folding and the
 * flag style, then walks the .dic. Single-letter flags are expanded at once into the forms their
 * rules make, while numeric flags are kept per stem and indexed by suffix, so spells can undo a
 * suffix at lookup time. Every form goes through addWord, which files it by its lower-cased
 * spelling and notes whether it occurs in lower case or only with a capital.
 */
#include "SpellingDictionary.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// One prefix or suffix rule of an .aff file: "SFX D y ied [^aeiou]y".
struct AffixRule
{
    bool prefix;
    QString strip;
    QString add;
    // Hunspell's condition, one element per letter: a letter, "." for any, or
    // a class "[..]" or "[^..]"; empty when it is a lone ".".
    std::vector<QString> condition;

    // Splits the condition into one element per letter position: "[^aeiou]y" becomes "[^aeiou]"
    // and "y"; a "[" without its "]" takes the rest of the text as one element.
    AffixRule(bool isPrefix, QString stripped, QString added, const QString &conditionText)
        : prefix(isPrefix), strip(std::move(stripped)), add(std::move(added))
    {
        if (conditionText == u".")
            return;
        for (qsizetype i = 0; i < conditionText.size(); ++i) {
            const qsizetype close = conditionText[i] == u'[' ? conditionText.indexOf(u']', i) : i;
            condition.push_back(conditionText.mid(i, (close < 0 ? conditionText.size() : close) - i + 1));
            i = close < 0 ? conditionText.size() : close;
        }
    }

    // Checks the strip text, then lines the condition up against the word's start (prefix) or end
    // (suffix); for "SFX D y ied [^aeiou]y", "cry" fits because "r" is outside the class and "y"
    // matches, while "day" fails on "a".
    bool appliesTo(const QString &word) const
    {
        const bool stripFits = prefix ? word.startsWith(strip) : word.endsWith(strip);
        const auto length = static_cast<qsizetype>(condition.size());
        if (!stripFits || length > word.size())
            return false;
        const qsizetype start = prefix ? 0 : word.size() - length;
        for (qsizetype p = 0; p < length; ++p) {
            const QChar c = word[start + p];
            const QString &position = condition[static_cast<size_t>(p)];
            if (position.startsWith(u'[') && position.size() > 2) {
                const bool negated = position.size() > 1 && position[1] == u'^';
                // A class fails when the letter's membership equals the negation: a letter missing
                // from "[ab]", or one present in "[^ab]".
                if (QStringView(position).mid(negated ? 2 : 1).chopped(1).contains(c) == negated)
                    return false;
            } else if (position != u"." && position[0] != c) {
                return false;
            }
        }
        return true;
    }

    // Relies on appliesTo having held, so the strip text is at that end: "cry" becomes "cr" +
    // "ied" = "cried".
    QString apply(const QString &word) const
    {
        if (prefix)
            return add + word.mid(strip.size());
        return word.chopped(strip.size()) + add;
    }
};

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(1006, QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

SpellingDictionary::SpellingDictionary(const QString &dicPath, const QString &affPath)
    : SpellingDictionary(fromText(readText(dicPath), readText(affPath)))
{
}

struct SpellingDictionary::Suffixes
{
    // Several flags may add the same text, so each key holds a list.
    QHash<QString, std::vector<std::pair<QString, AffixRule>>> byAddition; // the added text → flag and rule
    // The distinct key lengths, so that explain looks up only endings some rule can add.
    QList<qsizetype> additionLengths;
    // Lower-cased stem → its flags as the .dic writes them ("0,2,3,9"), read
    // only for the few stems a word is tried against.
    QHash<QString, QString> stemFlags;

    // Compares whole comma-separated flags, so "10,12" does not carry "1".
    static bool carries(QStringView flags, QStringView flag)
    {
        for (const QStringView carried : flags.split(u','))
            if (carried == flag)
                return true;
        return false;
    }

    // "hastalığa": a stem the list carries with a flag whose suffix the word ends with.
    bool explain(const QString &lower) const
    {
        for (qsizetype length : additionLengths) {
            // Skips endings as long as the word, so at least one letter of the stem remains before
            // the strip text is put back.
            if (length >= lower.size())
                continue;
            const auto rules = byAddition.constFind(lower.right(length));
            if (rules == byAddition.cend())
                continue;
            for (const auto &[flag, rule] : *rules) {
                // Undoes the suffix: with strip "y" and addition "ied", "cried" gives back "cry",
                // which must be listed with that flag and also meet the rule's condition.
                const QString stem = lower.chopped(length) + rule.strip;
                const auto flags = stemFlags.constFind(stem);
                if (flags != stemFlags.cend() && carries(*flags, flag) && rule.appliesTo(stem))
                    return true;
            }
        }
        return false;
    }
};

SpellingDictionary SpellingDictionary::fromText(const QString &dic, const QString &aff)
{
    SpellingDictionary dictionary;
    QHash<QString, std::vector<AffixRule>> rules;
    bool numericFlags = false;
    // The .aff is read to its end before any word is lower-cased, because LANG decides how
    // lowerCase folds the byAddition keys and the stems.
    for (const QString &line : aff.split(u'\n')) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() >= 2 && fields[0] == u"FLAG")
            numericFlags = fields[1] == u"num";
        if (fields.size() >= 2 && fields[0] == u"LANG")
            dictionary.m_turkish = fields[1].startsWith(u"tr");
        // A rule, not its header "SFX D Y 4", which has four fields.
        if (fields.size() >= 5 && (fields[0] == u"SFX" || fields[0] == u"PFX")) {
            // Hunspell writes "0" for empty text; a "/" and what follows it in a field is dropped.
            const auto zero = [](const QString &field) { return field == u"0" ? QString() : field.section(u'/', 0, 0); };
            rules[fields[1]].emplace_back(fields[0] == u"PFX", zero(fields[2]), zero(fields[3]), fields[4]);
        }
    }
    auto suffixes = std::make_shared<Suffixes>();
    // Only suffixes that add text are indexed; prefix rules play no part when the flags are
    // numeric.
    if (numericFlags) {
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            for (const AffixRule &rule : it.value())
                if (!rule.prefix && !rule.add.isEmpty())
                    suffixes->byAddition[dictionary.lowerCase(rule.add)].emplace_back(it.key(), rule);
        // The set removes duplicate lengths; their order does not matter, because explain returns
        // at the first match of any length.
        QSet<qsizetype> lengths;
        for (auto it = suffixes->byAddition.cbegin(); it != suffixes->byAddition.cend(); ++it)
            lengths.insert(it.key().size());
        suffixes->additionLengths = QList<qsizetype>(lengths.begin(), lengths.end());
    }
    const QStringList lines = dic.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) { // the first line is the word count
        const QString line = lines[i].section(u'\t', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString word = line.section(u'/', 0, 0);
        dictionary.addWord(word);
        // Everything after the first "/", or empty when the line has none.
        const QString flags = line.section(u'/', 1);
        if (numericFlags) {
            if (!flags.isEmpty()) {
                QString &carried = suffixes->stemFlags[dictionary.lowerCase(word)];
                // A stem listed more than once keeps all of its flag lists, comma-joined.
                carried += carried.isEmpty() ? flags : u',' + flags;
            }
            continue;
        }
        // Each character is one flag, and each rule is applied to the listed word only, so an
        // affixed form is not affixed again.
        for (QChar flag : flags) {
            const auto found = rules.constFind(QString(flag));
            if (found == rules.cend())
                continue;
            for (const AffixRule &rule : *found)
                if (rule.appliesTo(word))
                    dictionary.addWord(rule.apply(word));
        }
    }
    // Left null when no suffix was indexed, which is always so with single-letter flags; spells
    // then checks only the listed forms.
    if (!suffixes->byAddition.isEmpty())
        dictionary.m_suffixes = std::move(suffixes);
    return dictionary;
}

bool SpellingDictionary::beginsWithOneOf(const QSet<QString> &words, const QString &word) const
{
    constexpr qsizetype longestEnding = 3;
    constexpr qsizetype shortestStem = 3;
    const QString lower = lowerCase(word);
    // Drops one to three letters but keeps at least three: "gecesi" tries "gec", "gece" and
    // "geces"; a word of three letters or fewer tries nothing.
    for (qsizetype length = std::max(shortestStem, lower.size() - longestEnding); length < lower.size(); ++length)
        if (words.contains(lower.left(length)))
            return true;
    return false;
}

QString SpellingDictionary::lowerCase(const QString &word) const
{
    if (!m_turkish)
        return word.toLower();
    // Turkish differs from the default folding only in its two i's.
    QString lower = word;
    lower.replace(u'I', u'ı').replace(u'İ', u'i');
    return lower.toLower();
}

// Every form is known by its lower-cased spelling. One already in lower case marks it as a common
// word, and one that starts with a capital records its first capitalised spelling for
// nameSpelling.
void SpellingDictionary::addWord(const QString &word)
{
    const QString lower = lowerCase(word);
    m_lowerCase.insert(lower);
    if (lower == word)
        m_lowerCaseOnly.insert(lower);
    else if (!word.isEmpty() && word[0].isUpper() && !m_names.contains(lower))
        m_names.insert(lower, word);
}

bool SpellingDictionary::contains(const QString &word) const
{
    return m_lowerCase.contains(lowerCase(word));
}

bool SpellingDictionary::spells(const QString &word) const
{
    const QString lower = lowerCase(word);
    // contains never tries suffixes; only spells does.
    return m_lowerCase.contains(lower) || (m_suffixes && m_suffixes->explain(lower));
}

bool SpellingDictionary::isName(const QString &word) const
{
    const QString lower = lowerCase(word);
    // A word seen even once in lower case is no name: a list holding both "Bill" and "bill" makes
    // isName false for both.
    return m_names.contains(lower) && !m_lowerCaseOnly.contains(lower);
}

QString SpellingDictionary::nameSpelling(const QString &word) const
{
    return isName(word) ? m_names.value(lowerCase(word)) : word;
}
