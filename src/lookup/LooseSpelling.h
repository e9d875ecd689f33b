#pragma once

#include "store/DictionaryCatalogue.h"

#include <QString>
#include <QStringList>

// The spellings a reader takes for the same word as a looked-up text: a
// Turkish word typed on a keyboard without Turkish letters ("kagit" for
// kâğıt, "ILK" for İLK), and a compound written joined, hyphened or in two
// words ("wellknown", "well-known", "well known").
class LooseSpelling
{
public:
    LooseSpelling(const QString &text, HeadwordLanguage language);

    // The search patterns ("ka*", "kâ*", …) whose headwords hold every
    // headword spelt like the text, save for one hyphened after its first
    // letter: the first two letters and the Turkish letters they may stand
    // for, and for a text of no more letters than that, only what joiners
    // may follow them. A handful, however long the text.
    QStringList searchPatterns() const;

    bool matches(const QString &headword) const;

private:
    // Letter case folded, hyphens and blanks dropped, Turkish letters as
    // their keyboard stand-ins when the text was typed without them.
    QString key(const QString &text) const;

    QString m_text;
    HeadwordLanguage m_language;
    bool m_keyboardStandIns; // a Turkish text without a Turkish letter
    QString m_key;
};
