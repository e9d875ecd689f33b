#include "EntryRenderings.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A rendering is a short phrase between commas; a longer one explains.
constexpr qsizetype longestRendering = 3; // words
// A shorter word must stand alone or take a one-letter ending: "ağ", "ağı".
constexpr qsizetype shortestStem = 3;

// Turkish words alone, lower-cased; Turkish senses have few capitals, and
// none that folds apart from the English.
QStringList wordsOf(QStringView text)
{
    static const QRegularExpression letters(QStringLiteral("[\\p{L}]+"));
    QStringList words;
    for (const QRegularExpressionMatch &match : letters.globalMatch(text))
        words.append(match.captured().toLower());
    return words;
}

// The text a sense renders with: before any run-on text after a full stop,
// without notes in brackets.
QString ownText(const QString &sense)
{
    static const QRegularExpression note(QStringLiteral("\\([^)]*\\)"));
    const qsizetype stop = sense.indexOf(u". ");
    return QString(stop < 0 ? sense : sense.left(stop)).replace(note, QStringLiteral(" "));
}

// A stem as Turkish writes it before a vowel ending: "çubuk" → "çubuğ".
QString softened(const QString &word)
{
    static const QHash<QChar, QChar> soft{{u'k', u'ğ'}, {u'p', u'b'}, {u't', u'd'}, {u'ç', u'c'}};
    if (word.size() < shortestStem || !soft.contains(word.back()))
        return word;
    return word.left(word.size() - 1) + soft.value(word.back());
}

bool takesEnding(const QString &word, const QString &rendering)
{
    if (word == rendering)
        return true;
    if (rendering.size() < shortestStem)
        return word.size() == rendering.size() + 1 && word.startsWith(rendering)
               && QStringLiteral("ıiuü").contains(word.back());
    return word.startsWith(rendering) || word.startsWith(softened(rendering));
}

} // namespace

EntryRenderings::EntryRenderings(const std::vector<FreeDictEntry> &entries)
{
    // Verbs are rendered with these; they tell nothing of the word.
    static const QSet<QString> auxiliaries{QStringLiteral("etmek"), QStringLiteral("olmak"), QStringLiteral("yapmak")};
    for (const FreeDictEntry &entry : entries) {
        QSet<QString> &words = m_words[entry.headword.toLower()];
        for (const QString &sense : entry.senses) {
            for (const QString &phrase : ownText(sense).split(QRegularExpression(QStringLiteral("[,;]")))) {
                const QStringList rendering = wordsOf(phrase);
                if (rendering.size() > longestRendering)
                    continue;
                for (const QString &word : rendering)
                    if (!auxiliaries.contains(word) && (word.size() >= shortestStem || rendering.size() == 1))
                        words.insert(word);
            }
        }
    }
}

bool EntryRenderings::rendersIn(const QString &english, QStringView turkish) const
{
    const QString plural = english.toLower();
    const QSet<QString> *renderings = nullptr;
    for (const QString &word : {plural, plural.chopped(plural.endsWith(u"es") ? 2 : 0),
                                plural.chopped(plural.endsWith(u's') ? 1 : 0)}) {
        const auto found = m_words.constFind(word);
        if (found == m_words.cend() || found->isEmpty())
            continue;
        if (found->contains(word))
            return false;
        renderings = &*found;
        break;
    }
    if (!renderings)
        return false;
    const QStringList words = wordsOf(turkish);
    return std::any_of(words.begin(), words.end(), [renderings](const QString &word) {
        return std::any_of(renderings->begin(), renderings->end(),
                           [&word](const QString &rendering) { return takesEnding(word, rendering); });
    });
}
