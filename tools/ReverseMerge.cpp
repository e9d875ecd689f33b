#include "ReverseMerge.h"

#include "store/HeadwordKey.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

constexpr qsizetype longestRendering = 3; // words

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
            words.insert(word.trimmed().toLower());
    return words;
}

// Every spelling of one headword: "ahlak" and "ahlâk", "Dikkat" and
// "dikkat" share a sort key and are one entry for the reader.
struct MergedArticle
{
    QString turkishEnglishSpelling;  // the Turkish–English source's, if any
    QHash<QString, int> spellings;   // of the renderings, with their counts
    QString pronunciation;
    QStringList senses;
    QStringList englishWords; // from the reversed English–Turkish source

    // The Turkish–English source's spelling; otherwise the most frequent,
    // and among equals one without capitals or circumflexes.
    QString headword() const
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
};

QByteArray keyOf(const QString &headword)
{
    return HeadwordKey::sortKey(headword, HeadwordLanguage::Turkish);
}

} // namespace

QStringList ReverseMerge::renderings(const QString &sense, const QString &headword)
{
    static const QRegularExpression runOn(QStringLiteral("\\.\\s|:"));
    static const QRegularExpression notes(QStringLiteral("\\([^()]*\\)"));
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QRegularExpression latinName(QStringLiteral("\\((?:bot|zool|biyol)\\.\\)\\s*\\p{Lu}[^,;.]*"));

    // An abbreviation's senses spell it out in English.
    if (FreeDictEntry::spellsOutAbbreviation(sense))
        return {};
    QString text = sense.left(sense.indexOf(runOn));
    while (text.endsWith(u'.'))
        text.chop(1);
    if (text.contains(u'(')) {
        // A plant's or an animal's Latin name follows its label: "(bot.) Verbascum".
        text.remove(latinName);
        text.replace(notes, QStringLiteral(" "));
    }

    const QString stem = headword.section(u' ', 0, 0).toLower();
    QStringList found;
    for (const QString &part : text.split(separators)) {
        const QString phrase = part.simplified();
        const QStringList words = phrase.split(u' ', Qt::SkipEmptyParts);
        if (!isPhrase(phrase) || words.size() > longestRendering)
            continue;
        const bool derivedEnglish = stem.size() >= 3 && std::any_of(words.begin(), words.end(), [&](const QString &w) {
            return w.toLower().startsWith(stem);
        });
        if (!derivedEnglish && !found.contains(phrase))
            found.append(phrase);
    }
    return found;
}

std::vector<DictionaryRow> ReverseMerge::merge(const std::vector<FreeDictEntry> &turkishEnglish,
                                               const std::vector<FreeDictEntry> &englishTurkish)
{
    QHash<QByteArray, MergedArticle> articles;
    for (const FreeDictEntry &entry : turkishEnglish) {
        MergedArticle &article = articles[keyOf(entry.headword)];
        if (article.turkishEnglishSpelling.isEmpty())
            article.turkishEnglishSpelling = entry.headword;
        if (article.pronunciation.isEmpty())
            article.pronunciation = entry.pronunciation;
        for (const QString &sense : entry.senses)
            if (!article.senses.contains(sense))
                article.senses.append(sense);
    }
    // "ear(1)" and "ear (2)" tell homographs apart; a list of translations
    // names the word once.
    static const QRegularExpression homographNumber(QStringLiteral("\\s*\\(\\d\\)$"));
    for (const FreeDictEntry &entry : englishTurkish) {
        const QString english = QString(entry.headword).remove(homographNumber);
        for (const QString &sense : entry.senses)
            for (const QString &turkish : renderings(sense, entry.headword)) {
                MergedArticle &article = articles[keyOf(turkish)];
                ++article.spellings[turkish];
                if (!article.englishWords.contains(english))
                    article.englishWords.append(english);
            }
    }

    std::vector<DictionaryRow> rows;
    rows.reserve(static_cast<size_t>(articles.size()));
    for (const MergedArticle &article : std::as_const(articles)) {
        FreeDictEntry merged{article.headword(), article.pronunciation, article.senses};
        const QSet<QString> named = namedWords(article.senses);
        QStringList missing;
        for (const QString &word : article.englishWords)
            if (!named.contains(word.toLower()))
                missing.append(word);
        std::sort(missing.begin(), missing.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        if (!missing.isEmpty())
            merged.senses.append(missing.join(QStringLiteral(", ")));
        rows.push_back({merged.headword, merged.meaning()});
    }
    std::sort(rows.begin(), rows.end(), [](const DictionaryRow &a, const DictionaryRow &b) { return a.headword < b.headword; });
    return rows;
}
