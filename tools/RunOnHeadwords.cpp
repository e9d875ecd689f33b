/*
 * Turns run-on words into rows of their own, each pointing back to its main headword. Every main
 * headword is gathered first, so a run-on word never displaces an entry the dictionary already
 * has.
 */
#include "RunOnHeadwords.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr qsizetype longestHeadword = 3; // words

bool isEnglish(const QString &headword, const SpellingDictionary &english)
{
    const QStringList words = headword.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > longestHeadword)
        return false;
    return std::all_of(words.begin(), words.end(), [&english](const QString &word) { return english.contains(word); });
}

// A line end split "willfully" into "will fully", two English words.
QString joinedIfSplit(const QString &headword, const SpellingDictionary &english)
{
    // Every blank is dropped: "will fully" becomes "willfully", but only if the reference knows
    // the joined word.
    const QString joined = QString(headword).remove(u' ');
    return joined != headword && english.contains(joined) ? joined : headword;
}

} // namespace

std::vector<DictionaryRow> RunOnHeadwords::rows(const std::vector<std::vector<FreeDictEntry>> &entries,
                                                const SpellingDictionary &english)
{
    // Keys are lower-cased, so spellings differing only in case count as one headword.
    QSet<QString> known;
    for (const std::vector<FreeDictEntry> &separated : entries)
        known.insert(separated.front().headword.toLower());
    std::vector<DictionaryRow> rows;
    for (const std::vector<FreeDictEntry> &separated : entries) {
        const QString &main = separated.front().headword;
        for (auto runOn = separated.begin() + 1; runOn != separated.end(); ++runOn) {
            const QString headword = joinedIfSplit(runOn->headword, english);
            const QString key = headword.toLower();
            if (runOn->senses.isEmpty() || known.contains(key) || !isEnglish(headword, english))
                continue;
            // Claiming the key here makes later groups that run on the same word skip it.
            known.insert(key);
            rows.push_back({headword, FreeDictEntry::numberedSenses(runOn->senses) + QStringLiteral("\n(bak.) ") + main});
        }
    }
    return rows;
}
