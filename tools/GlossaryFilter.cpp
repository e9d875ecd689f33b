#include "GlossaryFilter.h"

#include "base/RuntimeError.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <algorithm>

namespace {

// Words that make a sentence of a text: "cannot set niceness", "timeout was reached".
bool isSentenceWord(const QString &word)
{
    static const QSet<QString> words = [] {
        const QStringList list = QStringLiteral(
            "cannot can't can’t couldn't couldn’t could unable failed fails not no is are was were has have had will "
            "does do did doesn't doesn’t don't don’t isn't isn’t should must may you your we our please already too")
                                     .split(u' ');
        return QSet<QString>(list.begin(), list.end());
    }();
    return words.contains(word);
}

// Words a term does not begin or end with: "insert as", "to left", "icon only".
bool isFunctionWord(const QString &word)
{
    static const QSet<QString> words = [] {
        const QStringList list = QStringLiteral(
            "to of in on at by for from with as and or the a an only into than this that these those all any some "
            "if when then via per not very").split(u' ');
        return QSet<QString>(list.begin(), list.end());
    }();
    return words.contains(word);
}

// An adverb or a word of the calendar alone is no computing term, though an
// interface translates it and FOLDOC lists a few as commands or names: "sun"
// → "paz", "yesterday" → "dün", "always" → "her zaman".
bool isOrdinaryWordAlone(const QStringList &lowerWords)
{
    static const QSet<QString> words = [] {
        const QStringList list = QStringLiteral(
            "about above after again always before below between both down during each either else every inside less "
            "more never next no none now off other outside over since through today tomorrow toward towards under up "
            "where yes yesterday "
            "january february march april may june july august september october november december "
            "jan feb mar apr jun jul aug sep sept oct nov dec "
            "monday tuesday wednesday thursday friday saturday sunday mon tue wed thu fri sat sun").split(u' ');
        return QSet<QString>(list.begin(), list.end());
    }();
    return lowerWords.size() == 1 && words.contains(lowerWords.front());
}

// "clicks the button": an article inside makes a clause of a text.
bool isArticle(const QString &word)
{
    return word == u"the" || word == u"a" || word == u"an";
}

// "reinstalled" → "yeniden kuruldu", "hashing disabled" → "sağlama iptal
// edildi": a state reported in the past tense is a status message.
bool reportsAState(const QString &englishWord, const QString &turkishWord)
{
    static const QStringList past = QStringLiteral("dı di du dü tı ti tu tü").split(u' ');
    return englishWord.endsWith(QStringLiteral("ed")) && turkishWord.size() > 4
           && std::any_of(past.begin(), past.end(), [&](const QString &ending) { return turkishWord.endsWith(ending); });
}

// "invalid port number", "unknown host", "unexpected token", "malformed
// CRC": what a program says of input it rejects names an error, not a thing.
bool namesAnError(const QStringList &words)
{
    static const QSet<QString> faults = QSet<QString>{u"invalid"_qs, u"unknown"_qs, u"unexpected"_qs, u"unsupported"_qs,
        u"unterminated"_qs, u"unrecognized"_qs, u"malformed"_qs, u"corrupt"_qs, u"corrupted"_qs, u"incorrect"_qs,
        u"insufficient"_qs, u"missing"_qs, u"bad"_qs, u"wrong"_qs, u"illegal"_qs};
    return words.size() > 1 && faults.contains(words.first());
}

// "debugging options", "slide properties", "filter settings": the title of
// a page or group in a settings dialog, whatever its subject.
bool titlesSettings(const QStringList &words)
{
    static const QSet<QString> settings{u"options"_qs, u"settings"_qs, u"preferences"_qs, u"properties"_qs};
    return words.size() > 1 && settings.contains(words.last());
}

// Turkish words that stand for a placeholder cut out of a message: "sadece
// şundaki alan" was "find only in %s".
bool isPlaceholderWord(const QString &word)
{
    static const QStringList words = QStringLiteral("şu şunu şuna şunda şundaki şunun şundan bu bunu buna").split(u' ');
    return words.contains(word);
}

// "alınıyor", "çalıştırılamadı", "ayarlanamıyor": a verb in a tense, which
// terms do not have; "yapılırken" ("ağaçlar yapılırken hata"): a clause of
// time, longer than the adverb "erken".
bool isFiniteVerb(const QString &word)
{
    static const QStringList endings = QStringLiteral("yor yordu madı medi amaz emez").split(u' ');
    constexpr qsizetype adverbLength = 5;
    return std::any_of(endings.begin(), endings.end(), [&](const QString &ending) { return word.endsWith(ending); })
           || (word.size() > adverbLength && word.endsWith(QStringLiteral("rken")));
}

// "sertifikaları ihraç eder": the verb of a compound verb in the aorist,
// which the Turkish reference lists as the nouns "eder" (price) and "olur".
bool isAuxiliaryInTheAorist(const QString &word)
{
    return word == u"eder" || word == u"olur";
}

const QStringList &pluralEndings()
{
    static const QStringList endings{u"lar"_qs, u"ler"_qs};
    return endings;
}

bool isPlural(const QString &word)
{
    static const QStringList endings = QStringLiteral("lar ler ları leri").split(u' ');
    return std::any_of(endings.begin(), endings.end(), [&](const QString &ending) { return word.endsWith(ending); });
}

// "komut eksik", "parmakizi geçersiz", "kapak açık": a subject and the state
// it is reported in, a status message. Turkish puts an adjective before its
// noun, so a term ends in its noun ("geçersiz değer"), never in one of these.
bool isStateClause(const QStringList &turkishWords)
{
    static const QStringList states = QStringLiteral("eksik yok kayıp boş geçersiz geçerli hatalı bozuk hasarlı başarılı "
                                                     "başarısız gerekli mevcut hazır etkin kapalı uyumsuz elverişli")
                                          .split(u' ');
    return turkishWords.size() > 1 && states.contains(turkishWords.last());
}

// "seçenekler geçersiz", "dosya türleri farklı", "argümanlar renkli": a plural
// subject and what is said of it, a status message. A term's plural stands
// last ("geçici dosyalar") or before its head ("belgeler klasörü").
bool isPluralClause(const QStringList &turkishWords)
{
    static const QStringList predicates = QStringLiteral("lı li lu lü sız siz suz süz").split(u' ');
    const QString &last = turkishWords.last();
    return turkishWords.size() > 1 && std::any_of(turkishWords.begin(), turkishWords.end() - 1, isPlural)
           && !isPlural(last)
           && std::any_of(predicates.begin(), predicates.end(), [&](const QString &ending) { return last.endsWith(ending); });
}

// A capital after a small letter: "NnCcEeOoQq", "fastImport", and in a
// rendering "stdÇ" for "stdout".
bool hasCapitalInside(const QString &word)
{
    for (qsizetype i = 1; i < word.size(); ++i)
        if (word[i].isUpper() && word[i - 1].isLower())
            return true;
    return false;
}

// That, or a long word in capitals ("TDIST", "MERGERR"), names something in code.
bool looksLikeCode(const QString &word)
{
    constexpr qsizetype longestAcronym = 4;
    return hasCapitalInside(word) || (word.size() > longestAcronym && word == word.toUpper());
}

} // namespace

GlossaryFilter::GlossaryFilter(QSet<QString> vocabulary, QSet<QString> phrases, QSet<QString> mostlyVerbs,
                               const SpellingDictionary &english, const SpellingDictionary &turkish)
    : m_vocabulary(std::move(vocabulary)), m_phrases(std::move(phrases)), m_mostlyVerbs(std::move(mostlyVerbs)),
      m_english(english), m_turkish(turkish)
{
}

QSet<QString> GlossaryFilter::dictdHeadwords(const QString &indexPath)
{
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly))
        throw RuntimeError(1007, QStringLiteral("%1 okunamadı: %2").arg(indexPath, index.errorString()));
    QSet<QString> headwords;
    while (!index.atEnd())
        headwords.insert(QString::fromUtf8(index.readLine()).section(u'\t', 0, 0).toLower());
    return headwords;
}

bool GlossaryFilter::isKnownWord(const QString &word) const
{
    return m_english.contains(word) || m_vocabulary.contains(word.toLower());
}

// "lines" → "line", "boxes" → "box", "properties" → "property"; not "series", "class", "status".
QString GlossaryFilter::englishSingular(const QString &englishWord) const
{
    if (!englishWord.endsWith(u's') || englishWord.endsWith(QStringLiteral("ss")))
        return {};
    QStringList singulars{englishWord.chopped(1)};
    if (englishWord.endsWith(QStringLiteral("ies")))
        singulars.prepend(englishWord.chopped(3) + u'y');
    if (englishWord.endsWith(QStringLiteral("es")))
        singulars.append(englishWord.chopped(2));
    for (const QString &singular : std::as_const(singulars))
        if (m_english.contains(singular))
            return singular;
    return {};
}

// "satırlar" → "satır"; not "içindekiler" (contents), whose singular is no
// word the Turkish reference lists.
QString GlossaryFilter::turkishSingular(const QString &turkishWord) const
{
    for (const QString &ending : pluralEndings())
        if (turkishWord.endsWith(ending) && m_turkish.contains(turkishWord.chopped(ending.size())))
            return turkishWord.chopped(ending.size());
    return {};
}

DictionaryRow GlossaryFilter::inTheSingular(const DictionaryRow &term) const
{
    // A word in the plural is left as it is: its singular is the dictionary's
    // own headword ("alternatif", "öneri"), whose senses a term would cut
    // short, and the plural keeps its own ("resimler" images).
    if (!term.headword.contains(u' '))
        return term;
    const auto lastWordInSingular = [](const QString &phrase, const auto &singular) {
        const qsizetype blank = phrase.lastIndexOf(u' ');
        const QString word = singular(phrase.mid(blank + 1));
        return word.isEmpty() ? QString() : phrase.left(blank + 1) + word;
    };
    const QString english = lastWordInSingular(term.headword, [this](const QString &w) { return englishSingular(w); });
    if (english.isEmpty())
        return term;
    QStringList renderings;
    for (const QString &rendering : term.meaning.split(QStringLiteral(", "))) {
        const QString singular = lastWordInSingular(rendering, [this](const QString &w) { return turkishSingular(w); });
        if (singular.isEmpty())
            return term;
        if (!renderings.contains(singular))
            renderings.append(singular);
    }
    return {english, renderings.join(QStringLiteral(", "))};
}

// "derece, dereceler", "tür, türü", "yeni ad, yeni adı": each message
// needed the word in its own number or case; a glossary lists it once,
// bare, in the English headword's number. After a verb's stem the ending
// makes another word: "say" (count) and "sayı" (number).
QStringList GlossaryFilter::withoutOtherForms(const QStringList &renderings, bool englishPlural) const
{
    static const QStringList possessiveEndings{u"ı"_qs,  u"i"_qs,  u"u"_qs,  u"ü"_qs,    u"sı"_qs,
                                               u"si"_qs, u"su"_qs, u"sü"_qs, u"ları"_qs, u"leri"_qs};
    const auto endsIn = [this](const QString &form, const QString &word, const QStringList &endings) {
        return infinitive(word).isEmpty()
               && std::any_of(endings.begin(), endings.end(), [&](const QString &ending) { return form == word + ending; });
    };
    QStringList kept;
    for (const QString &rendering : renderings) {
        const bool otherForm = std::any_of(renderings.begin(), renderings.end(), [&](const QString &other) {
            return endsIn(rendering, other, possessiveEndings)
                   || (englishPlural ? endsIn(other, rendering, pluralEndings()) : endsIn(rendering, other, pluralEndings()));
        });
        if (!otherForm)
            kept.append(rendering);
    }
    return kept;
}

// "düzenle", "kabul et", "sil": a verb's stem, which Turkish uses as the
// command form; the infinitive tells it.
QString GlossaryFilter::infinitive(const QString &turkishWord) const
{
    for (const QString &ending : {QStringLiteral("mak"), QStringLiteral("mek")})
        if (m_turkish.contains(turkishWord + ending))
            return turkishWord + ending;
    return {};
}

// "gösterir", "sınar" (the aorist) or "girin", "seçiniz", "belirleyin" (the
// imperative): a verb's stem with an ending, which the Turkish reference
// does not list as a word, as it does the nouns "değer", "dizin", "yığın".
bool GlossaryFilter::isVerbWithEnding(const QString &word, const QStringList &endings) const
{
    return !m_turkish.contains(word) && !isPlural(word)
           && std::any_of(endings.begin(), endings.end(), [&](const QString &ending) {
                  return word.size() > ending.size() + 1 && word.endsWith(ending) && !infinitive(word.chopped(ending.size())).isEmpty();
              });
}

QString GlossaryFilter::dictionaryForm(const QString &english, const QString &rendering) const
{
    const QString stem = english.endsWith(u'e') ? english.chopped(1) : english;
    const bool englishVerb = !english.contains(u' ') && m_english.contains(stem + QStringLiteral("ing"));
    if (!englishVerb || rendering.contains(u' ') || isNounOfAVerb(rendering))
        return rendering;
    // A stem that is a noun too ("ağ", "dal", "kes") is the command only
    // where readers meet the English word as a verb more often: "network"
    // is no "ağmak", "shingle" no "çakılmak", "cut" is "kesmek".
    const bool noun = std::any_of(pluralEndings().begin(), pluralEndings().end(),
                                  [&](const QString &ending) { return m_turkish.spells(rendering + ending); });
    if (noun && !m_mostlyVerbs.contains(english.toLower()))
        return rendering;
    const QString verb = infinitive(rendering);
    return verb.isEmpty() ? rendering : verb;
}

// "okuma", "indirme" (the verb's -ma noun) and "çıkış", "giriş" (its -ış
// noun): with "mak" these would be another verb or its negative.
bool GlossaryFilter::isNounOfAVerb(const QString &rendering) const
{
    static const QStringList actionEndings = QStringLiteral("ış iş uş üş").split(u' ');
    const bool actionNoun = std::any_of(actionEndings.begin(), actionEndings.end(), [&](const QString &ending) {
        return rendering.endsWith(ending) && !infinitive(rendering.chopped(ending.size())).isEmpty();
    });
    const bool verbalNoun = (rendering.endsWith(QStringLiteral("ma")) || rendering.endsWith(QStringLiteral("me")))
                            && m_turkish.contains(rendering + u'k');
    return actionNoun || verbalNoun;
}

// "connect" → "bağlan", the button, is "bağlanmak" as a dictionary lists
// it, both in the glossary and read backwards.
QString GlossaryFilter::inDictionaryForm(const DictionaryRow &row) const
{
    QStringList renderings;
    for (const QString &rendering : row.meaning.split(QStringLiteral(", "))) {
        const QString form = dictionaryForm(row.headword, rendering);
        if (!renderings.contains(form))
            renderings.append(form);
    }
    return renderings.join(QStringLiteral(", "));
}

GlossaryFilter::Verdict GlossaryFilter::judge(DictionaryRow &row) const
{
    // "YEAR" → "YIL" is the word "year" in capitals, as spreadsheet
    // functions are named; "HTML" has no lower-case form.
    const bool englishInCapitals = row.headword == row.headword.toUpper();
    QStringList headwordWords = row.headword.split(u' ');
    for (QString &word : headwordWords)
        if (word.size() > 3 && word == word.toUpper() && m_english.containsLowerCase(word.toLower()))
            word = word.toLower();
    row.headword = headwordWords.join(u' ');

    const QString english = row.headword.toLower();
    const QStringList words = row.headword.split(u' ', Qt::SkipEmptyParts);
    const QStringList lowerWords = english.split(u' ', Qt::SkipEmptyParts);
    const bool listed = m_vocabulary.contains(english);

    QStringList renderings;
    for (const QString &text : row.meaning.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const bool shouted = text.size() > 1 && text == text.toUpper();
        const QString rendering = shouted && m_turkish.containsLowerCase(m_turkish.lowerCase(text)) ? m_turkish.lowerCase(text) : text;
        // A rendering that repeats the English is kept only where Turkish
        // has the word too, and the English is no function's name ("VAR");
        // one left in capitals is no word.
        const bool untranslated = rendering.toLower() == english
                                  && (englishInCapitals || !m_turkish.containsLowerCase(m_turkish.lowerCase(rendering)));
        const bool stillShouted = !englishInCapitals && rendering.size() > 1 && rendering == rendering.toUpper();
        if (!untranslated && !stillShouted && !renderings.contains(rendering))
            renderings.append(rendering);
    }
    if (renderings.isEmpty())
        return Verdict::Untranslated;
    renderings = withoutOtherForms(renderings, !englishSingular(lowerWords.last()).isEmpty());
    row.meaning = renderings.join(QStringLiteral(", "));

    static const QStringList aorist = QStringLiteral("ır ir ur ür ar er r").split(u' ');
    static const QStringList past = QStringLiteral("dı di du dü tı ti tu tü").split(u' ');
    static const QStringList imperative = QStringLiteral("iniz ınız unuz ünüz yin yın yun yün in ın un ün").split(u' ');
    const QStringList turkishWords = renderings.first().split(u' ', Qt::SkipEmptyParts);
    const bool phrase = turkishWords.size() > 1;
    if (std::any_of(lowerWords.begin(), lowerWords.end(), isSentenceWord)
        || std::any_of(turkishWords.begin(), turkishWords.end(), isFiniteVerb)
        || reportsAState(lowerWords.last(), turkishWords.last()) || namesAnError(lowerWords) || isStateClause(turkishWords)
        || isPluralClause(turkishWords)
        || (phrase && (isVerbWithEnding(turkishWords.last(), aorist) || isVerbWithEnding(turkishWords.last(), past)
                       || isAuxiliaryInTheAorist(turkishWords.last()))))
        return Verdict::Message;
    // FOLDOC's "at" and "by" are commands; the catalogues translate the
    // words ("zaman", "tarafından").
    if (isOrdinaryWordAlone(lowerWords) || (listed && isFunctionWord(english)))
        return Verdict::OrdinaryWord;
    // "stdout" → "stdÇ", "oO" → "tT": what a translator made of a name or
    // a sample of letters is no term, though FOLDOC lists the English.
    if (listed && std::none_of(turkishWords.begin(), turkishWords.end(), hasCapitalInside))
        return Verdict::Term;
    if (titlesSettings(lowerWords))
        return Verdict::SettingsGroup;
    if (std::any_of(words.begin(), words.end(), looksLikeCode) || std::any_of(turkishWords.begin(), turkishWords.end(), hasCapitalInside)
        || !std::all_of(words.begin(), words.end(), [this](const QString &word) {
               return word.split(u'-').size() > 1 || isKnownWord(word);
           }))
        return Verdict::Code;
    if (isFunctionWord(lowerWords.first()) || isFunctionWord(lowerWords.last())
        || std::any_of(lowerWords.begin(), lowerWords.end(), isArticle)
        || std::any_of(lowerWords.begin(), lowerWords.end(), [](const QString &word) { return word.size() == 1; })
        || std::any_of(turkishWords.begin(), turkishWords.end(), isPlaceholderWord))
        return Verdict::Fragment;
    // "metin canlandırma" ends in a noun made of a verb, which "mak" makes
    // the verb's negative, not a command.
    if ((words.size() > 1 && !infinitive(turkishWords.last()).isEmpty() && !isNounOfAVerb(turkishWords.last()))
        || (phrase && isVerbWithEnding(turkishWords.last(), imperative)))
        return Verdict::Command;
    constexpr qsizetype longestPhrase = 2;
    if (lowerWords.size() > longestPhrase && !m_phrases.contains(english))
        return Verdict::LongPhrase;
    return Verdict::Term;
}

std::vector<DictionaryRow> GlossaryFilter::terms(const std::vector<DictionaryRow> &rows)
{
    std::vector<DictionaryRow> kept;
    std::vector<DictionaryRow> longPhrases;
    separate(rows, kept, longPhrases);
    // A long phrase is no term of its own, but its first word is a term's
    // as much as a short phrase's is.
    std::vector<DictionaryRow> phrases = kept;
    phrases.insert(phrases.end(), longPhrases.begin(), longPhrases.end());
    const size_t termCount = kept.size();
    separate(sharedFirstWords(phrases), kept, longPhrases);
    m_sharedWordsAdded += static_cast<int>(kept.size() - termCount);
    return kept;
}

void GlossaryFilter::separate(const std::vector<DictionaryRow> &rows, std::vector<DictionaryRow> &kept,
                              std::vector<DictionaryRow> &longPhrases)
{
    for (DictionaryRow row : rows) {
        const Verdict verdict = judge(row);
        if (verdict == Verdict::Term || verdict == Verdict::OrdinaryWord)
            row.meaning = inDictionaryForm(row);
        if (verdict == Verdict::Term)
            kept.push_back(std::move(row));
        else
            ++m_dropped[static_cast<size_t>(verdict)];
        if (verdict == Verdict::OrdinaryWord)
            m_ordinaryWords.push_back(row);
        else if (verdict == Verdict::LongPhrase)
            longPhrases.push_back(row);
    }
}

std::vector<DictionaryRow> GlossaryFilter::sharedFirstWords(const std::vector<DictionaryRow> &terms) const
{
    // Three agreeing terms, so that one translator's choice is not enough.
    constexpr qsizetype fewestTerms = 3;
    QSet<QString> headwords;
    QMap<QString, QStringList> firstRenderings; // by first English word: the first Turkish words
    for (const DictionaryRow &row : terms) {
        headwords.insert(row.headword.toLower());
        const QStringList english = row.headword.toLower().split(u' ');
        const QStringList turkish = row.meaning.section(QStringLiteral(", "), 0, 0).split(u' ');
        // "authentication method" is "kimlik doğrulama yöntemi": only word for word
        // do the first words stand for each other.
        if (english.size() > 1 && english.size() == turkish.size())
            firstRenderings[english.first()].append(m_turkish.lowerCase(turkish.first()));
    }
    std::vector<DictionaryRow> shared;
    for (auto it = firstRenderings.cbegin(); it != firstRenderings.cend(); ++it) {
        const QString &english = it.key();
        const QString &turkish = it->first();
        if (it->size() >= fewestTerms && it->count(turkish) == it->size() && !headwords.contains(english)
            && turkish != english && m_english.containsLowerCase(english) && m_turkish.containsLowerCase(turkish))
            shared.push_back({english, turkish});
    }
    return shared;
}
