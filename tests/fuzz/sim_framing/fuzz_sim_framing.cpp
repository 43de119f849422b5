// The simulator's request decoder. The first byte chooses the framing (bit 0)
// and the size of the pieces the rest arrives in (bits 1 to 4), since a request
// may be cut anywhere on the wire. Every decoded request must frame again into
// bytes that decode to the same request.
#include <algorithm>

#include "FuzzCheck.h"
#include "sim/Framing.h"

namespace {

using namespace rt::sim;

void checkRequest(Framing framing, const Request& request)
{
    rt::fuzz::check(request.address >= 0 && request.address <= 99, "two address digits");
    FrameDecoder again(framing);
    const std::string frame = frameRequest(framing, request.address, request.command);
    again.feed(frame.data(), frame.size());
    const auto decoded = again.next();
    rt::fuzz::check(decoded && decoded->address == request.address && decoded->command == request.command,
                    "a decoded request frames into itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Framing framing = (data[0] & 1) ? Framing::Minicomputer : Framing::Terminal;
    const std::size_t piece = ((data[0] >> 1) & 0x0F) + 1;
    FrameDecoder decoder(framing);
    for (std::size_t at = 1; at < size; at += piece) {
        decoder.feed(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
        while (const auto request = decoder.next())
            checkRequest(framing, *request);
    }
    return 0;
}
