#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

// The words of a Hunspell dictionary (.dic with its .aff), used as a
// spelling reference: whether a word is spelled right, and whether the
// language writes it only with a capital (a name).
//
// Single-letter affix flags (en_US) are expanded through the .aff's prefix
// and suffix rules, so "explored" is known from "explore/ZGDRS". Numeric
// flags (tr_TR: 6,000 suffixes on 370,000 stems, too many forms to list) are
// not; `spells` tries the suffixes a word ends with instead.
class SpellingDictionary
{
public:
    SpellingDictionary() = default;
    // Throws RuntimeError when either file cannot be read.
    SpellingDictionary(const QString &dicPath, const QString &affPath);
    // From the text of the two files, for tests.
    static SpellingDictionary fromText(const QString &dic, const QString &aff);

    bool isEmpty() const { return m_lowerCase.isEmpty(); }
    // In any letter case: "Internet", "internet" and "INTERNET" are all known.
    bool contains(const QString &word) const;
    // Known, or a form the numeric flags make of a listed stem: tr_TR lists
    // "hastalık" and, by its flags, spells "hastalığa" and "hastalıktan".
    bool spells(const QString &word) const;
    // Known in lower case, as a common word rather than a name or acronym.
    bool containsLowerCase(const QString &word) const { return m_lowerCaseOnly.contains(word); }
    // A known word and a short ending the list does not have: "gecesi" is
    // "gece" with one. The second asks for a common word: "hakkı" is "hak"
    // with one, though the list knows the name Hakkı.
    bool isFormOfWord(const QString &word) const { return beginsWithOneOf(m_lowerCase, word); }
    bool isFormOfCommonWord(const QString &word) const { return beginsWithOneOf(m_lowerCaseOnly, word); }
    // Known only with a capital: "İstanbul", "Finn".
    bool isName(const QString &word) const;
    // The capitalised spelling of a name; `word` itself otherwise.
    QString nameSpelling(const QString &word) const;

    // Folds case as the dictionary's language does: Turkish when its .aff
    // says LANG tr.
    QString lowerCase(const QString &word) const;

private:
    struct Suffixes;

    void addWord(const QString &word);
    bool beginsWithOneOf(const QSet<QString> &words, const QString &word) const;

    bool m_turkish = false;
    QSet<QString> m_lowerCase;      // every form, lower-cased
    QSet<QString> m_lowerCaseOnly;  // forms that occur in lower case
    QHash<QString, QString> m_names; // lower-cased name → its spelling
    std::shared_ptr<const Suffixes> m_suffixes; // the numeric flags' rules and the stems that carry them
};
