#include "TurkishWordForms.h"

#include <QSet>
#include <QStringView>
#include <algorithm>
#include <initializer_list>

namespace {

// Where a reading of the word stands after the endings read so far. Every
// state may end the word: a bare verb root is an imperative, a bare noun a
// nominative.
enum State : quint8 {
    VerbStem,
    VerbVoice,        // after a passive, causative or reciprocal ending
    VerbAbility,      // after -(y)Abil
    VerbNegative,     // after -mA or -(y)AmA
    FiniteK,          // past and conditional: persons -m, -n, -k, -nIz, -lAr
    FiniteZ,          // the other tenses: persons -(y)Im, -sIn, -(y)Iz, -sInIz, -lAr
    Person,
    Final,            // converbs, -DIr, -(y)ken: nothing follows
    NounStem,         // a noun as the word begins
    NounCopula,       // a noun as the word begins, a tense copula next
    Noun,             // a noun reached through endings, or read as a predicate
    Plural,
    Possessive,       // -In, -(I)mIz, -(I)nIz
    Possessive3,      // third person: a case ending after it takes n
    Case,
    LocativeGenitive, // -ki may follow
    Ki,
    Pronoun,          // o, bu, şu: their case endings take n
};

using States = quint32;

constexpr States in(std::initializer_list<State> states)
{
    States set = 0;
    for (State state : states)
        set |= States(1) << state;
    return set;
}

constexpr States anyVerb = in({VerbStem, VerbVoice, VerbAbility, VerbNegative});
constexpr States voiceable = in({VerbStem, VerbVoice});
constexpr States aoristable = in({VerbStem, VerbVoice, VerbAbility});
constexpr States predicable = in({FiniteZ, Noun, Plural, Possessive, Possessive3, LocativeGenitive, Pronoun});
constexpr States nominal = in({NounStem, Noun});
constexpr States caseable = nominal | in({Plural, Possessive});
constexpr States caseWithN = in({Possessive3, Ki, Pronoun});

// An ending as written in grammars: A is a or e and I is ı, i, u or ü by
// vowel harmony; D is d or t and K is k or ğ by the sounds around it. A
// letter in brackets is there only after a vowel, (I) only after a
// consonant.
struct Suffix
{
    States from;
    const char16_t *form;
    State to;
    // Causative and reciprocal endings make a verb of their own (çalış-tır,
    // çak-ış); the shorter verb is another word, offered only after the
    // longer verb was found.
    bool derivesVerb = false;
};

constexpr Suffix suffixes[] = {
    // Voice; one verb may stack several (çal-ış-tır-ıl).
    {voiceable, u"Il", VerbVoice},
    {voiceable, u"(I)n", VerbVoice},
    {voiceable, u"(I)ş", VerbVoice, true},
    {voiceable, u"DIr", VerbVoice, true},
    {voiceable, u"t", VerbVoice, true},
    {voiceable, u"Ir", VerbVoice, true},
    {voiceable, u"Ar", VerbVoice, true},
    {voiceable, u"It", VerbVoice, true},
    // Ability, negation, impossibility.
    {voiceable | in({VerbNegative}), u"(y)Abil", VerbAbility},
    {voiceable, u"mA", VerbNegative},
    {voiceable, u"(y)AmA", VerbNegative},
    {voiceable, u"mIyor", FiniteZ},
    {voiceable, u"(y)AmIyor", FiniteZ},
    // Tense, aspect and mood.
    {anyVerb, u"DI", FiniteK},
    {anyVerb, u"sA", FiniteK},
    {anyVerb, u"mIş", FiniteZ},
    {anyVerb, u"(y)AcAK", FiniteZ},
    {anyVerb, u"(I)yor", FiniteZ},
    {anyVerb, u"mAlI", FiniteZ},
    {anyVerb, u"mAktA", FiniteZ},
    {aoristable, u"(I)r", FiniteZ},
    {in({VerbStem}), u"Ar", FiniteZ}, // one-syllable roots only: a voice makes it -Ir (yaz-ar, yaz-ıl-ır)
    {in({VerbNegative}), u"z", FiniteZ},
    {in({VerbNegative}), u"m", Person},
    {in({VerbNegative}), u"(y)Iz", Person},
    // Optative and imperative persons.
    {anyVerb, u"(y)AyIm", Person},
    {anyVerb, u"(y)AlIm", Person},
    {anyVerb, u"sIn", Person},
    {anyVerb, u"sInlAr", Person},
    {anyVerb, u"(y)In", Person},
    {anyVerb, u"(y)InIz", Person},
    // Participles and verbal nouns go on as nouns.
    {anyVerb, u"(y)An", Noun},
    {anyVerb, u"DIK", Noun},
    {anyVerb, u"(y)AcAK", Noun},
    {anyVerb, u"mIş", Noun},
    {anyVerb, u"mA", Noun},
    {anyVerb, u"mAK", Noun},
    {anyVerb, u"(y)Iş", Noun},
    // Converbs.
    {anyVerb, u"(y)Ip", Final},
    {anyVerb, u"(y)ArAk", Final},
    {anyVerb, u"(y)IncA", Final},
    {anyVerb, u"mAdAn", Final},
    {anyVerb, u"mAksIzIn", Final},
    {anyVerb, u"(y)AlI", Final},
    {anyVerb, u"DIkçA", Final},
    // Person endings of the past and the conditional.
    {in({FiniteK}), u"m", Person},
    {in({FiniteK}), u"n", Person},
    {in({FiniteK}), u"k", Person},
    {in({FiniteK}), u"nIz", Person},
    {in({FiniteK}), u"lAr", Person},
    {in({FiniteK}), u"(y)sA", FiniteK},
    // Predicates. On a noun only "you are" and "they are": its -Im is far
    // more often a derived noun's (eriş-im) than "I am", and its -Iz ends
    // words (Oğuz).
    {in({FiniteZ}), u"(y)Im", Person},
    {in({FiniteZ}), u"sIn", Person},
    {in({FiniteZ}), u"(y)Iz", Person},
    {predicable, u"sInIz", Person},
    {predicable, u"lAr", Person},
    {predicable | in({NounCopula}), u"(y)DI", FiniteK},
    {predicable | in({NounCopula}), u"(y)sA", FiniteK},
    {predicable | in({NounCopula}), u"(y)mIş", FiniteZ},
    {predicable | in({NounCopula}), u"(y)ken", Final},
    {predicable | in({Person}), u"DIr", Final},
    {in({Person}), u"DI", Final},
    {in({Person}), u"sA", Final},
    {in({Person}), u"mIş", Final},
    // Plural, possessive, case.
    {nominal, u"lAr", Plural},
    // No "my": its -Im is far more often the derived noun's (konum,
    // tanım, sürüm), and "your" only after a consonant, since the bare -n
    // after a vowel is far more often a verb's (zorla-n-dı).
    {nominal | in({Plural}), u"In", Possessive},
    {nominal | in({Plural}), u"(I)mIz", Possessive},
    {nominal | in({Plural}), u"(I)nIz", Possessive},
    {nominal | in({Plural}), u"(s)I", Possessive3},
    {caseable, u"(y)I", Case},
    {caseable, u"(y)A", Case},
    {caseable, u"DAn", Case},
    {caseable, u"(y)lA", Case},
    {caseable, u"DA", LocativeGenitive},
    {caseable, u"(n)In", LocativeGenitive},
    {caseWithN, u"nI", Case},
    {caseWithN, u"nA", Case},
    {caseWithN, u"nDAn", Case},
    {caseWithN, u"(y)lA", Case},
    {caseWithN, u"nDA", LocativeGenitive},
    {caseWithN, u"nIn", LocativeGenitive},
    {in({LocativeGenitive}), u"ki", Ki},
    {in({Ki}), u"lAr", Plural},
    {in({Pronoun}), u"nlAr", Plural},
};

constexpr QStringView vowels = u"aeıioöuüâîû";

bool isVowel(QChar c) { return vowels.contains(c); }
bool isBack(QChar vowel) { return QStringView(u"aıouâû").contains(vowel); }
bool isRounded(QChar vowel) { return QStringView(u"oöuüû").contains(vowel); }
bool isHigh(QChar vowel) { return QStringView(u"ıiuü").contains(vowel); }
bool isVoiceless(QChar c) { return QStringView(u"çfhkpsşt").contains(c); }

QChar lowVowelAfter(QChar vowel) { return isBack(vowel) ? u'a' : u'e'; }

QChar highVowelAfter(QChar vowel)
{
    if (isBack(vowel))
        return isRounded(vowel) ? u'u' : u'ı';
    return isRounded(vowel) ? u'ü' : u'i';
}

QChar frontCounterpart(QChar vowel)
{
    if (!isBack(vowel))
        return vowel;
    return isRounded(vowel) ? u'ü' : (vowel == u'a' || vowel == u'â' ? u'e' : u'i');
}

// How the first ending after a stem may sound. Loanwords such as saat and
// kontrol take front endings after a back vowel; after a name's apostrophe
// or an abbreviation without vowels the ending follows how it is spoken,
// which its letters do not tell.
enum class Harmony { Strict, FrontAfterBack, Free };

// What the next ending hears of the text before it.
struct Sound
{
    QChar lastVowel;
    bool endsInVowel = false;
    bool endsVoiceless = false;

    void hear(QChar c)
    {
        endsInVowel = isVowel(c);
        endsVoiceless = isVoiceless(c);
        if (endsInVowel)
            lastVowel = c;
    }

    static Sound of(QStringView text)
    {
        Sound sound;
        for (QChar c : text)
            sound.hear(c);
        return sound;
    }
};

bool fits(QChar letter, QChar c, const Sound &sound, bool free)
{
    switch (letter.unicode()) {
    case u'A':
        return free ? (c == u'a' || c == u'e') : c == lowVowelAfter(sound.lastVowel);
    case u'I':
        return free ? isHigh(c) : c == highVowelAfter(sound.lastVowel);
    case u'D':
        return free ? (c == u'd' || c == u't') : c == (sound.endsVoiceless ? u't' : u'd');
    case u'K':
        return c == u'k' || c == u'ğ';
    default:
        return c == letter;
    }
}

// Where `form` ends when read from `pos` of `word`; -1 when it is not there.
qsizetype endOf(QStringView form, QStringView word, qsizetype pos, Sound &sound, Harmony harmony)
{
    const bool free = harmony == Harmony::Free;
    if (harmony == Harmony::FrontAfterBack)
        sound.lastVowel = frontCounterpart(sound.lastVowel);
    for (qsizetype f = 0; f < form.size(); ++f) {
        QChar letter = form[f];
        if (letter == u'(') {
            letter = form[f + 1];
            f += 2;
            const bool present = free ? pos < word.size() && fits(letter, word[pos], sound, true)
                                      : (letter == u'I') != sound.endsInVowel;
            if (!present)
                continue;
        }
        if (pos == word.size() || !fits(letter, word[pos], sound, free))
            return -1;
        sound.hear(word[pos++]);
    }
    return pos;
}

// Which endings a reading may use.
enum class Voices { Inflecting, AlsoDeriving };

// Whether the rest of a word is a chain of endings. Remembers the
// (position, state) pairs already known to lead nowhere, which keeps the
// search linear in the word's length.
class ChainReader
{
public:
    ChainReader(QStringView word, Voices voices)
        : m_word(word)
        , m_voices(voices)
        , m_dead(word.size() + 1, 0)
    {
    }

    bool reachesEnd(qsizetype pos, State state, Sound sound, Harmony harmony)
    {
        if (pos == m_word.size())
            return true;
        if (m_dead[pos] & in({state}))
            return false;
        for (const Suffix &suffix : suffixes) {
            if (!(suffix.from & in({state})) || (suffix.derivesVerb && m_voices == Voices::Inflecting))
                continue;
            Sound after = sound;
            const qsizetype end = endOf(suffix.form, m_word, pos, after, harmony);
            if (end > pos && reachesEnd(end, suffix.to, after, Harmony::Strict))
                return true;
        }
        m_dead[pos] |= in({state});
        return false;
    }

private:
    QStringView m_word;
    Voices m_voices;
    std::vector<States> m_dead;
};

bool isChain(QStringView word, qsizetype pos, State start, const Sound &stemSound, Harmony harmony,
             Voices voices = Voices::Inflecting)
{
    return ChainReader(word, voices).reachesEnd(pos, start, stemSound, harmony);
}

bool hasVowel(QStringView text) { return std::any_of(text.begin(), text.end(), isVowel); }

qsizetype syllables(QStringView text) { return std::count_if(text.begin(), text.end(), isVowel); }

// What a stem may be read as, and how sure that reading is.
struct Stem
{
    QString text;
    bool noun = true;
    bool verb = true;
    // As a noun, after every likelier reading. One-syllable nouns mostly
    // keep a hard final consonant (et-i, top-u, saç-ı), few nouns soften t
    // (kanad-ı) and a dropped vowel before d or t is rare (kayd-ı, vakt-i),
    // so such a d or t more often begins the ending (kur-du, ölçü-de,
    // kal-dı, çık-tı). Verbs soften (gid-iyor, ed-er).
    bool rareAsNoun = false;
};

// A final consonant softened before a vowel, hardened back: kitab-ı, ağac-ı,
// kaynağ-ı, katalog-u, reng-i.
void addWithHardenedEnd(Stem stem, std::vector<Stem> &stems)
{
    stems.push_back(stem);
    const QChar last = stem.text.back();
    const QString rest = stem.text.chopped(1);
    const bool shortWord = syllables(rest) < 2;
    auto add = [&](QChar hard) {
        stem.text = rest + hard;
        stem.verb = stem.verb && hard == u't'; // only verbs in t soften (git, et); bak-ar, çık-ar keep their k
        stem.rareAsNoun = stem.rareAsNoun || shortWord || hard == u't';
        stems.push_back(stem);
    };
    switch (last.unicode()) {
    case u'b': add(u'p'); break;
    case u'c': add(u'ç'); break;
    case u'd': add(u't'); break;
    case u'ğ':
        add(u'k');
        add(u'g');
        break;
    case u'g':
        if (rest.endsWith(u'n'))
            add(u'k');
        break;
    default: break;
    }
}

// The consonants a noun's dropped high vowel stands before: ağız, akıl,
// burun, isim, şehir, göğüs, kayıp, kayıt, keşif, zihin.
bool endsDroppedVowelWord(QChar c) { return QStringView(u"bdflmnrsştz").contains(c); }

// The stems a text written before a vowel can stand for: as written,
// hardened, a noun with its dropped high vowel put back (ağz-ı, burn-u,
// kayd-ı) or with a doubled consonant made single (hakk-ı, redd-i).
std::vector<Stem> stemsBeforeVowel(const QString &surface)
{
    std::vector<Stem> stems;
    addWithHardenedEnd({surface}, stems);
    const qsizetype n = surface.size();
    const QChar last = surface.back();
    if (n < 3 || isVowel(last) || isVowel(surface[n - 2]))
        return stems;
    if (last == surface[n - 2]) {
        addWithHardenedEnd({surface.chopped(1), true, false}, stems);
    } else if (hasVowel(surface) && endsDroppedVowelWord(last)) {
        const QChar restored = highVowelAfter(Sound::of(surface).lastVowel);
        addWithHardenedEnd({surface.chopped(1) + restored + last, true, false, last == u'd' || last == u't'},
                           stems);
    }
    return stems;
}

// A verb ending in a or e narrows it before -Iyor (başlıyor, söylüyor), and
// de-, ye- narrow before any y (diyor, diyen, yiyecek).
QString unnarrowedVerb(const QString &surface, QStringView rest)
{
    const bool narrows = rest.startsWith(u"yor")
                         || ((surface == u"di" || surface == u"yi") && rest.startsWith(u'y'));
    if (!narrows || surface.size() < 2 || !isHigh(surface.back()))
        return {};
    return surface.chopped(1) + lowVowelAfter(surface.back());
}

QString infinitive(const QString &verbStem)
{
    return verbStem + QString::fromUtf16(isBack(Sound::of(verbStem).lastVowel) ? u"mak" : u"mek");
}

QString turkishLower(QString text)
{
    text.replace(u'I', u'ı').replace(u'İ', u'i');
    return text.toLower();
}

// Of equal stems, a noun with its case or possessive comes first, then a
// verb, then a noun read as a predicate: the endings both can take are a
// verb's tense and person far more often than a noun's copula (yaz-dı).
enum class Kind { Noun, Verb, NounPredicate };

struct Reading
{
    QString lemma;
    qsizetype stemLength;
    Harmony harmony;
    bool unlikely;
    Kind kind;
    bool derivedVerb = false;
};

// Likely readings first, then the longest stem (kalem-i before kale-m-i),
// then the one that keeps vowel harmony, then by kind.
bool operator<(const Reading &a, const Reading &b)
{
    if (a.unlikely != b.unlikely)
        return b.unlikely;
    if (a.stemLength != b.stemLength)
        return a.stemLength > b.stemLength;
    if (a.harmony != b.harmony)
        return a.harmony == Harmony::Strict;
    return a.kind < b.kind;
}

constexpr qsizetype shortestStem = 2;
constexpr qsizetype longestWord = 64;
// Real words ask the dictionary about twenty candidates at the most; this
// bounds what endless chains of endings (-mış-mış-mış…) would ask.
constexpr qsizetype mostQuestions = 32;

// A noun that ends like a verb's aorist or past participle (okur, bitmez,
// yapılmış) before a tense copula (okur-ken, bitmez-se) is far more often
// that verb's tense.
bool looksLikeVerbTense(QStringView noun, QStringView word, qsizetype split)
{
    const bool tenseEnd = noun.endsWith(u'r') || noun.endsWith(u'z') || noun.endsWith(u"mış")
                          || noun.endsWith(u"miş") || noun.endsWith(u"muş") || noun.endsWith(u"müş");
    return tenseEnd && isChain(word, split, NounCopula, Sound::of(noun), Harmony::Strict);
}

void addNounReading(QStringView word, qsizetype split, const Stem &stem, std::vector<Reading> &readings)
{
    const Sound sound = Sound::of(stem.text);
    const bool loanwordHarmony = hasVowel(stem.text) && isBack(sound.lastVowel);
    for (auto [start, kind] : {std::pair(NounStem, Kind::Noun), std::pair(Noun, Kind::NounPredicate)}) {
        for (Harmony harmony : {hasVowel(stem.text) ? Harmony::Strict : Harmony::Free, Harmony::FrontAfterBack}) {
            if (harmony == Harmony::FrontAfterBack && !loanwordHarmony)
                continue;
            if (isChain(word, split, start, sound, harmony)) {
                const bool unlikely = stem.rareAsNoun
                                      || (kind == Kind::NounPredicate && looksLikeVerbTense(stem.text, word, split));
                readings.push_back({stem.text, split, harmony, unlikely, kind});
                return;
            }
        }
    }
}

// A verb made with -lA, in its bare aorist (değerle-r), is written as the
// noun's plural (değer-ler), which is far more common.
bool looksLikePlural(QStringView verb, QStringView rest)
{
    return (verb.endsWith(u"la") || verb.endsWith(u"le")) && rest == u"r";
}

void addVerbReading(QStringView word, qsizetype split, const Stem &stem, std::vector<Reading> &readings)
{
    if (!hasVowel(stem.text))
        return;
    const Sound sound = Sound::of(stem.text);
    for (Voices voices : {Voices::Inflecting, Voices::AlsoDeriving}) {
        if (isChain(word, split, VerbStem, sound, Harmony::Strict, voices)) {
            readings.push_back({infinitive(stem.text), split, Harmony::Strict,
                                looksLikePlural(stem.text, word.mid(split)), Kind::Verb,
                                voices == Voices::AlsoDeriving});
            return;
        }
    }
}

// Every reading of a lower-case word as a stem and a chain of endings,
// most likely first.
std::vector<Reading> readingsOf(const QString &word)
{
    std::vector<Reading> readings;
    // o, bu, şu before their oblique n (on-u, bun-lar): the pronoun before
    // on "ten" and the like, so it is counted with the n and read first.
    for (QStringView pronoun : {u"bu", u"şu", u"o"}) {
        const qsizetype oblique = pronoun.size() + 1;
        if (word.size() > oblique && word.startsWith(pronoun) && word[pronoun.size()] == u'n'
            && isChain(word, pronoun.size(), Pronoun, Sound::of(pronoun), Harmony::Strict))
            readings.push_back({pronoun.toString(), oblique, Harmony::Strict, false, Kind::Noun});
    }
    // The question particle, written apart but inflected (mı, musunuz, miydi).
    if (word.size() >= 2 && word[0] == u'm' && isHigh(word[1])
        && isChain(word, 2, FiniteZ, Sound::of(word.left(2)), Harmony::Strict))
        readings.push_back({QStringLiteral("mi"), 2, Harmony::Strict, false, Kind::Noun});
    for (qsizetype split = word.size(); split >= shortestStem; --split) {
        const QString surface = word.left(split);
        const QStringView rest = QStringView(word).mid(split);
        std::vector<Stem> stems = !rest.isEmpty() && isVowel(rest.front()) ? stemsBeforeVowel(surface)
                                                                            : std::vector<Stem>{{surface}};
        const QString narrowed = unnarrowedVerb(surface, rest);
        if (!narrowed.isEmpty())
            stems.push_back({narrowed, false, true});
        for (const Stem &stem : stems) {
            if (stem.noun)
                addNounReading(word, split, stem, readings);
            if (stem.verb)
                addVerbReading(word, split, stem, readings);
        }
    }
    std::stable_sort(readings.begin(), readings.end());
    return readings;
}

qsizetype apostropheIn(const QString &word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == u'\'' || word[i] == u'’')
            return i;
    }
    return -1;
}

// A name's endings follow an apostrophe (İstanbul'da, Unix’lerde); only the
// name, as written, is tried.
std::vector<QString> nameBeforeApostrophe(const QString &word, qsizetype apostrophe,
                                          const HeadwordTest &isHeadword)
{
    const QString name = word.left(apostrophe);
    const QString endings = turkishLower(word.mid(apostrophe + 1));
    const bool wellFormed = endings.isEmpty()
                            || isChain(endings, 0, Noun, Sound::of(turkishLower(name)), Harmony::Free);
    if (name.isEmpty() || !wellFormed || !isHeadword(name))
        return {};
    return {name};
}

} // namespace

std::vector<QString> TurkishWordForms::lemmas(const QString &word, const HeadwordTest &isHeadword) const
{
    if (word.size() > longestWord)
        return {};
    const qsizetype apostrophe = apostropheIn(word);
    if (apostrophe >= 0)
        return nameBeforeApostrophe(word, apostrophe, isHeadword);

    std::vector<Reading> readings = readingsOf(turkishLower(word));
    const auto derived = std::stable_partition(readings.begin(), readings.end(),
                                               [](const Reading &reading) { return !reading.derivedVerb; });
    std::vector<QString> found;
    QSet<QString> tried;
    bool verbFound = false;
    auto test = [&](const Reading &reading) {
        if (tried.contains(reading.lemma) || tried.size() == mostQuestions)
            return;
        tried.insert(reading.lemma);
        if (isHeadword(reading.lemma)) {
            found.push_back(reading.lemma);
            verbFound = verbFound || reading.kind == Kind::Verb;
        }
    };
    std::for_each(readings.begin(), derived, test);
    if (verbFound)
        std::for_each(derived, readings.end(), test);
    return found;
}
