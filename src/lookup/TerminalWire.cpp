/*
 * Frames the messages between mirsel-ara and the running program over a local socket. Every field
 * is its byte length in decimal, a newline, then exactly that many bytes. A request is a fixed
 * header line, a field holding the argument count, then that many argument fields; a reply is
 * three fields: exit code, standard output, standard error. readRequest tells Incomplete (wait for
 * more bytes) from Invalid (drop the client), so a server can call it again on its growing buffer
 * each time data arrives.
 */
#include "TerminalWire.h"

#include <charconv>

namespace TerminalWire {

namespace {

constexpr std::string_view requestHeader = "MIRSEL-ARA 1\n";
constexpr std::size_t largestArgumentCount = 256;
constexpr std::size_t largestReplyField = std::size_t(256) * 1024 * 1024; // every headword of a dictionary fits

// Decimal as std::to_string writes it: no sign but a leading minus, no
// leading zero, so every message has one spelling.
template<typename Number>
bool readNumber(std::string_view text, Number &number)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // "0" passes, while "007", "-0" (digits shorter than the text) and a bare "-" (no digits)
    // fail.
    if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || digits.size() < text.size())))
        return false;
    // The whole text, minus sign included, is parsed; the end check rejects trailing bytes such as
    // "12 ", and an unsigned Number rejects any minus.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

void appendField(std::string &out, std::string_view field)
{
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

// Reads one field at `pos`; Incomplete when its bytes have not all come.
Reading::State readField(std::string_view in, std::size_t &pos, std::string &field, std::size_t largest)
{
    const std::size_t lineEnd = in.find('\n', pos);
    if (lineEnd == std::string_view::npos)
        return in.size() - pos > 20 ? Reading::State::Invalid : Reading::State::Incomplete;
    std::size_t length = 0;
    if (!readNumber(in.substr(pos, lineEnd - pos), length))
        return Reading::State::Invalid;
    if (length > largest)
        return Reading::State::Invalid;
    // lineEnd is inside `in`, so this subtraction cannot wrap, while adding length to the position
    // could.
    if (in.size() - (lineEnd + 1) < length)
        return Reading::State::Incomplete;
    field.assign(in.substr(lineEnd + 1, length));
    pos = lineEnd + 1 + length;
    return Reading::State::Complete;
}

} // namespace

std::string socketPath(const std::string &runtimeFolder)
{
    // MIRSEL_VERSION is pasted into the literal, so builds of different versions listen on
    // different paths.
    return runtimeFolder + "/mirsel-ara-" MIRSEL_VERSION ".sock";
}

std::string request(const std::vector<std::string> &arguments)
{
    std::string out(requestHeader);
    // The count travels as a framed field of its own, read back with the same field reader.
    appendField(out, std::to_string(arguments.size()));
    for (const std::string &argument : arguments)
        appendField(out, argument);
    return out;
}

Reading readRequest(std::string_view received)
{
    const auto invalid = Reading{Reading::State::Invalid, {}};
    const auto incomplete = Reading{Reading::State::Incomplete, {}};
    // The size is checked before anything is parsed, so an oversized buffer is refused however it
    // is framed.
    if (received.size() > largestRequest)
        return invalid;
    // Any prefix of the header, down to an empty buffer, is still waiting for bytes.
    if (received.size() < requestHeader.size())
        return requestHeader.starts_with(received) ? incomplete : invalid;
    if (!received.starts_with(requestHeader))
        return invalid;
    std::size_t pos = requestHeader.size();
    std::string countField;
    if (const auto state = readField(received, pos, countField, largestRequest); state != Reading::State::Complete)
        return {state, {}};
    std::size_t count = 0;
    // The count is capped at 256 before the fields are allocated just below.
    if (!readNumber(countField, count) || count > largestArgumentCount)
        return invalid;
    Reading reading{Reading::State::Complete, std::vector<std::string>(count)};
    for (std::string &argument : reading.fields)
        if (const auto state = readField(received, pos, argument, largestRequest); state != Reading::State::Complete)
            return {state, {}};
    // Bytes left after the last argument make the whole request Invalid: one connection carries
    // exactly one request.
    return pos == received.size() ? reading : invalid;
}

std::string reply(const Answer &answer)
{
    std::string out;
    appendField(out, std::to_string(answer.exitCode));
    appendField(out, answer.out);
    appendField(out, answer.err);
    return out;
}

std::optional<Answer> readReply(std::string_view received)
{
    std::size_t pos = 0;
    std::string code;
    Answer answer;
    // The reply reader has no Incomplete state: any missing byte gives nullopt, so it expects the
    // whole reply at once.
    for (std::string *field : {&code, &answer.out, &answer.err})
        if (readField(received, pos, *field, largestReplyField) != Reading::State::Complete)
            return std::nullopt;
    // readNumber parses straight into the exit code's own type, and trailing bytes after the third
    // field refuse the reply.
    if (!readNumber(code, answer.exitCode) || pos != received.size())
        return std::nullopt;
    return answer;
}

} // namespace TerminalWire
