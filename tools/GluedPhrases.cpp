/*
 * Turns an English word the source glued together back into a phrase by trying every way to cut it
 * into words the English spelling dictionary knows. A cut counts only when its phrase appears,
 * blank-bounded, in the text of all English–Turkish entries joined by the constructor. When
 * exactly one cut qualifies it wins; otherwise the word goes to WordNet's spelling, unless
 * removing or inserting one letter makes it a known word. spacedSense applies this to each
 * comma-separated item of a sense.
 */
#include "GluedPhrases.h"

#include <QStringList>

namespace {

// Lower-cased words between single blanks, and a blank at each end, so
// that a phrase is found as " lay hold of ".
QString wordsOnly(const QString &text)
{
    // Lower-casing first lets lookups built from parts of any case, as in spaced, match.
    QString words = text.toLower();
    for (QChar &c : words)
        if (!c.isLetter() && c != u'\'')
            c = u' ';
    // simplified collapses runs of blanks, so "lay,  hold" and "lay hold" give the same " lay hold
    // ".
    return u' ' + words.simplified() + u' ';
}

} // namespace

GluedPhrases::GluedPhrases(const SpellingDictionary &english, const std::vector<FreeDictEntry> &englishTurkish,
                           const WordNetSpellings &writtenApart)
    : m_english(english), m_writtenApart(writtenApart)
{
    QStringList texts;
    for (const FreeDictEntry &entry : englishTurkish)
        texts.append(entry.headword + u' ' + entry.senses.join(u' '));
    // Joining every entry into one string makes a phrase lookup a single substring search.
    m_phrases = wordsOnly(texts.join(u' '));
}

QString GluedPhrases::spaced(const QString &word) const
{
    constexpr qsizetype mostWords = 6;
    // Words under four letters, already spaced or already known stay as they are.
    if (word.size() < 4 || word.contains(u' ') || m_english.contains(word))
        return word;
    // Every way to cut the word into known words, cutting before each
    // capital that follows a small letter ("Atlantic|Ocean").
    auto mustCutAt = [&word](qsizetype at) { return word[at].isUpper() && word[at - 1].isLower(); };
    QStringList phrases;
    // Depth-first search on an explicit stack of (next cut position, parts so far).
    std::vector<std::pair<qsizetype, QStringList>> pending{{0, {}}};
    // Two finds already make the word ambiguous, so the search stops there.
    while (!pending.empty() && phrases.size() < 2) {
        auto [from, parts] = pending.back();
        pending.pop_back();
        if (from == word.size()) {
            // One part would be the word itself, so at least two are needed.
            if (parts.size() >= 2 && m_phrases.contains(u' ' + parts.join(u' ').toLower() + u' '))
                phrases.append(parts.join(u' '));
            continue;
        }
        if (parts.size() == mostWords)
            continue;
        for (qsizetype to = from + 1; to <= word.size(); ++to) {
            const QString part = word.mid(from, to - from);
            // Of one-letter parts only "a" is tried, so "beasleep" can give "be a sleep".
            if ((part.size() > 1 || part == u"a") && m_english.contains(part))
                pending.push_back({to, parts + QStringList{part}});
            // A part never runs past a small-to-capital change: "AtlanticOcean" must cut before
            // "O".
            if (to < word.size() && mustCutAt(to))
                break;
        }
    }
    if (phrases.size() == 1)
        return phrases.front();
    return isOneLetterOff(word) ? word : m_writtenApart.apart(word, m_english);
}

// "cypres" lost an s of "cypress"; it is no "cy pres".
bool GluedPhrases::isOneLetterOff(const QString &word) const
{
    // The position reaches word.size() so a letter can be added at the end; deletion needs a
    // letter there.
    for (qsizetype at = 0; at <= word.size(); ++at) {
        if (at < word.size() && m_english.contains(QString(word).remove(at, 1)))
            return true;
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            if (m_english.contains(QString(word).insert(at, QChar(letter))))
                return true;
    }
    return false;
}

QString GluedPhrases::spacedSense(const QString &sense) const
{
    QStringList words = sense.split(QStringLiteral(", "));
    for (QString &word : words)
        word = spaced(word);
    return words.join(QStringLiteral(", "));
}
