#include "RunOnLayout.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

// A run-on word derived from the headword begins as the headword does.
constexpr qsizetype stemLength = 4;
// An English word of an idiom is no shorter: "le" is a Turkish ending cut off
// by a blank, "bu" the Turkish "this".
constexpr qsizetype shortestWord = 3;

// Where a run-on entry stands in a sense: the text before it ends at
// `start`, its own senses begin at `senseStart`.
struct RunOn
{
    qsizetype start = -1;
    qsizetype senseStart = 0;
    QString headword;
    bool afterStop = false; // the full stop at `start` ends the text before
    QString listedBefore;   // a word listed before the headword, with the same senses
};

const QRegularExpression &stressMark()
{
    // Not a contraction's: "I'll", "you're", "we've".
    static const QRegularExpression mark(QStringLiteral("(?<=\\p{L})'(?=\\p{Ll}{2})(?!(?:ll|re|ve)\\b)"));
    return mark;
}

// "permanence, -cy  süreklilik": a run-on word given with its other ending,
// which takes the place of as many letters ("permanency", "conjurer") or
// follows the word ("arsenical"), whichever spelling the English reference
// knows; empty when it knows neither.
QString withOtherEnding(const QString &word, const QString &ending, const SpellingDictionary &english)
{
    for (const QString &spelling : {word.chopped(std::min(ending.size(), word.size())) + ending, word + ending})
        if (english.contains(spelling))
            return spelling;
    return QString();
}

// After a full stop any words; after a blank only a word that begins as the
// headword does ("karşılama equivalently  eşdeğer olarak"), with two blanks
// before its senses. One expression serves every entry, the headword checked
// on each match: an expression made for each of 37,000 headwords cost a
// second.
RunOn nextDerivedWord(const QString &sense, qsizetype from, const QString &headword, const SpellingDictionary &english)
{
    static const QRegularExpression runOn(
        QStringLiteral("(?:\\.\\s+|\\s)([\\p{L}'’][\\p{L}'’ -]{0,40}?)(?:, -(\\p{L}{1,4}))?  +(?=\\S)"));
    const QStringView stem = QStringView(headword).left(stemLength);
    for (;;) {
        const QRegularExpressionMatch match = runOn.match(sense, from);
        if (!match.hasMatch())
            return {};
        const bool afterStop = sense[match.capturedStart()] == u'.';
        const QString word = match.captured(1).remove(stressMark()); // "hab'itableness"
        // A word with another ending is one word: "bozulmayan. ondüle permanence, -cy".
        const bool otherEnding = match.hasCaptured(2);
        const bool oneWord = !word.contains(u' ');
        if ((afterStop && !otherEnding) || (word.startsWith(stem, Qt::CaseInsensitive) && (oneWord || !otherEnding))) {
            RunOn found{match.capturedStart(), match.capturedEnd(), word, afterStop, QString()};
            if (const QString other = otherEnding ? withOtherEnding(word, match.captured(2), english) : QString();
                !other.isEmpty()) {
                found.listedBefore = word;
                found.headword = other;
            }
            return found;
        }
        from = match.capturedStart() + 1;
    }
}

// An idiom's first word without its stress mark; a later word keeps its
// apostrophe ("o'er").
QString withoutFirstStressMark(QString idiom)
{
    const qsizetype blank = idiom.indexOf(u' ');
    const QString first = idiom.left(blank < 0 ? idiom.size() : blank);
    return idiom.replace(0, first.size(), QString(first).remove(stressMark()));
}

// "arid. arid'ity, aridness  kuraklık", "arc lamp, arc light  ark lambası":
// two run-on words or phrases share their senses, the first followed by a
// comma. `word` found the second; the first, of up to three words, is taken
// along when it begins as the headword does and each of its words
// `isEnglish` or carries a stress mark.
RunOn withWordListedBefore(const QString &sense, qsizetype from, RunOn word, const QString &headword,
                           const std::function<bool(const QString &)> &isEnglish)
{
    constexpr qsizetype longestListed = 3; // words
    static const QRegularExpression listed(QStringLiteral("(?:^|(?<=\\s))([\\p{L}'’-]+(?: [\\p{L}'’-]+){0,%1}),$")
                                               .arg(longestListed - 1));
    if (word.afterStop || !word.listedBefore.isEmpty())
        return word;
    const QStringView before = QStringView(sense).left(word.start);
    const QRegularExpressionMatch match = listed.match(before);
    if (!match.hasMatch())
        return word;
    // The longest run of words that fits, from the comma back.
    const QStringList words = match.captured(1).split(u' ');
    QString found;
    qsizetype foundStart = -1;
    for (qsizetype count = 1; count <= words.size(); ++count) {
        const QStringList tail = words.mid(words.size() - count);
        const QString written = tail.join(u' ');
        const QString phrase = QString(written).remove(stressMark());
        // Only the source's English headwords carry its stress marks: "excre'tive".
        const bool english = std::all_of(tail.begin(), tail.end(), [&](const QString &part) {
            return part.contains(stressMark()) || isEnglish(part);
        });
        // A phrase does not take the whole text before: "coma comatose,
        // comatous  komada" is the sense "coma", then two derived words.
        const qsizetype start = before.size() - 1 - written.size();
        if (english && phrase.startsWith(QStringView(headword).left(stemLength), Qt::CaseInsensitive) && start >= from
            && (count == 1 || !QStringView(sense).mid(from, start - from).trimmed().isEmpty())) {
            found = phrase;
            foundStart = start;
        }
    }
    if (found.isEmpty())
        return word;
    // Back to the blank before it, or the stop that ends the text before.
    qsizetype start = foundStart;
    while (start > 0 && sense[start - 1].isSpace())
        --start;
    word.afterStop = start > 0 && sense[start - 1] == u'.';
    word.start = word.afterStop ? start - 1 : start;
    // "Negress, negress": the word with and without its capital is one.
    if (found.compare(word.headword, Qt::CaseInsensitive) != 0)
        word.listedBefore = found;
    return word;
}

QSet<QString> wordSet(QStringView blankSeparated)
{
    QSet<QString> words;
    for (const QStringView word : blankSeparated.split(u' '))
        words.insert(word.toString());
    return words;
}

// The words an idiom is made of: English ones, and the particles and
// pronouns Turkish spells alike or knows as words of its own ("on" is ten,
// "a" a call). "her" is left out: in these senses it is the Turkish "every".
class IdiomWords
{
public:
    IdiomWords(const SpellingDictionary &english, const SpellingDictionary &turkish, const QSet<QString> &phrases,
               const EntryRenderings &renderings)
        : m_english(english), m_turkish(turkish), m_phrases(phrases), m_renderings(renderings)
    {
    }

    bool contains(const QString &word) const
    {
        return particleOrPronoun(word)
               || (word.size() >= shortestWord && m_english.contains(word) && !m_turkish.contains(word));
    }

    static bool particleOrPronoun(const QString &word)
    {
        static const QSet<QString> particles = wordSet(
            u"a an the on in up off out at for to by with of over down away back about into upon through along around "
            "it me him us them you one one's oneself someone someone's something");
        return particles.contains(word.toLower());
    }

    // "wait on hizmet etmek", "clean up tam temizlemek", "gain ground mesafe
    // katetmek": up to five idiom words, the headword among them, then a
    // blank and the senses, which begin with a word that is none or with a
    // label. At a sentence's start a word derived from the headword may take
    // its place ("begrudgingly kıskanarak", "accrued interest tahakkuk etmiş
    // faiz"). An idiom does not end in an article or a possessive. Returns
    // where the idiom ends, or -1.
    qsizetype idiomEnd(const QString &sense, qsizetype at, const QString &headword, bool headwordFirst) const
    {
        constexpr qsizetype longestIdiom = 6; // words
        static const QStringList unfinished = QStringLiteral("a an the one's someone's").split(u' ');
        if (headwordFirst && !QStringView(sense).mid(at).startsWith(headword, Qt::CaseInsensitive))
            return -1;
        QStringList words;
        qsizetype end = at;
        bool headwordMet = false;
        bool derivedMet = false; // after the first word, one derived from the headword: "relative humidity"
        bool takenByTranslation = false;
        while (words.size() <= longestIdiom) {
            qsizetype wordEnd = end;
            while (wordEnd < sense.size() && (sense[wordEnd].isLetter() || sense[wordEnd] == u'\'' || sense[wordEnd] == u'’'))
                ++wordEnd;
            // The first word may be a derived one with its stress mark: "temporar'iness geçicilik".
            const QString word = words.isEmpty() ? sense.mid(end, wordEnd - end).remove(stressMark())
                                                 : sense.mid(end, wordEnd - end);
            const bool headwordForm = isFormOf(word, headword);
            // A pronoun or an auxiliary with a capital begins an example
            // sentence ("When did you see him last", "This is good enough for
            // me"); a name may begin an idiom ("Holy See", "Bactrian camel").
            if (words.isEmpty() && !word.isEmpty() && word.front().isUpper() && beginsSentence(word))
                return -1;
            // At a sentence's start, an English word Turkish spells alike may
            // lead up to the headword ("run into debt", "transfer a debt");
            // after it, such a word is the senses' ("clean up tam temizlemek").
            // A capital begins an example sentence ("He had better go. Gitse
            // iyi olur"), not an idiom.
            // After a derived word, a short one is the Turkish senses' ("demographics bu bilgiye ait").
            const bool leadsUp = !headwordFirst && !headwordMet && !word.isEmpty() && word.front().isLower()
                                 && m_english.contains(word)
                                 && (word.size() >= shortestWord || !beginsWithDerivedWord(words, headword));
            // After it, such a word is the idiom's when the senses translate
            // it: "tensile test germe deneyi", "bill of fare yemek listesi".
            const bool translatedAfter = headwordMet && !contains(word) && word.size() >= shortestWord
                                         && word.front().isLower() && m_english.contains(word)
                                         && m_renderings.rendersIn(word, sentenceFrom(sense, wordEnd));
            // No idiom ends in a conjunction: the English word after it is
            // the idiom's, short or spelt by Turkish too ("touch and go",
            // "lath and plaster", "with might and main").
            const bool joined = !words.isEmpty() && isConjunction(words.last()) && !word.isEmpty()
                                && (m_english.contains(word) || word.front().isUpper());
            if (word.isEmpty() || !(headwordForm || contains(word) || leadsUp || translatedAfter || joined)
                || (word == u"on" && beginsTurkishNumber(QStringView(sense).mid(wordEnd + 1)))
                || beginsSensesAgain(words, word))
                break;
            headwordMet |= headwordForm;
            derivedMet |= !words.isEmpty() && isDerivedFrom(word, headword);
            takenByTranslation |= translatedAfter;
            words.append(word.toLower());
            end = wordEnd;
            if (end + 1 >= sense.size() || sense[end] != u' ')
                break;
            ++end;
        }
        if (!words.isEmpty() && end > at && sense[end - 1] == u' ')
            --end; // back to the blank after the last word
        const QString idiom = u' ' + words.join(u' ') + u' ';
        const bool sensesFollow = end + 1 < sense.size() && sense[end] == u' ' && sense[end + 1] != u' ';
        const QString spaced = u' ' + headword.toLower() + u' ';
        const bool holdsHeadword = words.size() >= 2 && (headwordFirst ? idiom.startsWith(spaced) : headwordMet || derivedMet);
        if (!(holdsHeadword || (!headwordFirst && beginsWithDerivedWord(words, headword))) || words.size() > longestIdiom
            || !sensesFollow || unfinished.contains(words.last()))
            return phraseEnd(sense, at, headword);
        if (anotherIdiomFollows(sense, at, end, headword))
            return -1;
        // A translated word may be one of a longer phrase's: "last but not least son fakat".
        if (takenByTranslation)
            return std::max(end, longestPhraseEnd(sense, at, headword));
        return end;
    }

    // "piston ring piston yayı", "maiden name evli kadının soyadı", "comic
    // opera operakomik": Turkish spells "ring", "name" and "opera" too, so
    // only a phrase WordNet knows, begun as the headword is, tells where the
    // idiom ends. The longest such phrase of up to four words with senses
    // after it, or -1; -1 too when another such phrase follows, as in a list
    // of idioms that share their senses ("brush aside brush away bir kenara
    // itmek").
    qsizetype phraseEnd(const QString &sense, qsizetype at, const QString &headword) const
    {
        const qsizetype end = longestPhraseEnd(sense, at, headword);
        return end >= 0 && !anotherIdiomFollows(sense, at, end, headword) ? end : -1;
    }

    // Another idiom right after the one from `at` to `end` makes a list of
    // idioms that share their senses ("brush aside brush away bir kenara
    // itmek"); the same one again begins the senses ("Gulf Stream Gulf
    // Stream akıntısı").
    bool anotherIdiomFollows(const QString &sense, qsizetype at, qsizetype end, const QString &headword) const
    {
        const qsizetype next = idiomEnd(sense, end + 1, headword, true);
        return next >= 0
               && QStringView(sense).mid(end + 1, next - end - 1).compare(QStringView(sense).mid(at, end - at), Qt::CaseInsensitive) != 0;
    }

    qsizetype longestPhraseEnd(const QString &sense, qsizetype at, const QString &headword) const
    {
        constexpr qsizetype longestPhrase = 4; // words
        QStringList words;
        std::vector<qsizetype> ends;
        for (qsizetype start = at; words.size() < longestPhrase;) {
            qsizetype end = start;
            while (end < sense.size() && (sense[end].isLetter() || sense[end] == u'\'' || sense[end] == u'-'))
                ++end;
            if (end == start)
                break;
            words.append(sense.mid(start, end - start).toLower());
            ends.push_back(end);
            if (end + 1 >= sense.size() || sense[end] != u' ')
                break;
            start = end + 1;
        }
        if (words.isEmpty() || !words.front().startsWith(headword.left(stemLength).toLower()))
            return -1;
        for (qsizetype count = words.size(); count >= 2; --count) {
            const qsizetype end = ends[static_cast<size_t>(count - 1)];
            const bool sensesFollow = end + 1 < sense.size() && sense[end] == u' ' && sense[end + 1] != u' ';
            if (sensesFollow && m_phrases.contains(words.first(count).join(u' ')))
                return end;
        }
        return -1;
    }

    // The first idiom from `from` on: at a sentence's start, or after a
    // blank when it begins with the headword ("kazanmak (ödül) carry on devam
    // etmek") and no idiom word stands before it ("with the exception of" is
    // no idiom "exception of"); at the sense's own start too when `atStart`,
    // since the converter cut an idiom's senses apart at their numbers.
    RunOn nextIdiom(const QString &sense, qsizetype from, const QString &headword, bool atStart) const
    {
        if (from == 0 && atStart) {
            if (const qsizetype end = idiomEnd(sense, 0, headword, false); end >= 0)
                return {0, end + 1, withoutFirstStressMark(sense.left(end)), false, QString()};
        }
        for (qsizetype at = sense.indexOf(u' ', from); at >= 0; at = sense.indexOf(u' ', at + 1)) {
            const bool afterStop = at > 0 && sense[at - 1] == u'.';
            qsizetype begin = at + 1;
            while (begin < sense.size() && sense[begin] == u' ')
                ++begin;
            const bool headwordAfter = QStringView(sense).mid(begin).startsWith(headword, Qt::CaseInsensitive);
            if (!afterStop && headwordAfter) {
                if (const RunOn listed = withIdiomListedBefore(sense, from, at, begin, headword); listed.start >= 0)
                    return listed;
            }
            if (!afterStop && headwordAfter && contains(wordBefore(sense, at))) {
                if (const RunOn led = ledUpTo(sense, from, at, headword); led.start >= 0)
                    return led;
                continue;
            }
            if (!afterStop && !headwordAfter)
                continue;
            if (const qsizetype end = idiomEnd(sense, begin, headword, !afterStop); end >= 0)
                return {afterStop ? at - 1 : at, end + 1, withoutFirstStressMark(sense.mid(begin, end - begin)), afterStop,
                        QString()};
        }
        return {};
    }

    // "şeker pancarı wild beet yaban pancarı", "kapı komşu, yakın out of
    // doors dışarıda": the source lost the stop before an idiom whose
    // English words lead up to the headword at the blank `blank`. The idiom
    // begins after the last word before them that is none, Turkish or a
    // sign; a sentence's start is nextIdiom's own.
    RunOn ledUpTo(const QString &sense, qsizetype from, qsizetype blank, const QString &headword) const
    {
        // The headword, or a word derived from a headword long enough to
        // tell ("in all fairness" under "fair"): "a" also begins "about",
        // which would make every sense's English words worth a look.
        qsizetype begin = blank + 1;
        while (begin < sense.size() && sense[begin] == u' ')
            ++begin;
        qsizetype wordEnd = begin;
        while (wordEnd < sense.size() && sense[wordEnd].isLetter())
            ++wordEnd;
        const QString word = sense.mid(begin, wordEnd - begin);
        if (!isFormOf(word, headword) && !(headword.size() >= stemLength && isDerivedFrom(word, headword)))
            return {};
        qsizetype start = blank; // the blank before the idiom's first word
        for (;;) {
            qsizetype wordStart = start;
            while (wordStart > from && (sense[wordStart - 1].isLetter() || sense[wordStart - 1] == u'\''))
                --wordStart;
            if (wordStart == start || !contains(sense.mid(wordStart, start - wordStart)))
                break;
            if (wordStart == from || sense[wordStart - 1] != u' ')
                return {};
            start = wordStart - 1;
            if (start > from && sense[start - 1] == u' ')
                break;
        }
        // The text before ends in a word or a label, maybe with the two
        // blanks the source set between senses ("etrafına bakınmak  order
        // one about iş yüklemek", "(öğrenciler) pour out boşaltmak").
        qsizetype textEnd = start;
        while (textEnd > from && sense[textEnd - 1] == u' ')
            --textEnd;
        if (start == blank || textEnd == from)
            return {};
        const bool afterLabel = sense[textEnd - 1] == u')';
        if (afterLabel && QStringView(sense).left(textEnd).endsWith(u"(bak.)")) {
            // The word a reference names comes first: "lame duck (bak.) duck
            // lame excuse", "ground pine (bak.) ground Scotch pine".
            start = sense.indexOf(u' ', start + 1);
        } else {
            // After another label, a capital begins a species' Latin name:
            // "(zool.) Columba livia". After a word English spells too the
            // words go on an example sentence: "He knows it like a book",
            // "He doesn't let any grass grow". After "veya" they end an
            // idiom's other spelling ("lend veya give a hand"), which is no
            // idiom of its own.
            const QString before = wordBefore(sense, textEnd);
            if (!(sense[textEnd - 1].isLetter() || afterLabel) || (afterLabel && sense[start + 1].isUpper())
                || m_english.contains(before) || before == u"veya")
                return {};
        }
        const qsizetype end = idiomEnd(sense, start + 1, headword, false);
        if (end <= blank)
            return {};
        return {start, end + 1, withoutFirstStressMark(sense.mid(start + 1, end - start - 1)), false, QString()};
    }

    // "dam in, dam up kapatmak", "close contest, close game beraberliğe
    // yakın oyun", "brush aside brush away bir kenara itmek": two idioms
    // listed at a sentence's start, with a comma or without, share the senses
    // after the second, which begins at `begin`, after the blank at `blank`.
    // The first is an idiom where the senses would follow it.
    RunOn withIdiomListedBefore(const QString &sense, qsizetype from, qsizetype blank, qsizetype begin,
                                const QString &headword) const
    {
        const qsizetype secondEnd = idiomEnd(sense, begin, headword, true);
        const qsizetype stop = sense.lastIndexOf(u". ", blank);
        if (secondEnd < 0 || stop < from)
            return {};
        const qsizetype firstEnd = sense[blank - 1] == u',' ? blank - 1 : blank;
        const QString first = sense.mid(stop + 2, firstEnd - (stop + 2));
        const QString probe = first + u' ' + sense.mid(secondEnd + 1);
        if (first.isEmpty() || idiomEnd(probe, 0, headword, false) != first.size())
            return {};
        return {stop, secondEnd + 1, withoutFirstStressMark(sense.mid(begin, secondEnd - begin)), true,
                withoutFirstStressMark(first)};
    }

    // The source set two blanks, which end a run-on word, inside an idiom
    // too: "tazminat. make  amends for özür dilemek" is the idiom "make
    // amends for", not a word "make" with the senses "amends for özür
    // dilemek". Two blanks after a sentence's English words that do not
    // begin as the headword, and before the headword as a word of its own,
    // are closed to one.
    QString withIdiomBlanksClosed(const QString &sense, const QString &headword) const
    {
        QString out = sense;
        for (qsizetype blanks = out.indexOf(u"  "); blanks > 0; blanks = out.indexOf(u"  ", blanks + 1)) {
            qsizetype after = blanks;
            while (after < out.size() && out[after] == u' ')
                ++after;
            const qsizetype headwordEnd = after + headword.size();
            if (!QStringView(out).mid(after).startsWith(headword, Qt::CaseInsensitive)
                || (headwordEnd < out.size() && out[headwordEnd] != u' '))
                continue;
            const qsizetype sentence = out.lastIndexOf(u". ", blanks);
            if (sentence < 0)
                continue;
            const QStringList words = out.mid(sentence + 2, blanks - sentence - 2).split(u' ', Qt::SkipEmptyParts);
            const QStringView stem = QStringView(headword).left(stemLength);
            if (words.isEmpty() || std::any_of(words.begin(), words.end(), [&](const QString &word) {
                    return word.startsWith(stem, Qt::CaseInsensitive) || !(particleOrPronoun(word) || m_english.contains(word))
                           || m_turkish.contains(word);
                }))
                continue;
            out.remove(blanks, after - blanks - 1);
        }
        return out;
    }

private:
    // The senses often begin with the idiom's first word, which Turkish
    // spells alike: "normal distribution normal eğriyle gösterilen frekans
    // dağılımı", "Portland cement Portland çimentosu". An idiom that repeats
    // its first word joins the two with a particle or a conjunction: "neck
    // and neck", "word for word", "loop the loop", "as well as".
    static bool beginsSensesAgain(const QStringList &words, const QString &word)
    {
        static const QSet<QString> conjunctions = wordSet(u"and or after within as than");
        return words.size() >= 2 && word.compare(words.front(), Qt::CaseInsensitive) == 0
               && std::none_of(words.begin(), words.end(), [](const QString &w) {
                      return particleOrPronoun(w) || conjunctions.contains(w);
                  });
    }

    static bool isConjunction(const QString &word)
    {
        return word == u"and" || word == u"or";
    }

    static bool beginsSentence(const QString &word)
    {
        static const QSet<QString> starters = wordSet(
            u"i you he she it we they this that these those there here what when where who why how "
            "do does did don't is are was were can will shall let my his her our their your");
        return starters.contains(word.toLower());
    }

    // The headword, or its plural: "debts" in "consolidated debts",
    // "authorities" in "the authorities".
    static bool isFormOf(const QString &word, const QString &headword)
    {
        if (headword.endsWith(u'y') && word.compare(headword.chopped(1) + QStringLiteral("ies"), Qt::CaseInsensitive) == 0)
            return true;
        if (!word.startsWith(headword, Qt::CaseInsensitive))
            return false;
        const QStringView ending = QStringView(word).mid(headword.size());
        return ending.isEmpty() || ending == u"s" || ending == u"es";
    }

    // An English word that begins with the whole headword: "humidity" under "humid".
    bool isDerivedFrom(const QString &word, const QString &headword) const
    {
        return word.size() > headword.size() && word.startsWith(headword, Qt::CaseInsensitive) && contains(word);
    }

    // An English word that begins as the headword does and is not the
    // headword itself; the words are lower-cased.
    bool beginsWithDerivedWord(const QStringList &words, const QString &headword) const
    {
        if (words.isEmpty() || headword.size() < stemLength)
            return false;
        const QString &first = words.front();
        return first.startsWith(headword.left(stemLength).toLower()) && first != headword.toLower()
               && !particleOrPronoun(first) && contains(first);
    }

    // The rest of a sentence: an idiom's senses.
    static QStringView sentenceFrom(const QString &sense, qsizetype from)
    {
        const qsizetype stop = sense.indexOf(u". ", from);
        return QStringView(sense).mid(from, stop < 0 ? -1 : stop - from);
    }

    // "on dokuzuncu yüzyılda" is the nineteenth century, not an idiom's "on".
    static bool beginsTurkishNumber(QStringView text)
    {
        static const QStringList numbers = QStringLiteral("bir iki üç dört dördü beş altı yedi sekiz dokuz").split(u' ');
        return std::any_of(numbers.begin(), numbers.end(), [text](const QString &number) { return text.startsWith(number); });
    }

    // The word before a blank, or before the comma there: "day in, day out"
    // lists an idiom's two halves.
    static QString wordBefore(const QString &sense, qsizetype blank)
    {
        const qsizetype end = blank > 0 && sense[blank - 1] == u',' ? blank - 1 : blank;
        qsizetype start = end;
        while (start > 0 && (sense[start - 1].isLetter() || sense[start - 1] == u'\''))
            --start;
        return sense.mid(start, end - start);
    }

    const SpellingDictionary &m_english;
    const SpellingDictionary &m_turkish;
    const QSet<QString> &m_phrases;
    const EntryRenderings &m_renderings;
};

} // namespace

RunOnLayout::RunOnLayout(const SpellingDictionary &english, const SpellingDictionary &turkish, QSet<QString> phrases,
                         EntryRenderings renderings)
    : m_english(english), m_turkish(turkish), m_phrases(std::move(phrases)), m_renderings(std::move(renderings))
{
}

std::vector<FreeDictEntry> RunOnLayout::separated(const FreeDictEntry &entry) const
{
    FreeDictEntry own = entry;
    own.senses.clear();
    std::vector<FreeDictEntry> entries{std::move(own)};
    auto addSense = [&entries](const QString &text) {
        const QString sense = text.trimmed();
        if (!sense.isEmpty())
            entries.back().senses.append(sense);
    };
    const IdiomWords idioms(m_english, m_turkish, m_phrases, m_renderings);
    const auto isEnglish = [this](const QString &word) { return m_english.contains(word) && !m_turkish.contains(word); };
    std::vector<size_t> sharingSenses; // entries whose senses are those of the entry after them
    for (qsizetype index = 0; index < entry.senses.size(); ++index) {
        const QString sense = idioms.withIdiomBlanksClosed(entry.senses[index], entry.headword);
        qsizetype last = 0;
        for (qsizetype from = 0;;) {
            const RunOn word = withWordListedBefore(sense, from, nextDerivedWord(sense, from, entry.headword, m_english),
                                                    entry.headword, isEnglish);
            const RunOn idiom = idioms.nextIdiom(sense, from, entry.headword, index > 0);
            const RunOn *next = &word;
            if (idiom.start >= 0 && (word.start < 0 || idiom.start < word.start))
                next = &idiom;
            if (next->start < 0)
                break;
            addSense(sense.mid(last, next->start - last) + (next->afterStop ? QStringLiteral(".") : QString()));
            if (!next->listedBefore.isEmpty()) {
                sharingSenses.push_back(entries.size());
                entries.push_back({next->listedBefore, QString(), {}});
            }
            entries.push_back({next->headword, QString(), {}});
            from = last = next->senseStart;
        }
        addSense(sense.mid(last));
    }
    for (const size_t sharing : sharingSenses)
        entries[sharing].senses = entries[sharing + 1].senses;
    return entries;
}

QString RunOnLayout::laidOut(const std::vector<FreeDictEntry> &entries)
{
    QStringList lines{entries.front().meaning()};
    lines.removeAll(QString());
    // Run-on words that share their senses share a line: "• aridity, aridness: kuraklık".
    QStringList headwords;
    for (auto runOn = entries.begin() + 1; runOn != entries.end(); ++runOn) {
        headwords.append(runOn->headword);
        if (runOn + 1 != entries.end() && !runOn->senses.isEmpty() && (runOn + 1)->senses == runOn->senses)
            continue;
        lines.append(QStringLiteral("• %1: %2").arg(headwords.join(QStringLiteral(", ")), runOn->senses.join(QStringLiteral("; "))));
        headwords.clear();
    }
    return lines.join(u'\n');
}
