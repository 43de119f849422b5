#pragma once
// The host command protocol over one link: frames a command with the unit
// address, receives and unframes the one answer, and tells an accepted answer
// from a rejection. Exchanges are strictly one command, one answer.
#include <array>
#include <memory>
#include <string>

#include "comm/CCommLink.h"
#include "platform/Prompt.h"

namespace rt {

// Index of the protocol's name.
enum ProtocolNameIndex : int { kProtocolTerminal = 0, kProtocolMinicomputer = 1, kProtocolOverIp = 2 };

class CHostProtocol {
public:
    // The answer area: the prefix and up to 4096 bytes after it.
    static constexpr int kReceiveBufferSize = 4097;

    virtual ~CHostProtocol() = default;
    CHostProtocol(const CHostProtocol&) = delete;
    CHostProtocol& operator=(const CHostProtocol&) = delete;

    // Purges the link's input and writes the framed command (length 0: up to the
    // terminating zero). A unit address that two digits cannot carry is refused
    // with status 2 and nothing is sent.
    bool SendCommand(const char* command, int length = 0);
    bool SendCommand(const std::string& command) { return SendCommand(command.c_str(), static_cast<int>(command.size())); }

    // Reads one answer: 0 accepted (`text` holds the answer text), 8 rejected
    // (rejectCode()), 9 malformed, any other the link's failure. The link's status
    // is set to the result.
    int ReceiveResponse(std::string& text);

    std::string RejectionText() const;
    // A rejection as "%1 - %2" with the caller's style, any other status through
    // the link's ReportError; returns the user's choice.
    Answer ReportRejection(const std::string& heading, unsigned style);

    const char* name() const { return m_pszName; }
    int protocolIndex() const { return m_nProtocolIndex; }
    int address() const { return m_nAddress; }
    void setAddress(int address) { m_nAddress = address; }
    int rejectCode() const { return m_nRejectCode; }
    CCommLink& link() { return *m_pLink; }
    const CCommLink& link() const { return *m_pLink; }

protected:
    CHostProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link, int protocolIndex, std::string prefix,
                  std::string suffix, char end);

    // What follows the suffix on the wire, sent as a second write.
    virtual std::string trailerOf(const std::string& frame) const = 0;
    // Checks the received frame (prefix at 0, `received` bytes after it, ending
    // with the end character) and returns where the answer text ends, or -1 with
    // the link's status set when the frame is not sound.
    virtual int frameEnd(int received) = 0;

    std::array<char, kReceiveBufferSize> m_buffer{};
    std::unique_ptr<CCommLink> m_pLink;

private:
    bool skipToPrefix();

    Prompt& m_prompt;
    const char* m_pszName;
    int m_nAddress = 1;
    int m_nProtocolIndex;
    int m_nRejectCode = 0;
    std::string m_strPrefix;
    std::string m_strSuffix;
    char m_chEnd;
};

} // namespace rt
