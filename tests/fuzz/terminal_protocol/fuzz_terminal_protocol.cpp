// Answers in the terminal framing ("*", address, text, CR LF) as the host reads them.
#include "ProtocolHarness.h"
#include "comm/CTerminalProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::fuzz::receiveAllAnswers<rt::CTerminalProtocol>(data, size);
    return 0;
}
