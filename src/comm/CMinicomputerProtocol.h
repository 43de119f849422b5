#pragma once
// Minicomputer framing: STX, the unit address, the command, ETX, a longitudinal
// check byte and two pad bytes. Used on serial ports set to protocol 1.
#include <string_view>

#include "comm/CHostProtocol.h"

namespace rt {

class CMinicomputerProtocol : public CHostProtocol {
public:
    static constexpr char kStx = 0x02;
    static constexpr char kEtx = 0x03;

    CMinicomputerProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link);

    // Exclusive-or of every byte.
    static char Lrc(std::string_view bytes);

protected:
    std::string trailerOf(const std::string& frame) const override;
    int frameEnd(int received) override;
};

} // namespace rt
