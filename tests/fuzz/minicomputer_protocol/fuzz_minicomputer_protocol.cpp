// Answers in the minicomputer framing (STX, address, text, ETX, LRC, pads) as the host reads them.
#include "ProtocolHarness.h"
#include "comm/CMinicomputerProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::fuzz::receiveAllAnswers<rt::CMinicomputerProtocol>(data, size);
    return 0;
}
