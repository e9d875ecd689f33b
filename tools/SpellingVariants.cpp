#include "SpellingVariants.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// "ing behove" is the British spelling under its label; "caviare ’" has a
// stray mark from the scan.
QString spelling(QString part)
{
    part = part.trimmed();
    if (part.startsWith(QStringLiteral("ing ")))
        part.remove(0, 4);
    while (!part.isEmpty() && !part.back().isLetter())
        part.chop(1);
    return part.trimmed();
}

// Another spelling begins as the first does: "dike, dyke", "ay, aye"; "azov,
// sea of" and "palmate, mated" name something else.
bool isAnotherSpelling(const QString &variant, const QString &main)
{
    return !variant.isEmpty() && !main.isEmpty() && variant.compare(main, Qt::CaseInsensitive) != 0
           && variant.front().toLower() == main.front().toLower();
}

bool isEnglish(const QString &text, const SpellingDictionary &english)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty()
           && std::all_of(words.begin(), words.end(), [&english](const QString &word) { return english.contains(word); });
}

} // namespace

std::vector<DictionaryRow> SpellingVariants::rows(const std::vector<DictionaryRow> &entries, const SpellingDictionary &english)
{
    QSet<QString> known;
    for (const DictionaryRow &entry : entries)
        known.insert(entry.headword.toLower());
    std::vector<DictionaryRow> rows;
    for (const DictionaryRow &entry : entries) {
        if (!entry.headword.contains(u','))
            continue;
        const QStringList parts = entry.headword.split(u',');
        const QString main = spelling(parts.front());
        for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
            const QString variant = spelling(*part);
            if (!isAnotherSpelling(variant, main) || known.contains(variant.toLower()) || !isEnglish(variant, english))
                continue;
            known.insert(variant.toLower());
            rows.push_back({variant, entry.meaning + QStringLiteral("\n(bak.) ") + main});
        }
    }
    return rows;
}
