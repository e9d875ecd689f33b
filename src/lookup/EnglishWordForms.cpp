#include "EnglishWordForms.h"

#include <QHash>
#include <algorithm>

namespace {

// How the stem looked before the ending was added.
enum class Spelling {
    AsWritten,         // "books" → book, "opened" → open
    RestoredE,         // "configured" → configure: the silent e gave way to the ending
    UndoubledConsonant // "stopped" → stop: the consonant was doubled for the ending
};

struct Detachment
{
    const char16_t *ending;
    const char16_t *replacement;
    Spelling spelling;
};

// morphy's detachment rules for nouns and verbs, with the spelling changes
// it leaves to its exception lists. Within one ending, the form that needs
// nothing undone comes first.
constexpr Detachment nounAndVerbEndings[] = {
    {u"s", u"", Spelling::AsWritten},
    {u"ies", u"y", Spelling::AsWritten},
    {u"ses", u"s", Spelling::AsWritten},
    {u"xes", u"x", Spelling::AsWritten},
    {u"zes", u"z", Spelling::AsWritten},
    {u"ches", u"ch", Spelling::AsWritten},
    {u"shes", u"sh", Spelling::AsWritten},
    {u"oes", u"o", Spelling::AsWritten},
    {u"es", u"", Spelling::UndoubledConsonant},
    {u"men", u"man", Spelling::AsWritten},
    {u"ed", u"", Spelling::AsWritten},
    {u"ed", u"e", Spelling::RestoredE},
    {u"ied", u"y", Spelling::AsWritten},
    {u"ed", u"", Spelling::UndoubledConsonant},
    {u"ing", u"", Spelling::AsWritten},
    {u"ing", u"e", Spelling::RestoredE},
    {u"ing", u"", Spelling::UndoubledConsonant},
};

// The adjective's degrees. "-ier" and a doubled consonant before "-er" are
// left to the exception lists, which name "easier" and "bigger" themselves:
// as rules they would read the agent nouns "identifier" and "getter" as
// identify and get.
constexpr Detachment comparisonEndings[] = {
    {u"er", u"", Spelling::AsWritten},
    {u"er", u"e", Spelling::RestoredE},
    {u"est", u"", Spelling::AsWritten},
    {u"est", u"e", Spelling::RestoredE},
    {u"iest", u"y", Spelling::AsWritten},
    {u"est", u"", Spelling::UndoubledConsonant},
};

// The possessive and the short forms of running text; the first ending that
// matches is the one taken off. Whole words come before the general rule
// that would cut them wrongly ("can't" is not "ca" + n't, and the "does" of
// "doesn't" is no plural of doe).
struct ShortForm
{
    const char16_t *ending;
    const char16_t *replacement;
    bool possessive; // "parser's" is a noun, not a comparison
};

constexpr ShortForm shortForms[] = {
    {u"can't", u"can", false}, {u"won't", u"will", false}, {u"shan't", u"shall", false},
    {u"doesn't", u"do", false}, {u"'s", u"", true},         {u"s'", u"s", true},
    {u"n't", u"", false},       {u"'re", u"", false},       {u"'ve", u"", false},
    {u"'ll", u"", false},       {u"'d", u"", false},        {u"'m", u"", false},
};

bool isVowel(QChar letter)
{
    return QStringView(u"aeiou").contains(letter);
}

bool isPlainWord(const QString &word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

// A lemma has a vowel and more than one letter: "bring" is not br + ing.
bool isPlausibleStem(const QString &stem)
{
    return stem.size() >= 2 && std::any_of(stem.begin(), stem.end(), [](QChar c) { return isVowel(c) || c == u'y'; });
}

int syllables(const QString &word)
{
    int count = 0;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (isVowel(word[i]) && (i == 0 || !isVowel(word[i - 1])))
            ++count;
    return count;
}

// English compares with -er and -est only short adjectives ("large",
// "simple"), while its agent nouns in -er come from verbs of any length:
// "unpacker" and "scheduler" are no comparisons.
bool isComparable(const QString &lemma)
{
    return lemma.size() >= 3 && isPlausibleStem(lemma) && syllables(lemma.endsWith(u'e') ? lemma.chopped(1) : lemma) == 1;
}

// Ends in one vowel and one consonant that an ending doubles: "stop",
// "travel", "quiz" (the u of qu is no vowel of its own).
bool endsInShortVowelConsonant(const QString &stem)
{
    const qsizetype n = stem.size();
    if (n < 2 || isVowel(stem[n - 1]) || QStringView(u"wxy").contains(stem[n - 1]) || !isVowel(stem[n - 2]))
        return false;
    return n == 2 || !isVowel(stem[n - 3]) || QStringView(stem).sliced(0, n - 2).endsWith(u"qu");
}

// A one-syllable stem like "hop" or "us" doubles its consonant before an
// ending that begins with a vowel, so "hoped" and "used" cannot be hop + ed
// or us + ed.
bool wouldHaveDoubled(const QString &stem, QStringView ending)
{
    return isVowel(ending.front()) && syllables(stem) == 1 && endsInShortVowelConsonant(stem);
}

// -ing keeps the e of "see", "hoe" and "dye": only a consonant (or the u of
// "argue") let it drop, so "doing" is not "doe".
bool couldHaveDroppedE(const QString &stem, QStringView ending)
{
    return ending != u"ing" || !isVowel(stem.back()) || stem.back() == u'u';
}

// An i before an ending in e stands for the ie or y of the stem: "tied" is
// not ti + ed, nor "happier" happi + er.
bool wasYBeforeE(const QString &stem, QStringView ending)
{
    return ending.front() == u'e' && stem.endsWith(u'i');
}

bool endsInDoubledConsonant(const QString &stem)
{
    const qsizetype n = stem.size();
    return n >= 3 && stem[n - 1] == stem[n - 2] && QStringView(u"bdgklmnprtvz").contains(stem[n - 1]);
}

// The lemmas found so far, in order, and which texts have been tried: each
// try is a lookup in the dictionary, so none is made twice.
class Candidates
{
public:
    explicit Candidates(const HeadwordTest &isHeadword) : m_isHeadword(isHeadword) {}

    bool isHeadword(const QString &text)
    {
        const auto known = m_tried.constFind(text);
        if (known != m_tried.cend())
            return *known;
        const bool found = m_isHeadword(text);
        m_tried.insert(text, found);
        return found;
    }

    void tryLemma(const QString &text)
    {
        if (isHeadword(text) && std::find(m_lemmas.begin(), m_lemmas.end(), text) == m_lemmas.end())
            m_lemmas.push_back(text);
    }

    std::vector<QString> take() { return std::move(m_lemmas); }

private:
    const HeadwordTest &m_isHeadword;
    QHash<QString, bool> m_tried;
    std::vector<QString> m_lemmas;
};

// The stem `rule` leaves of `word`, or nothing when English spelling could
// not have made the word that way.
QString detached(const QString &word, const Detachment &rule, Candidates &candidates)
{
    const QStringView ending(rule.ending);
    if (!word.endsWith(ending) || word.size() <= ending.size())
        return {};
    const QString stem = word.chopped(ending.size());
    QString lemma = QString(stem).append(QStringView(rule.replacement));
    switch (rule.spelling) {
    case Spelling::AsWritten:
        // "glass" is no plural, and "passes" is pass + es far more often than passe + s.
        if (ending == u"s" && (stem.endsWith(u's') || stem.endsWith(u"sse")))
            return {};
        if (rule.replacement[0] == u'\0' && (wouldHaveDoubled(stem, ending) || wasYBeforeE(stem, ending)))
            return {};
        break;
    case Spelling::RestoredE:
        if (!couldHaveDroppedE(stem, ending))
            return {};
        break;
    case Spelling::UndoubledConsonant:
        // "added" is add + ed: undo the doubling only when the doubled stem is no word.
        if (!endsInDoubledConsonant(stem) || candidates.isHeadword(stem))
            return {};
        lemma.chop(1);
        if (!endsInShortVowelConsonant(lemma))
            return {};
        break;
    }
    return lemma;
}

template <size_t N>
void tryDetachments(const QString &word, const Detachment (&rules)[N], bool (*isPossibleLemma)(const QString &),
                    Candidates &candidates)
{
    for (const Detachment &rule : rules) {
        const QString lemma = detached(word, rule, candidates);
        if (!lemma.isEmpty() && isPossibleLemma(lemma))
            candidates.tryLemma(lemma);
    }
}

void tryInflections(const QString &word, const EnglishWordForms::IrregularLookup &irregularLemmas, bool comparisons,
                    Candidates &candidates)
{
    for (const QString &lemma : irregularLemmas(word))
        candidates.tryLemma(lemma);
    if (!isPlainWord(word))
        return;
    tryDetachments(word, nounAndVerbEndings, isPlausibleStem, candidates);
    if (comparisons)
        tryDetachments(word, comparisonEndings, isComparable, candidates);
}

} // namespace

EnglishWordForms::EnglishWordForms(IrregularLookup irregularLemmas) : m_irregularLemmas(std::move(irregularLemmas)) {}

std::vector<QString> EnglishWordForms::lemmas(const QString &word, const HeadwordTest &isHeadword) const
{
    Candidates candidates(isHeadword);
    const QString lower = word.toLower().replace(u'’', u'\'');
    tryInflections(lower, m_irregularLemmas, true, candidates);
    for (const ShortForm &form : shortForms) {
        const QStringView ending(form.ending);
        if (!lower.endsWith(ending))
            continue;
        const QString base = lower.chopped(ending.size()).append(QStringView(form.replacement));
        if (!base.isEmpty()) {
            candidates.tryLemma(base);
            tryInflections(base, m_irregularLemmas, !form.possessive, candidates);
        }
        break;
    }
    return candidates.take();
}
