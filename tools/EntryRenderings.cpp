#include "EntryRenderings.h"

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
    QStringList words;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && text[end].isLetter())
            ++end;
        if (end > at)
            words.append(text.mid(at, end - at).toString().toLower());
        at = end + 1;
    }
    return words;
}

// The phrases a sense renders with: before any run-on text after a full
// stop, between commas and semicolons, without notes in brackets.
QStringList phrasesOf(const QString &sense)
{
    QStringList phrases{QString()};
    int brackets = 0;
    for (qsizetype at = 0; at < sense.size(); ++at) {
        const QChar c = sense[at];
        if (c == u'.' && at + 1 < sense.size() && sense[at + 1] == u' ')
            break;
        if (c == u'(')
            ++brackets;
        else if (c == u')')
            brackets = std::max(0, brackets - 1);
        else if (brackets == 0 && (c == u',' || c == u';'))
            phrases.append(QString());
        else if (brackets == 0)
            phrases.back().append(c);
    }
    return phrases;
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
            for (const QString &phrase : phrasesOf(sense)) {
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
