/*
 * Finds the main word behind "(bak.)" cross-references so that a variant can show that word's
 * senses. The constructor takes each separated entry's own part and keeps, for each lower-cased
 * headword, the homograph with the most translating senses. Entries that are themselves references
 * are left out at that point, so a chain of references is never followed past its first step.
 * followed then reads the single word that all of an entry's senses name and returns the stored
 * main entry.
 */
#include "CrossReferences.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Senses that translate, not only label: "be" the verb has many, "Be" the
// element's abbreviation none, "armor" whose text went to a run-on none.
qsizetype translatingSenses(const FreeDictEntry &entry)
{
    // An entry whose first sense spells out an abbreviation counts zero, so it never becomes a
    // main word.
    if (!entry.senses.isEmpty() && FreeDictEntry::spellsOutAbbreviation(entry.senses.first()))
        return 0;
    // Innermost bracketed notes such as "(bak.)" or "(tıb.)" are removed first. A sense counts
    // only if a letter is left after that, so a sense made only of labels does not count.
    static const QRegularExpression notes(QStringLiteral("\\([^()]*\\)"));
    return std::count_if(entry.senses.begin(), entry.senses.end(), [](const QString &sense) {
        const QString text = QString(sense).remove(notes);
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    });
}

} // namespace

CrossReferences::CrossReferences(const std::vector<std::vector<FreeDictEntry>> &entries)
{
    QHash<QString, qsizetype> bestSenses;
    for (const std::vector<FreeDictEntry> &separated : entries) {
        const FreeDictEntry &own = separated.front();
        const qsizetype senses = translatingSenses(own);
        if (senses == 0 || !referredWord(own).isEmpty())
            continue;
        // Of homographs, the one with the most senses: "be" the verb.
        const QString key = own.headword.toLower();
        // value() gives 0 for a missing key and senses is at least 1 here, so the first homograph
        // always gets in. A later homograph replaces it only with strictly more senses.
        if (senses > bestSenses.value(key)) {
            bestSenses.insert(key, senses);
            m_words.insert(key, {own.headword, QString(), own.senses});
        }
    }
}

QString CrossReferences::referredWord(const FreeDictEntry &entry)
{
    // Example: "(bak.) armor." captures "armor". The lazy word part with the optional final "\.?"
    // keeps the closing full stop out of the capture.
    static const QRegularExpression reference(QStringLiteral("^\\(bak\\.\\)\\s*(\\p{L}[\\p{L}'’ -]*?)\\s*\\.?$"));
    QString word;
    for (const QString &sense : entry.senses) {
        const QRegularExpressionMatch match = reference.match(sense);
        // Any sense that is not a reference, or that names a different word from an earlier sense,
        // gives an empty result. An entry with no senses also gives an empty word.
        if (!match.hasMatch() || (!word.isEmpty() && match.captured(1).toLower() != word))
            return {};
        word = match.captured(1).toLower();
    }
    return word;
}

std::optional<FreeDictEntry> CrossReferences::followed(const FreeDictEntry &entry) const
{
    const QString word = referredWord(entry);
    const auto main = m_words.constFind(word);
    // A reference to the entry's own headword, such as "Armor: (bak.) armor", is not followed.
    if (word.isEmpty() || main == m_words.cend() || word == entry.headword.toLower())
        return std::nullopt;
    return *main;
}
