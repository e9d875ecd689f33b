/*
 * Turns the rows of a headword search into one record per headword, and builds the text shown for
 * a headword's entries. group keeps the rows' order and starts a new record whenever the headword
 * changes. meaning reads each entry's text from the database. With more than one entry, it orders
 * them through commonFirst and heads each with a roman number.
 */
#include "HeadwordEntries.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace HeadwordEntryList {

namespace {

// "(kıs.) Canada" and "(önek) -sız" stand for another word than the one
// written; a pronunciation line may precede the first sense.
bool isAbbreviationOrAffix(const QString &meaning)
{
    // The label may follow an optional /…/ pronunciation and an optional "1.", so "/kanada/ 1.
    // (kıs.) Canada" counts as an abbreviation too.
    static const QRegularExpression label(QStringLiteral(R"(^(/[^/\n]*/\s*)?(1\.\s*)?\((kıs|önek|sonek)\.?\))"));
    return label.match(meaning).hasMatch();
}

QString romanNumber(size_t number)
{
    static const std::pair<size_t, const char *> digits[] = {
        {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString roman;
    // Greedy subtraction from the largest value: 14 takes X, then IV, giving "XIV".
    for (const auto &[value, letters] : digits)
        for (; number >= value; number -= value)
            roman += QLatin1String(letters);
    return roman;
}

} // namespace

std::vector<HeadwordEntries> group(const std::vector<HeadwordRow> &rows)
{
    std::vector<HeadwordEntries> groups;
    groups.reserve(rows.size());
    for (const HeadwordRow &row : rows) {
        // Only the last group is compared, so rows of one headword join one record only when they
        // are adjacent.
        if (groups.empty() || groups.back().headword != row.headword)
            groups.push_back({row.headword, {}});
        groups.back().numbers.push_back(row.number);
    }
    return groups;
}

std::vector<size_t> commonFirst(const std::vector<QString> &meanings)
{
    std::vector<size_t> order(meanings.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool aMinor = isAbbreviationOrAffix(meanings[a]);
        const bool bMinor = isAbbreviationOrAffix(meanings[b]);
        if (aMinor != bMinor)
            return bMinor;
        // Between entries of one kind the longer text comes first, and stable_sort keeps the
        // stored order for equal lengths.
        return meanings[a].size() > meanings[b].size();
    });
    return order;
}

QString meaning(DictionaryDatabase &database, int dictionary, const HeadwordEntries &entries)
{
    std::vector<QString> meanings;
    for (const qint32 number : entries.numbers)
        meanings.push_back(database.meaning(dictionary, number));
    // A single entry is returned as stored, neither trimmed nor numbered.
    if (meanings.size() == 1)
        return meanings.front();
    QStringList numbered;
    size_t shown = 0;
    for (const size_t index : commonFirst(meanings))
        numbered << romanNumber(++shown) + QLatin1String(". ") + meanings[index].trimmed();
    return numbered.join(u'\n');
}

} // namespace HeadwordEntryList
