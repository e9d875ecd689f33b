#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Another spelling or name of a headword that the source lists beside it
// ("wadi, wady", "harbor, (ing.) harbour", "anteater, antbear").
struct OtherSpelling
{
    QString word;
    QString label;         // "(İng.)" for the British spelling, or empty
    QString pronunciation; // its own, with slashes, or empty

    bool operator==(const OtherSpelling &) const = default;
};

// A FreeDict article split into its parts: first line "headword /IPA/",
// then the senses, numbered "1. …" when there are several.
struct FreeDictEntry
{
    QString headword;
    QString pronunciation; // with its slashes, or empty
    QStringList senses;    // without their numbers
    std::vector<OtherSpelling> otherSpellings = {};

    static FreeDictEntry parse(const QString &article);

    // The text stored as the entry's meaning: the pronunciation on the first
    // line, then the senses, numbered when there is more than one, then the
    // other spellings.
    QString meaning() const;
    static QString numberedSenses(const QStringList &senses);

    // An abbreviation's sense begins "(kıs.)" (kısaltma), or "kls." as the
    // source sometimes misspells it.
    static bool spellsOutAbbreviation(const QString &sense);
    // An affix's sense begins "(önek)" or "(sonek)": "proto: (önek) birinci"
    // translates no word of its own.
    static bool namesAnAffix(const QString &sense);
};
