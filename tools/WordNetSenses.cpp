#include "WordNetSenses.h"

#include "MappedFile.h"
#include "WordNetLine.h"
#include "WordNetUsage.h"

#include <QDir>
#include <algorithm>
#include <string_view>

namespace {

using Key = quint64;

// A well-mixed 64-bit value (splitmix64's finaliser): summed over a synset's
// words, it names the synset whatever their order.
Key mixed(Key value)
{
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// "au_naturel(p)", "au naturel" and "Au Naturel" are one lemma: FNV-1a over
// its letters lower-cased, blanks as underscores, without an adjective's
// place marker. WordNet spells every lemma in ASCII.
Key lemmaKey(QByteArrayView lemma)
{
    if (lemma.endsWith(')')) {
        if (const qsizetype open = lemma.lastIndexOf('('); open > 0)
            lemma.truncate(open);
    }
    Key key = 0xcbf29ce484222325ULL;
    for (char c : lemma) {
        c = c == ' ' ? '_' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        key = (key ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return key;
}

Key wordKey(Key lemma, int lexId)
{
    return mixed(lemma + static_cast<Key>(lexId) * 0x9e3779b97f4a7c15ULL);
}

Key partOfSpeechKey(char partOfSpeech, Key lemma)
{
    return mixed(lemma ^ static_cast<Key>(partOfSpeech));
}

// A sense key, "puzzle%2:31:00::", by its lemma, the synset's type (the
// digit before the first colon), lexicographer file and the word's id.
Key senseKey(Key lemma, int type, int lexFile, int lexId)
{
    return mixed(wordKey(lemma, lexId) ^ (static_cast<Key>(type) << 8 | static_cast<Key>(lexFile)));
}

int typeNumber(char type)
{
    constexpr std::string_view types = "nvars";
    return static_cast<int>(types.find(type)) + 1;
}

} // namespace

// A data line is "offset lex_file type word_count word lex_id word lex_id …",
// the count and ids in hexadecimal; an index line is "lemma pos
// synset_count pointer_count pointer… sense_count tagged_count offset…",
// the offsets in the order of the lemma's senses.
void WordNetSenses::addPartOfSpeech(char partOfSpeech, const QByteArray &data, const QByteArray &index)
{
    WordNetLine::eachIn(data, [&](WordNetLine fields) {
        Synset synset;
        synset.offset = fields.nextNumber();
        synset.lexFile = fields.nextNumber();
        const QByteArrayView type = fields.next();
        synset.type = type.isEmpty() ? partOfSpeech : type.front();
        Key key = static_cast<Key>(partOfSpeech);
        for (int count = fields.nextNumber(16); count > 0; --count) {
            const Key lemma = lemmaKey(fields.next());
            key += wordKey(lemma, fields.nextNumber(16));
        }
        m_synsets.insert(key, synset);
    });
    WordNetLine::eachIn(index, [&](WordNetLine fields) {
        const Key lemma = lemmaKey(fields.next());
        fields.skip(2); // the part of speech, how many synsets
        const int pointers = fields.nextNumber();
        fields.skip(pointers + 2); // the pointers' symbols, the sense count, the tagged count
        std::array<int, nearSenses> offsets{};
        for (int &offset : offsets)
            offset = fields.nextNumber();
        m_nearSenses.insert(partOfSpeechKey(partOfSpeech, lemma), offsets);
    });
}

// A key is "lemma%type:lex_file:lex_id:…", a satellite's ending with its
// head word: "dark_red%5:00:00:chromatic:00".
void WordNetSenses::addCounts(const QByteArray &counts)
{
    WordNetUsage::eachCount(counts, [this](QByteArrayView key, int count) {
        const qsizetype percent = key.indexOf('%');
        const QList<QByteArray> numbers = key.sliced(percent + 1).toByteArray().split(':');
        if (numbers.size() < 3)
            return;
        m_counts[senseKey(lemmaKey(key.first(percent)), numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt())] += count;
    });
}

QStringList WordNetSenses::wordsMetIn(char partOfSpeech, const std::vector<Word> &words) const
{
    QStringList asListed;
    std::vector<Key> lemmas;
    Key key = static_cast<Key>(partOfSpeech);
    for (const Word &word : words) {
        asListed.append(word.lemma);
        lemmas.push_back(lemmaKey(word.lemma.toUtf8()));
        key += wordKey(lemmas.back(), word.lexId);
    }
    const auto synset = m_synsets.constFind(key);
    if (synset == m_synsets.cend())
        return asListed;
    struct Met
    {
        QString word;
        int count;
    };
    std::vector<Met> met;
    for (size_t i = 0; i < words.size(); ++i) {
        const int count = m_counts.value(senseKey(lemmas[i], typeNumber(synset->type), synset->lexFile, words[i].lexId));
        const auto near = m_nearSenses.value(partOfSpeechKey(partOfSpeech, lemmas[i]));
        const bool nearSense = std::find(near.begin(), near.end(), synset->offset) != near.end();
        // A name is rarely tagged, and none is a far sense of a common word.
        const bool name = words[i].lemma.front().isUpper();
        if (count > 0 || name || nearSense)
            met.push_back({words[i].lemma, count});
    }
    if (met.empty())
        return asListed;
    std::stable_sort(met.begin(), met.end(), [](const Met &a, const Met &b) { return a.count > b.count; });
    QStringList ordered;
    for (const Met &word : met)
        ordered.append(word.word);
    return ordered;
}

WordNetSenses WordNetSenses::read(const QString &folder)
{
    const QDir files(folder);
    WordNetSenses senses;
    for (const auto &[partOfSpeech, name] : {std::pair{'n', "noun"}, {'v', "verb"}, {'a', "adj"}, {'r', "adv"}}) {
        const QString suffix = QLatin1String(name);
        const MappedFile data(files.filePath(u"data."_qs + suffix));
        senses.addPartOfSpeech(partOfSpeech, data.bytes(), MappedFile(files.filePath(u"index."_qs + suffix)).bytes());
    }
    senses.addCounts(MappedFile(files.filePath(QStringLiteral("cntlist.rev"))).bytes());
    return senses;
}
