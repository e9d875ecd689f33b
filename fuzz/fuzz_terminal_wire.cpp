// What the running program reads from mirsel-ara's socket, and what
// mirsel-ara reads back. A request that reads must come back unchanged from
// its own encoding; so must a reply.
#include "lookup/TerminalWire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto reading = TerminalWire::readRequest(bytes);
    if (reading.state == TerminalWire::Reading::State::Complete && TerminalWire::request(reading.fields) != bytes)
        std::abort();
    if (const auto answer = TerminalWire::readReply(bytes); answer && TerminalWire::reply(*answer) != bytes)
        std::abort();
    return 0;
}
