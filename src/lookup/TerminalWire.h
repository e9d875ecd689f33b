#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What mirsel-ara and the running program say to each other over the local
// socket: the command line one way, the exit code and both outputs back.
// Plain C++: the terminal client must not need Qt. Every field is a
// decimal length, a line break and that many bytes.
namespace TerminalWire {

// The running program's socket in the runtime folder. The version is part
// of the name: another build may answer differently.
std::string socketPath(const std::string &runtimeFolder);

inline constexpr std::size_t largestRequest = 64 * 1024;

std::string request(const std::vector<std::string> &arguments);

struct Reading
{
    enum class State { Incomplete, Complete, Invalid } state;
    std::vector<std::string> fields;
};
// The request's arguments once all of it has come; Invalid for anything
// but a request (or one over largestRequest), which ends the conversation.
Reading readRequest(std::string_view received);

struct Answer
{
    int exitCode = 0;
    std::string out;
    std::string err;
};
std::string reply(const Answer &answer);
std::optional<Answer> readReply(std::string_view received); // nothing until it is whole and valid

} // namespace TerminalWire
