#pragma once

#include "DictionaryRow.h"
#include "MoCatalogue.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Collects English→Turkish term pairs from translation catalogues: short
// interface texts such as "Save As" → "Farklı Kaydet". A term that several
// catalogues render differently lists its renderings, the most frequent
// first. A text left untranslated is a rendering too: "program" is the
// Turkish word as well (GlossaryFilter tells).
class TermMiner
{
public:
    static constexpr qsizetype longestTerm = 3; // words

    // The text as a term: accelerator marks (_ ~ &) and a trailing "…" or
    // ":" removed; nothing when it holds a placeholder, a digit, markup or
    // any other sign, or more than three words.
    static std::optional<QString> cleanTerm(const QString &text);

    void add(const MoMessage &message);
    void add(const std::vector<MoMessage> &catalogue);

    // One row per English term, in the order of their headwords, so that the
    // same catalogues always give the same rows.
    std::vector<DictionaryRow> rows() const;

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

    QHash<QString, Term> m_terms; // by folded English text
    int m_seen = 0;
};
