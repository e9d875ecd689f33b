#pragma once

#include "DictionaryRow.h"

#include <QByteArray>
#include <QString>
#include <vector>

// WordNet's exception lists (Debian's wordnet-base): the English inflected
// forms its ending rules cannot reach, one line each, "form lemma…", with
// '_' joining the words of a phrase.
namespace WordNetExceptions {

// The lists read, nouns first; throws RuntimeError naming a list that is
// missing or unreadable.
std::vector<IrregularForm> read(const QString &folder);

// One list's lines, a phrase's words joined by blanks as the headwords have
// them; a form that is its own lemma says nothing and is left out.
std::vector<IrregularForm> parse(const QByteArray &text);

} // namespace WordNetExceptions
