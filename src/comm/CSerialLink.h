#pragma once
// A link over a serial port (COM1 to COM99), mapped to a terminal device of this
// system. Links on the same COM number share one open port.
#include <string>

#include "comm/CCommLink.h"
#include "comm/SerialSettings.h"
#include "platform/Pump.h"

namespace rt {

class CSerialLink : public CCommLink {
public:
    // Opens COM `port` on `devicePath` with `settings`, unless another link has
    // it open already: then its handle is shared as it is. While a read waits
    // for the controller, `pump` (when given) keeps the interface alive.
    CSerialLink(Prompt& prompt, int port, const std::string& devicePath, const SerialSettings& settings,
                Pump* pump = nullptr);
    ~CSerialLink() override;

    int Write(const char* bytes, int length) override;
    void Flush() override;
    void PurgeInput() override;
    std::string Describe(int address) const override;
    bool IsNetwork() const override { return false; }

    int baudIndex() const { return m_nBaudIndex; }

protected:
    bool receiveByte(char& byte) override;

private:
    // The configured handle of a newly opened port, or -1 with the status set.
    int openDevice(const std::string& devicePath, const SerialSettings& settings);
    int handle() const;

    Pump* m_pump = nullptr;
    int m_nBaudIndex = 6;
    int m_nParity = kParityNone;
    int m_nDataBits = 8;
    int m_nStopBits = 1;
};

} // namespace rt
