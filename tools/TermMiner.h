#pragma once

#include "DictionaryRow.h"
#include "MoCatalogue.h"
#include "SpellingDictionary.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Collects English→Turkish term pairs from translation catalogues: short
// interface texts such as "Save As" → "Farklı Kaydet". A term that several
// catalogues render differently lists its renderings, the most frequent
// first. A text left untranslated is a rendering too: "program" is the
// Turkish word as well (GlossaryFilter tells). Lists of names are no terms:
// writing systems, colours and paper sizes are left out, and a writing
// system's rendering often names a people or a place ("Lycian" → "Likya");
// languages are kept apart, words of the language though no terms ("Welsh"
// → "Galce"). A spreadsheet function's name counts only where the Turkish
// reference knows it as a word ("SLOPE" → "EĞİM", not "SUBSTITUTE" →
// "YERİNEKOY").
class TermMiner
{
public:
    static constexpr qsizetype longestTerm = 3; // words

    // The references tell names ("Fourier", "Çince") and words ("eğim").
    TermMiner(const SpellingDictionary &englishReference, const SpellingDictionary &turkishReference);

    // The text as a term: accelerator marks (_ ~ &) and a trailing "…" or
    // ":" removed; nothing when it holds a placeholder, a digit, markup or
    // any other sign, or more than three words.
    static std::optional<QString> cleanTerm(const QString &text);

    void add(const MoMessage &message);
    void add(const std::vector<MoMessage> &catalogue);

    // One row per English term, in the order of their headwords, so that the
    // same catalogues always give the same rows.
    std::vector<DictionaryRow> rows() const;
    // The names of languages, as `rows` gives the terms.
    std::vector<DictionaryRow> languageRows() const;

private:
    struct Rendering
    {
        QString text;
        int count = 0;
        int firstSeen = 0;
    };
    struct Term
    {
        QString headword;
        QHash<QString, Rendering> renderings; // by folded text
    };

    using Terms = QHash<QString, Term>; // by folded English text
    static std::vector<DictionaryRow> rowsOf(const Terms &terms);

    const SpellingDictionary &m_englishReference;
    const SpellingDictionary &m_turkishReference;
    Terms m_terms;
    Terms m_languages;
    int m_seen = 0;
};
