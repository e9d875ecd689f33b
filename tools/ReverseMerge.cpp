#include "ReverseMerge.h"

#include "WordListSizes.h"
#include "store/HeadwordKey.h"

#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// How much an entry says: of a word's homographs the program shows the one
// that says most first, as the word's main one.
qsizetype textLength(const FreeDictEntry &entry)
{
    qsizetype length = 0;
    for (const QString &sense : entry.senses)
        length += sense.size();
    return length;
}

constexpr qsizetype longestRendering = 3; // words
constexpr int rarest = 2; // ReverseMerge::rarity
constexpr int senseRankStep = 100;        // a later sense ranks below every place in an earlier one
constexpr int figurativeRank = 1000 * senseRankStep; // below every plain sense
constexpr int homographPlace = senseRankStep / 2;     // below every early place of the main homograph's sense

// "well-known" and "well known" are one English word, listed as it comes
// first.
QString translationKey(const QString &english)
{
    return english.toLower().replace(u'-', u' ');
}

const QRegularExpression &figurativeLabel()
{
    static const QRegularExpression re(QStringLiteral("\\((?:k\\.\\s?dili|argo|mec|şaka|kaba)\\.?\\)"));
    return re;
}

const QRegularExpression &capitalLabel()
{
    static const QRegularExpression re(QStringLiteral("\\(b\\.\\s?h\\.?\\)"));
    return re;
}

// "twill: 1. dimi 2. böyle kumaş dokumak": a sense that weaves "such"
// cloth describes the one before it, and "slink: vakitsiz doğmuş hayvan
// yavrusu, bilhassa buzağı" narrows it; "böyle kumaş dokumak" and
// "bilhassa buzağı" are no Turkish words a reader looks up. ("öyle ise",
// "şöyle böyle" are.)
bool describesTheSenseBefore(const QStringList &words)
{
    static const QStringList leads{u"böyle"_qs, u"bilhassa"_qs, u"özellikle"_qs, u"genellikle"_qs};
    return words.size() > 1 && leads.contains(words.front().toLower()) && words[1] != words.front();
}

bool isPhrase(const QString &text)
{
    if (text.isEmpty() || !text.front().isLetter())
        return false;
    for (QChar c : text)
        if (!c.isLetter() && c != u' ' && c != u'-' && c != u'\'' && c != u'’')
            return false;
    return true;
}

// The English words a sense already names, to keep them out of the
// reverse sense: "1. acerbic, bitter" names "acerbic" and "bitter".
QSet<QString> namedWords(const QStringList &senses)
{
    static const QRegularExpression separators(QStringLiteral("\\s*[,;]\\s*"));
    QSet<QString> words;
    for (const QString &sense : senses)
        for (const QString &word : sense.split(separators, Qt::SkipEmptyParts))
            words.insert(translationKey(word.trimmed()));
    return words;
}

// "years" beside "year", "boxes" beside "box": a plural says nothing the
// word does not.
bool isPluralOf(const QString &word, const QSet<QString> &listed)
{
    return (word.endsWith(u's') && listed.contains(word.chopped(1)))
           || (word.endsWith(QStringLiteral("es")) && listed.contains(word.chopped(2)))
           || (word.endsWith(QStringLiteral("ies")) && listed.contains(word.chopped(3) + u'y'));
}

bool hasCircumflex(const QString &spelling)
{
    return std::any_of(spelling.begin(), spelling.end(), [](QChar c) { return c == u'â' || c == u'î' || c == u'û'; });
}

bool isVowel(QChar letter)
{
    return QStringView(u"aeiouıöüâîû").contains(letter.toLower());
}

// A loanword's consonants, with the letters either language writes the same
// sound with made one: "biyografi" and "biography" are both "bgrf",
// "kontrol" and "control" "kntrl", "hipertansiyon" and "hypertension"
// "prtnsn".
QString consonants(const QString &sounds)
{
    QString kept;
    for (QChar c : sounds) {
        if (!c.isLetter() || isVowel(c) || QStringView(u"yhw").contains(c))
            continue;
        if (c == u'z')
            c = u's';
        if (kept.isEmpty() || kept.back() != c)
            kept.append(c);
    }
    return kept;
}

QString turkishConsonants(const QString &word)
{
    static const QLocale turkish(QLocale::Turkish);
    QString sounds;
    for (QChar c : turkish.toLower(word)) {
        switch (c.unicode()) {
        case u'ş': sounds += u's'; break;
        case u'ğ': case u'c': case u'j': sounds += u'g'; break;
        default: sounds += c;
        }
    }
    return consonants(sounds);
}

QString englishConsonants(const QString &word)
{
    static const QRegularExpression softC(QStringLiteral("c(?=[eiy])"));
    QString sounds = word.toLower();
    sounds.replace(QStringLiteral("ph"), QStringLiteral("f")).replace(QStringLiteral("ck"), QStringLiteral("k"));
    sounds.replace(QStringLiteral("qu"), QStringLiteral("kw")).replace(QStringLiteral("x"), QStringLiteral("ks"));
    sounds.replace(QStringLiteral("th"), QStringLiteral("t")).replace(QStringLiteral("ch"), QStringLiteral("k"));
    sounds.replace(softC, QStringLiteral("s"));
    sounds.replace(u'c', u'k').replace(u'q', u'k').replace(u'j', u'g');
    return consonants(sounds);
}

// The English word the Turkish one, of `sounds`, was borrowed from, or that
// was borrowed alike: sounded the same, begun alike ("etiket" is no
// "ticket"), and no name for a common word ("plato" is no "Plato").
bool isCognate(const QString &turkish, const QString &sounds, const QString &english)
{
    if (english.isEmpty() || (english.front().isUpper() && !turkish.front().isUpper()))
        return false;
    return isVowel(turkish.front()) == isVowel(english.front()) && sounds == englishConsonants(english);
}

} // namespace

ReverseMerge::ReverseMerge(const SpellingDictionary &english, const SpellingDictionary &turkish, QHash<QString, int> usage,
                           QHash<QString, int> wordListSizes)
    : m_english(english), m_turkish(turkish), m_usage(std::move(usage)), m_wordListSizes(std::move(wordListSizes))
{
}

QString ReverseMerge::fold(const QString &spelling) const
{
    static const QLocale turkish(QLocale::Turkish);
    return turkish.toLower(spelling);
}

// "had" or "scald" among the renderings is English that the source's
// converter let through: a word the English reference knows and the
// Turkish one does not.
bool ReverseMerge::isEnglishOnly(const QString &word) const
{
    return m_english.contains(word) && !m_turkish.isEmpty() && !m_turkish.contains(word);
}

// "dövmek ezmek", "ertelemek tehir etmek": two verbs the source listed
// without a comma. An infinitive takes no plural, which tells it from a noun
// ending alike ("yemek vermek", "emek sarfetmek"); a verb that only the
// next words complete stays whole ("demek istemek", "bitmek üzere olmak").
std::vector<QStringList> ReverseMerge::verbsApart(const QStringList &words) const
{
    static const QSet<QString> completing{u"için"_qs, u"üzere"_qs, u"gibi"_qs, u"kadar"_qs, u"ile"_qs, u"ve"_qs,
        u"veya"_qs, u"ya"_qs, u"yahut"_qs, u"de"_qs, u"da"_qs, u"yerine"_qs, u"suretiyle"_qs, u"niyetiyle"_qs,
        u"maksadıyle"_qs, u"maksadıyla"_qs, u"amacıyle"_qs, u"amacıyla"_qs, u"imkânı"_qs, u"zorunda"_qs,
        u"istemek"_qs, u"olmak"_qs};
    const auto isInfinitive = [this](const QString &word) {
        return (word.endsWith(QStringLiteral("mak")) || word.endsWith(QStringLiteral("mek"))) && m_turkish.contains(word)
               && !m_turkish.spells(word + QStringLiteral("lar")) && !m_turkish.spells(word + QStringLiteral("ler"));
    };
    // Two verbs of two words each at most; more is a sentence, not a list.
    if (words.size() < 2 || words.size() > 2 * 2 || !isInfinitive(words.last()))
        return {words};
    for (qsizetype at = 0; at + 1 < words.size(); ++at) {
        const QString &next = words[at + 1];
        if (isInfinitive(words[at]) && !completing.contains(next) && !next.startsWith(u'-')) {
            std::vector<QStringList> verbs{words.first(at + 1)};
            for (QStringList &rest : verbsApart(words.mid(at + 1)))
                verbs.push_back(std::move(rest));
            return verbs;
        }
    }
    return {words};
}

QStringList ReverseMerge::renderings(const QString &sense, const QString &headword) const
{
    static const QRegularExpression runOn(QStringLiteral("\\.\\s|:"));
    static const QRegularExpression notes(QStringLiteral("\\([^()]*\\)"));
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QRegularExpression latinName(QStringLiteral("\\((?:bot|zool|biyol)\\.\\)\\s*\\p{Lu}[^,;.]*"));

    // An abbreviation's senses spell it out in English; an affix is no word
    // to translate a Turkish one ("birinci" is no "proto").
    if (FreeDictEntry::spellsOutAbbreviation(sense) || FreeDictEntry::namesAnAffix(sense))
        return {};
    // Notes go before the sense is cut at its first run-on: the dot of "(k. dili)"
    // ends no sentence.
    QString text = sense;
    if (text.contains(u'(')) {
        // A plant's or an animal's Latin name follows its label: "(bot.) Verbascum".
        text.remove(latinName);
        text.replace(notes, QStringLiteral(" "));
    }
    text = text.left(text.indexOf(runOn));
    while (text.endsWith(u'.'))
        text.chop(1);

    const QString stem = headword.section(u' ', 0, 0).toLower();
    const bool phraseHeadword = headword.contains(u' ');
    const QString glued = phraseHeadword ? QString(headword).remove(u' ').remove(u'-').toLower() : QString();
    QStringList found;
    for (const QString &part : text.split(separators)) {
        // A run-on derivative glued to the rendering ("kırmak abasement"
        // after "abase", "programme program") is English and goes; "program"
        // after "program" is the Turkish word and stays. Under a phrase, a
        // word like its first is a name both languages write ("Kuala Lumpur",
        // "Bunsen alevi", "montana mumu"), and only the phrase glued is the
        // headword itself ("afortiori" under "a fortiori"). The headword
        // itself with a capital and one blank after it is a name too
        // ("Mississippi nehri", "Cambridge şehri"); with more blanks it is
        // the source's capitalised headword before the sense ("Lesbian
        // homoseksüel kadın" with three blanks).
        const QString trimmed = part.trimmed();
        const bool namesIt = !phraseHeadword && !trimmed.isEmpty() && trimmed.front().isUpper() && trimmed.size() > headword.size() + 1
            && trimmed.startsWith(headword, Qt::CaseInsensitive) && trimmed[headword.size()] == u' '
            && !trimmed[headword.size() + 1].isSpace();
        QStringList words = part.simplified().split(u' ', Qt::SkipEmptyParts);
        words.removeIf([&](const QString &w) {
            if (phraseHeadword)
                return w.toLower() == glued;
            if (namesIt && w.compare(headword, Qt::CaseInsensitive) == 0)
                return false;
            return stem.size() >= 3 && w.toLower().startsWith(stem) && !m_turkish.contains(w);
        });
        for (const QStringList &rendering : verbsApart(words)) {
            const QString phrase = rendering.join(u' ');
            if (!isPhrase(phrase) || rendering.size() > longestRendering || describesTheSenseBefore(rendering))
                continue;
            // Turkish puts an apostrophe only after a name ("Türkiye'de"); in a
            // small word it is the English stress mark ("manip'ulative").
            static const QRegularExpression stressMark(QStringLiteral("^\\p{Ll}\\p{L}*['’]\\p{Ll}"));
            const bool english = std::any_of(rendering.begin(), rendering.end(), [this](const QString &w) {
                return isEnglishOnly(w) || stressMark.match(w).hasMatch();
            });
            if (!english && !found.contains(phrase))
                found.append(phrase);
        }
    }
    return found;
}

// The Turkish–English source lists a sense's words in the alphabet's order
// ("appellation, name", "bleak, chilly, cold"), which tells nothing; the
// word readers meet more often goes first. A sense with notes stays as it is.
QString ReverseMerge::byUsage(const QString &sense) const
{
    if (sense.contains(u'(') || sense.contains(u';'))
        return sense;
    QStringList words = sense.split(QStringLiteral(", "));
    std::stable_sort(words.begin(), words.end(),
                     [this](const QString &a, const QString &b) { return usage(a) > usage(b); });
    return words.join(QStringLiteral(", "));
}

// The Turkish–English source's words of a sense, in the order of usage,
// with those KeNet gives first: "ekmek" is "bread, loaf", "bilet" "ticket,
// note, bill", though readers meet "loaf" and "note" more often.
QString ReverseMerge::confirmedFirst(const QString &sense, const QSet<QString> &confirmed)
{
    if (confirmed.isEmpty() || sense.contains(u'(') || sense.contains(u';'))
        return sense;
    QStringList words = sense.split(QStringLiteral(", "));
    std::stable_partition(words.begin(), words.end(),
                          [&confirmed](const QString &word) { return confirmed.contains(translationKey(word)); });
    return words.join(QStringLiteral(", "));
}

void ReverseMerge::addWhereMissing(const std::vector<FreeDictEntry> &entries)
{
    for (const FreeDictEntry &entry : entries) {
        const QString key = fold(entry.headword);
        if (m_articles.contains(key))
            continue;
        Article &article = m_articles[key];
        article.spellings.insert(entry.headword, 1);
        article.senses += entry.senses;
    }
}

void ReverseMerge::confirmWith(const std::vector<FreeDictEntry> &entries)
{
    for (const FreeDictEntry &entry : entries) {
        QSet<QString> &confirmed = m_confirmed[fold(entry.headword)];
        for (const QString &sense : entry.senses)
            for (const QString &english : sense.split(QStringLiteral(", ")))
                confirmed.insert(translationKey(english));
    }
}

void ReverseMerge::addTurkishEnglish(const std::vector<FreeDictEntry> &entries)
{
    for (const FreeDictEntry &entry : entries) {
        Article &article = m_articles[fold(entry.headword)];
        if (article.turkishEnglishSpelling.isEmpty())
            article.turkishEnglishSpelling = entry.headword;
        if (article.pronunciation.isEmpty())
            article.pronunciation = entry.pronunciation;
        for (const QString &sense : entry.senses) {
            const QString ordered = byUsage(sense);
            if (!article.senses.contains(ordered))
                article.senses.append(ordered);
        }
    }
}

void ReverseMerge::addEnglishTurkish(const std::vector<FreeDictEntry> &entries)
{
    // "ear(1)" and "ear (2)" tell homographs apart; a list of translations
    // names the word once.
    static const QRegularExpression homographNumber(QStringLiteral("\\s*\\(\\d\\)$"));
    const bool weighsWords = m_weights.isEmpty();
    for (const FreeDictEntry &entry : entries) {
        const QString englishKey = translationKey(QString(entry.headword).remove(homographNumber));
        if (weighsWords)
            m_weights[englishKey] += static_cast<int>(entry.senses.size());
    }
    // "pile" the heap is the word readers mean; "pile" the nap, whose entry
    // gives "tüy" first, is a side homograph, and "tüy" is a feather first.
    // Of a word's homographs, the one with the most text is its main one,
    // as the program shows them.
    QHash<QString, const FreeDictEntry *> mainHomograph;
    for (const FreeDictEntry &entry : entries) {
        const FreeDictEntry *&main = mainHomograph[translationKey(QString(entry.headword).remove(homographNumber))];
        if (!main || textLength(entry) > textLength(*main))
            main = &entry;
    }
    for (const FreeDictEntry &entry : entries) {
        const QString english = QString(entry.headword).remove(homographNumber);
        // "sub-", "sidero-", "-escent": an affix translates no Turkish word.
        if (english.startsWith(u'-') || english.endsWith(u'-'))
            continue;
        const QString englishKey = translationKey(english);
        const int weight = m_weights.value(englishKey);
        const int sidePlace = mainHomograph.value(englishKey) == &entry ? 0 : homographPlace;
        QSet<QString> voted; // the Turkish words this entry has counted for
        for (qsizetype sense = 0; sense < entry.senses.size(); ++sense) {
            const QStringList found = renderings(entry.senses[sense], entry.headword);
            // "(b. h.)" marks the sense of the capitalised headword, whose
            // rendering is capitalised too: "Miss" is "Bayan", yet the word is
            // "bayan". Such a spelling stands only where no other is known.
            const bool capitalised = entry.senses[sense].contains(capitalLabel());
            // "shenanigans" is "açıkgözlük" only in colloquial speech; the plain
            // senses of other words come first.
            const int figurative = entry.senses[sense].contains(figurativeLabel()) ? figurativeRank : 0;
            for (qsizetype place = 0; place < found.size(); ++place) {
                const QString &turkish = found[place];
                const QString turkishKey = fold(turkish);
                Article &article = m_articles[turkishKey];
                int &votes = article.spellings[turkish];
                if (!capitalised)
                    ++votes;
                const int rank = figurative + static_cast<int>(sense) * senseRankStep
                                 + static_cast<int>(std::min<qsizetype>(place + sidePlace, senseRankStep - 1));
                auto it = article.translations.find(englishKey);
                if (it == article.translations.end())
                    it = article.translations.insert(englishKey, {english, rank, weight});
                else if (std::make_pair(rank, -weight) < std::make_pair(it->rank, -it->weight))
                    *it = {it->english, rank, weight, it->entries};
                // One vote per entry: "tick" giving "tıklamak" in two senses is one.
                if (!voted.contains(turkishKey)) {
                    ++it->entries;
                    voted.insert(turkishKey);
                }
            }
        }
    }
}

// The Turkish–English source's spelling; otherwise the most frequent, and
// among equals one without capitals or circumflexes.
QString ReverseMerge::Article::headword() const
{
    if (!turkishEnglishSpelling.isEmpty())
        return turkishEnglishSpelling;
    auto plainness = [](const QString &spelling) {
        return std::count_if(spelling.begin(), spelling.end(),
                             [](QChar c) { return c.isUpper() || c == u'â' || c == u'î' || c == u'û'; });
    };
    QString best;
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it) {
        const int count = it.value();
        const int bestCount = spellings.value(best);
        if (best.isNull() || count > bestCount
            || (count == bestCount && std::make_pair(plainness(it.key()), it.key()) < std::make_pair(plainness(best), best)))
            best = it.key();
    }
    return best;
}

QSet<QString> ReverseMerge::Article::englishWords() const
{
    QSet<QString> words = namedWords(senses);
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        words.insert(it.key());
    return words;
}

void ReverseMerge::Article::absorb(const Article &other)
{
    if (turkishEnglishSpelling.isEmpty())
        turkishEnglishSpelling = other.turkishEnglishSpelling;
    if (pronunciation.isEmpty())
        pronunciation = other.pronunciation;
    for (const QString &sense : other.senses)
        if (!senses.contains(sense))
            senses.append(sense);
    for (auto it = other.spellings.cbegin(); it != other.spellings.cend(); ++it)
        spellings[it.key()] += it.value();
    for (auto it = other.translations.cbegin(); it != other.translations.cend(); ++it) {
        auto mine = translations.find(it.key());
        if (mine == translations.end()) {
            translations.insert(it.key(), *it);
            continue;
        }
        // Not the sum: "morality: ahlâk, ahlak" is one entry giving both spellings.
        const int entries = std::max(mine->entries, it->entries);
        if (std::make_pair(it->rank, -it->weight) < std::make_pair(mine->rank, -mine->weight))
            *mine = *it;
        mine->entries = entries;
    }
}

// Spellings that share a sort key ("kar", "kâr") are one word when they
// translate mostly the same English words.
std::vector<ReverseMerge::Article> ReverseMerge::mergedSpellings() const
{
    QMap<QByteArray, QStringList> bySortKey;
    for (auto it = m_articles.cbegin(); it != m_articles.cend(); ++it)
        bySortKey[HeadwordKey::sortKey(it.key(), HeadwordLanguage::Turkish)].append(it.key());

    std::vector<Article> merged;
    merged.reserve(static_cast<size_t>(m_articles.size()));
    for (QStringList &spellings : bySortKey) {
        // Plain spellings first, so that a circumflex joins a plain one.
        std::sort(spellings.begin(), spellings.end(), [](const QString &a, const QString &b) {
            return std::make_pair(hasCircumflex(a), a) < std::make_pair(hasCircumflex(b), b);
        });
        const auto firstOfKey = static_cast<qsizetype>(merged.size());
        for (const QString &spelling : std::as_const(spellings)) {
            const Article &article = *m_articles.constFind(spelling);
            const QSet<QString> words = article.englishWords();
            auto same = std::find_if(merged.begin() + firstOfKey, merged.end(), [&](const Article &kept) {
                const QSet<QString> keptWords = kept.englishWords();
                const auto smaller = std::min(words.size(), keptWords.size());
                return smaller > 0 && 2 * QSet<QString>(words).intersect(keptWords).size() >= smaller;
            });
            if (same == merged.end())
                merged.push_back(article);
            else
                same->absorb(article);
        }
    }
    return merged;
}

// The tagged corpus rarely tags a phrase: "dark red" and "care for" count
// as met once when their first word was met.
int ReverseMerge::usage(const QString &english) const
{
    if (m_usage.isEmpty())
        return 1;
    const QString lower = english.toLower();
    if (const auto count = m_usage.constFind(lower); count != m_usage.cend())
        return *count;
    const QString firstWord = lower.section(u' ', 0, 0);
    return firstWord != lower && m_usage.contains(firstWord) ? 1 : 0;
}

// 0 for a word the corpus met or every reader knows ("epilepsy"), 1 for a
// less common one ("shoat"), `rarest` for one neither knows ("spooniness",
// "besprent"), which follows even a common word of a later sense ("orgy"):
// a reader who meets it first learns nothing. A phrase is as rare as its
// rarest word. `used` is usage(english).
int ReverseMerge::rarity(const QString &english, int used) const
{
    if (used > 0)
        return 0;
    int largest = 0;
    for (const QString &word : english.toLower().split(u' ', Qt::SkipEmptyParts))
        largest = std::max(largest, m_wordListSizes.value(word, WordListSizes::largestReadSize + 1));
    return largest <= WordListSizes::commonSize ? 0 : largest <= WordListSizes::largestReadSize ? 1 : rarest;
}

// "iyelik hakkı" the name Hakkı is "hak" with an ending: after a word that is
// no name, a form of a common word stays one.
QString ReverseMerge::withNamesCapitalised(const QString &headword) const
{
    QStringList words = headword.split(u' ');
    bool afterName = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const bool name = m_turkish.isName(words[i]);
        if (name && (i == 0 || afterName || !m_turkish.isFormOfCommonWord(words[i])))
            words[i] = m_turkish.nameSpelling(words[i]);
        afterName = name;
    }
    return words.join(u' ');
}


// The place in the English entries speaks for how central a word is, but a
// rare word that gives the Turkish one first ("incite", "peregrination")
// would lead; a common one that another source agrees on is the safer start.
void ReverseMerge::leadWithConfirmed(const QSet<QString> &confirmed, std::vector<Translation> &translations) const
{
    if (confirmed.isEmpty() || translations.empty() || confirmed.contains(translationKey(translations.front().english)))
        return;
    auto lead = translations.begin();
    for (auto it = translations.begin(); it != translations.end(); ++it)
        if (confirmed.contains(translationKey(it->english)) && usage(it->english) > usage(lead->english))
            lead = it;
    std::rotate(translations.begin(), lead, lead + 1);
}

// "biyografi" is "biography" before "life history" and "memoir", "polarite"
// "polarity" before "sign": a loanword's source says it best, unless readers
// meet it less often than the word that leads ("kabine" is a cabinet more
// often than a "cabana") and that is no phrase ("plutonyum" is "plutonium"
// before "atomic number 94").
void ReverseMerge::leadWithCognate(const QString &headword, std::vector<Translation> &translations) const
{
    constexpr qsizetype fewestConsonants = 3;
    if (headword.contains(u' ') || translations.empty())
        return;
    const QString sounds = turkishConsonants(headword);
    if (sounds.size() < fewestConsonants)
        return;
    const auto cognate = std::find_if(translations.begin(), translations.end(), [&](const Translation &t) {
        return isCognate(headword, sounds, t.english);
    });
    const Translation &lead = translations.front();
    if (cognate != translations.end() && (lead.english.contains(u' ') || usage(cognate->english) >= usage(lead.english)))
        std::rotate(translations.begin(), cognate, cognate + 1);
}

std::vector<DictionaryRow> ReverseMerge::rows() const
{
    std::vector<DictionaryRow> rows;
    for (const Article &article : mergedSpellings()) {
        FreeDictEntry merged{withNamesCapitalised(article.headword()), article.pronunciation, article.senses};
        const QSet<QString> confirmed = m_confirmed.value(fold(merged.headword));
        if (!article.turkishEnglishSpelling.isEmpty())
            for (QString &sense : merged.senses)
                sense = confirmedFirst(sense, confirmed);
        const QSet<QString> named = namedWords(article.senses);
        std::vector<Translation> missing;
        for (auto it = article.translations.cbegin(); it != article.translations.cend(); ++it)
            if (!named.contains(it.key()))
                missing.push_back(*it);
        auto key = [this, &confirmed](const Translation &translation) {
            const bool phrase = translation.english.contains(u' ');
            // Within one sense a rare word follows the common ones:
            // "hundredth" before "centesimal" for "yüzüncü".
            const int used = usage(translation.english);
            const int rare = rarity(translation.english, used);
            const bool unconfirmed = !confirmed.contains(translationKey(translation.english));
            return std::make_tuple(rare == rarest, translation.rank / senseRankStep, rare, translation.rank, unconfirmed, -used, phrase,
                                   -translation.entries, -translation.weight, translation.english.toLower(),
                                   translation.english);
        };
        // Each key once: it looks the words up and lower-cases them.
        std::vector<std::pair<decltype(key(Translation())), Translation>> keyed;
        keyed.reserve(missing.size());
        for (Translation &translation : missing)
            keyed.emplace_back(key(translation), std::move(translation));
        std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            missing[i] = std::move(keyed[i].second);
        leadWithConfirmed(confirmed, missing);
        leadWithCognate(merged.headword, missing);
        QSet<QString> listed = named;
        for (const Translation &translation : missing)
            listed.insert(translationKey(translation.english));
        QStringList words;
        for (const Translation &translation : missing)
            if (!isPluralOf(translationKey(translation.english), listed))
                words.append(translation.english);
        if (!words.isEmpty())
            merged.senses.append(words.join(QStringLiteral(", ")));
        rows.push_back({merged.headword, merged.meaning()});
    }
    std::sort(rows.begin(), rows.end(), [](const DictionaryRow &a, const DictionaryRow &b) {
        return std::tie(a.headword, a.meaning) < std::tie(b.headword, b.meaning);
    });
    return rows;
}
