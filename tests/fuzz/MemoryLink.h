#pragma once
// A link whose received bytes are a harness's input and whose writes go
// nowhere; when the input is used up, a read times out as a silent line does.
#include <cstring>
#include <span>

#include "comm/CCommLink.h"

namespace rt::fuzz {

class MemoryLink : public CCommLink {
public:
    MemoryLink(Prompt& prompt, std::span<const std::uint8_t> input) : CCommLink(prompt), m_input(input)
    {
        m_nOpenState = 1;
    }

    int Write(const char* bytes, int length) override
    {
        return length > 0 ? length : static_cast<int>(std::strlen(bytes));
    }
    void Flush() override {}
    // Everything not yet read is still on its way, so there is nothing to discard.
    void PurgeInput() override {}
    std::string Describe(int) const override { return "memory"; }
    bool IsNetwork() const override { return false; }

    bool exhausted() const { return m_next == m_input.size(); }

protected:
    bool receiveByte(char& byte) override
    {
        if (exhausted()) {
            m_nStatus = kCommTimeout;
            return false;
        }
        byte = static_cast<char>(m_input[m_next++]);
        return true;
    }

private:
    std::span<const std::uint8_t> m_input;
    std::size_t m_next = 0;
};

} // namespace rt::fuzz
