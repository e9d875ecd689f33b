/*
 * Collects, from WordNet's data files, every lemma in lower case and an index from a compound's
 * letters alone to the ways WordNet writes it apart. `read` or `add` must fill both before `apart`
 * can find anything. `apart` looks a glued headword up in that index. `idiomsApart` runs `apart`
 * on the words that open a sentence of a sense.
 */
#include "WordNetSpellings.h"

#include "MappedFile.h"
#include "WordNetLine.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace {

QString lettersOnly(const QString &word)
{
    QString letters;
    for (const QChar c : word)
        if (c.isLetterOrNumber())
            letters += c;
    return letters;
}

} // namespace

// A synset's line: offset, file number, part of speech, the number of its
// words (hexadecimal), then each word with a number. A word's own letter
// case is kept, lower case where synsets differ ("mae west" the life jacket
// beside "Mae West" the actress). An abbreviation's stops ("Mrs.") are no
// letters the source lost.
void WordNetSpellings::add(QByteArrayView data)
{
    // A trailing "(a)", "(p)" or "(ip)" after an adjective lemma is dropped, so the lemma is
    // stored as the bare word.
    static const QRegularExpression placeMarker(QStringLiteral("\\((?:a|p|ip)\\)$"));
    WordNetLine::eachIn(data, [this](WordNetLine line) {
        // Skips the offset, the file number and the part of speech.
        line.skip(3);
        // The word count is hexadecimal, and the loop also stops at the line's end if it holds
        // fewer words.
        for (int words = line.nextNumber(16); words > 0 && !line.atEnd(); --words) {
            const QString lemma = QString::fromUtf8(line.next()).replace(u'_', u' ').remove(placeMarker);
            // Skips the word's lexicographer id.
            line.skip(1);
            const QString lower = lemma.toLower();
            m_lemmas.insert(lower);
            const QString letters = lettersOnly(lower);
            // Only lemmas with blanks, hyphens or apostrophes are indexed: "ab_initio" becomes "ab
            // initio", which is filed under "abinitio", while "amplifier" is filed nowhere.
            if (letters == lower || lemma.contains(u'.'))
                continue;
            QStringList &spellings = m_writtenApart[letters];
            const auto same = std::find_if(spellings.begin(), spellings.end(),
                                           [&lower](const QString &spelling) { return spelling.toLower() == lower; });
            // Spellings that differ only in case count once, and the lower-case one wins: "Mae
            // West" and "mae west" leave "mae west".
            if (same == spellings.end())
                spellings.append(lemma);
            else if (lemma == lower)
                *same = lemma;
        }
    });
}

WordNetSpellings WordNetSpellings::read(const QString &folder)
{
    const QDir files(folder);
    WordNetSpellings spellings;
    for (const char *partOfSpeech : {"noun", "verb", "adj", "adv"})
        spellings.add(MappedFile(files.filePath(QStringLiteral("data.") + QLatin1String(partOfSpeech))).bytes());
    return spellings;
}

QString WordNetSpellings::apart(const QString &headword, const SpellingDictionary &english) const
{
    const QString lower = headword.toLower();
    // A headword with non-letters, one the spelling reference knows, or one that is itself a
    // WordNet lemma is kept as given.
    if (lettersOnly(lower) != lower || english.contains(headword) || m_lemmas.contains(lower))
        return headword;
    const auto found = m_writtenApart.constFind(lower);
    // Two spellings with the same letters are ambiguous, so the headword stays.
    if (found == m_writtenApart.cend() || found->size() != 1)
        return headword;
    QString spelled = found->front();
    // "Abinitio" gives "Ab initio".
    if (headword.front().isUpper())
        spelled[0] = spelled[0].toUpper();
    return spelled;
}

QString WordNetSpellings::idiomsApart(const QString &sense, const QString &headword, const SpellingDictionary &english) const
{
    // Matches a lower-case word of at least two letters at the text's start or after ". ", with a
    // blank after it.
    static const QRegularExpression sentenceWord(QStringLiteral("(?:^|(?<=\\. ))(\\p{Ll}[\\p{Ll}']+)(?= )"));
    if (!sense.contains(headword, Qt::CaseInsensitive))
        return sense;
    QString out = sense;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = sentenceWord.match(out, from);
        if (!match.hasMatch())
            return out;
        const QString word = match.captured(1);
        from = match.capturedEnd();
        // The word must be longer than the headword and start with it, so the headword alone is
        // never rewritten.
        if (word.size() <= headword.size() || !word.startsWith(headword, Qt::CaseInsensitive))
            continue;
        const QString written = apart(word, english);
        out.replace(match.capturedStart(1), word.size(), written);
        // The replacement changed the text's length, so the search position moves with it:
        // "corrugatediron" (14) becoming "corrugated iron" (15) moves it by 1.
        from += written.size() - word.size();
    }
}
