#pragma once
// Answers of one host-protocol framing, read one after another from the input
// until it is used up. Each answer is accepted, rejected, malformed or a time-out,
// and an accepted text fits the answer area.
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "MemoryLink.h"
#include "comm/CHostProtocol.h"
#include "support/FakePlatform.h"

namespace rt::fuzz {

template <typename Protocol>
void receiveAllAnswers(const std::uint8_t* data, std::size_t size)
{
    test::FakePrompt prompt;
    auto owned = std::make_unique<MemoryLink>(prompt, std::span(data, size));
    const MemoryLink& link = *owned;
    Protocol protocol(prompt, std::move(owned));
    while (!link.exhausted()) {
        std::string text;
        const int status = protocol.ReceiveResponse(text);
        check(status == kCommOk || status == kCommRejected || status == kCommProtocolError || status == kCommTimeout,
              "an answer's status is one of its four outcomes");
        check(text.size() < CHostProtocol::kReceiveBufferSize, "the text fits the answer area");
        if (status == kCommRejected)
            check(!protocol.RejectionText().empty(), "every rejection code has a text");
    }
}

} // namespace rt::fuzz
