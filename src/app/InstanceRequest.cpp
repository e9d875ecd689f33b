/*
 * Turns a single-instance request into one newline-ended line and back. Decode accepts only a line
 * that encode could have produced: a known command, a length within the limit, and an optional
 * token of printable ASCII with no spaces.
 */
#include "InstanceRequest.h"

#include <algorithm>

namespace {

const QByteArray showWord = QByteArrayLiteral("MIRSEL GOSTER");
const QByteArray lookUpWord = QByteArrayLiteral("MIRSEL ARA-SECILI");

// Tokens are opaque to clients, but every compositor hands out printable
// ASCII; anything else would let a request smuggle a second line or a blank.
bool isTokenCharacter(char c)
{
    return c > ' ' && c < 127;
}

} // namespace

QByteArray InstanceRequest::encode() const
{
    QByteArray line = action == Action::Show ? showWord : lookUpWord;
    if (!activationToken.isEmpty())
        line += ' ' + activationToken;
    return line + '\n';
}

std::optional<InstanceRequest> InstanceRequest::decode(const QByteArray &line)
{
    if (line.size() > maxLineLength || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray text = line.chopped(1);
    // The command holds one space of its own, so the token starts after the second one. For
    // "MIRSEL GOSTER abc\n", blank is 13 and the token is "abc"; with no second space, blank is -1
    // and the whole text is the command.
    const qsizetype blank = text.indexOf(' ', text.indexOf(' ') + 1);
    const QByteArray command = blank < 0 ? text : text.left(blank);
    InstanceRequest request;
    if (command == showWord)
        request.action = Action::Show;
    else if (command == lookUpWord)
        request.action = Action::LookUpSelection;
    else
        return std::nullopt;
    if (blank >= 0) {
        // An empty token, left by a trailing space, is refused, so a decoded request encodes back
        // to the same line.
        request.activationToken = text.mid(blank + 1);
        if (request.activationToken.isEmpty()
            || !std::all_of(request.activationToken.begin(), request.activationToken.end(), isTokenCharacter))
            return std::nullopt;
    }
    return request;
}
