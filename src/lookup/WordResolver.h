#pragma once

#include "EnglishWordForms.h"
#include "HeadwordEntries.h"
#include "TurkishWordForms.h"

#include <vector>

class DictionaryDatabase;

// Which entry a looked-up text means, and how it was reached.
struct WordResolution
{
    enum class Route {
        None,      // nothing in the dictionary
        Itself,    // the text is a headword
        WordForm,  // an inflected form of the headword ("kitaplarımızdan" → kitap)
        Spelling,  // the headword spelt otherwise ("kagit" → kâğıt, "wellknown" → well-known)
        Beginning, // only the first headword that begins with the text
    };

    Route route = Route::None;
    HeadwordEntries entries; // empty for None

    // For the status line and mirsel-ara's standard error: how `text` led
    // to another headword than it spells, in the user's language; empty for
    // the headword itself and for one that only begins with the text.
    QString description(const QString &text) const;
};

// Answers a looked-up text as the reader meant it: the text itself when it
// is a headword, else the headword it is a form of, else the headword it is
// another spelling of (its British spelling too), and only then the first
// headword that begins with it.
// The window and the terminal lookup both answer through it.
class WordResolver
{
public:
    explicit WordResolver(DictionaryDatabase &database);

    // `pattern` is what the list of `text` searches (SearchText::pattern):
    // its first headword is the one that only begins with the text.
    WordResolution resolve(int dictionary, const QString &text, const QString &pattern);

private:
    HeadwordEntries headword(int dictionary, const QString &text);
    HeadwordEntries formOf(int dictionary, const QString &text);
    HeadwordEntries spellingOf(int dictionary, const QString &text);
    HeadwordEntries americanSpellingOf(int dictionary, const QString &text);

    DictionaryDatabase &m_database;
    TurkishWordForms m_turkish;
    EnglishWordForms m_english;
};
