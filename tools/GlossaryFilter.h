#pragma once

#include "DictionaryRow.h"
#include "SpellingDictionary.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Keeps in a computing glossary mined from translation catalogues the terms
// a reader looks up (single words, short noun phrases) and drops the rest of
// an interface's texts: messages ("getting updates"), commands ("edit pivot
// table"), fragments ("insert as", "green a"), names of code ("fflush
// failed", "TDIST") and the titles of groups of settings ("debugging
// options", "table style settings"), and phrases of three words or more,
// which an interface builds of its terms ("pack compression level",
// "ignore empty rows") and which a reader looks up by the terms they hold.
// A term the computing vocabulary lists is kept whatever its shape, and so
// is a long phrase the English dictionary lists ("degrees of freedom").
class GlossaryFilter
{
public:
    enum class Verdict { Term, Message, Command, Fragment, Code, Untranslated, OrdinaryWord, SettingsGroup, LongPhrase, Count };

    // `vocabulary`: lower-cased headwords of a computing dictionary (FOLDOC);
    // `phrases`: lower-cased phrases an English dictionary lists as words
    // of their own (WordNetPhrases); `mostlyVerbs`: English words readers
    // meet more often as verbs (WordNetUsage).
    GlossaryFilter(QSet<QString> vocabulary, QSet<QString> phrases, QSet<QString> mostlyVerbs,
                   const SpellingDictionary &english, const SpellingDictionary &turkish);

    // The headwords of a dictd index (lower-cased, as dictd writes them).
    static QSet<QString> dictdHeadwords(const QString &indexPath); // throws RuntimeError

    // What the row is; a Term's meaning loses renderings that only repeat
    // the English word, unless that is the Turkish word as well ("program").
    Verdict judge(DictionaryRow &row) const;
    // The rows' terms, and the words their phrases share (`sharedFirstWords`).
    std::vector<DictionaryRow> terms(const std::vector<DictionaryRow> &rows);
    // The rows `terms` left out as a word of grammar or of the calendar
    // ("next" → "sonraki"): no terms, but the catalogues translate them as
    // the language does, and Türkçe–İngilizce reads them backwards.
    const std::vector<DictionaryRow> &ordinaryWords() const { return m_ordinaryWords; }
    // Words the glossary has only inside its terms, as terms of their own:
    // "software" → "yazılım" where "software source name" is "yazılım
    // kaynağı ismi", "software surfaces" "yazılım yüzeyleri", and so on.
    // Catalogues rarely translate a word alone that their phrases all share.
    std::vector<DictionaryRow> sharedFirstWords(const std::vector<DictionaryRow> &terms) const;
    // A rendering as a Turkish dictionary lists it: the command "tıkla" for
    // the verb "click" as "tıklamak"; "yıl" for "year" stays "yıl", though
    // "yılmak" is a verb too, and so do the noun "ağ" for "network", which
    // readers do not meet as a verb more often, and the nouns "okuma" and
    // "çıkış" made of verbs.
    // `terms` gives its rows and the ordinary words in this form.
    QString dictionaryForm(const QString &english, const QString &rendering) const;
    // A phrase whose English and every Turkish rendering end in plurals, in
    // the singular ("smart tags" → "akıllı etiketler" as "smart tag" →
    // "akıllı etiket"), as Türkçe–İngilizce lists words; any other term as
    // it is.
    DictionaryRow inTheSingular(const DictionaryRow &term) const;
    int dropped(Verdict verdict) const { return m_dropped[static_cast<size_t>(verdict)]; }
    int sharedWordsAdded() const { return m_sharedWordsAdded; }

private:
    // Appends the rows' terms to `kept` and their long phrases to `longPhrases`.
    void separate(const std::vector<DictionaryRow> &rows, std::vector<DictionaryRow> &kept,
              std::vector<DictionaryRow> &longPhrases);
    bool isKnownWord(const QString &word) const;
    QString englishSingular(const QString &englishWord) const; // empty unless a plural
    QString turkishSingular(const QString &turkishWord) const; // empty unless a plural
    QStringList withoutOtherForms(const QStringList &renderings, bool englishPlural) const;
    QString inDictionaryForm(const DictionaryRow &row) const;
    bool isNounOfAVerb(const QString &rendering) const;
    QString infinitive(const QString &turkishWord) const; // empty unless a verb's stem
    bool isVerbWithEnding(const QString &turkishWord, const QStringList &endings) const;

    QSet<QString> m_vocabulary;
    QSet<QString> m_phrases;
    QSet<QString> m_mostlyVerbs;
    const SpellingDictionary &m_english;
    const SpellingDictionary &m_turkish;
    std::array<int, static_cast<size_t>(Verdict::Count)> m_dropped{};
    std::vector<DictionaryRow> m_ordinaryWords;
    int m_sharedWordsAdded = 0;
};
