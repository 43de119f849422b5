#pragma once
// The byte link to one controller: a serial port or a TCP connection. It moves
// raw bytes only; the host protocol frames them. Opening failures are silent:
// the link stays not open and the caller reports.
#include <span>
#include <string>

#include "comm/CommStatus.h"
#include "platform/Prompt.h"

namespace rt {

class CCommLink {
public:
    // A terminator outside 0 to 255 reads a count of bytes.
    static constexpr int kCountMode = -1;

    explicit CCommLink(Prompt& prompt);
    virtual ~CCommLink() = default;
    CCommLink(const CCommLink&) = delete;
    CCommLink& operator=(const CCommLink&) = delete;

    // Writes the bytes (length 0: up to the terminating zero); the count written
    // or 0. A link that is not open returns 0 and keeps its status.
    virtual int Write(const char* bytes, int length) = 0;

    // Reads into `buffer`, at most `maximum` bytes (never more than the buffer
    // holds). Terminator 0 to 255: until the terminator is stored, counted in the
    // result; `maximum` bytes without it give status 9. Any other terminator:
    // count mode. Terminator -1 with maximum 0 reads a line (terminator LF).
    // Returns the count stored, or 0 with the status set.
    int Read(std::span<char> buffer, int maximum, int terminator);

    virtual void Flush() = 0;
    // Discards every byte received and not yet read.
    virtual void PurgeInput() = 0;
    // One line for status displays; `address` is the protocol's unit address.
    virtual std::string Describe(int address) const = 0;
    virtual bool IsNetwork() const = 0;

    // Tells the user about the last status; returns the box's answer.
    virtual Answer ReportError(const std::string& heading, unsigned style);

    int status() const { return m_nStatus; }
    void setStatus(int status) { m_nStatus = status; }
    bool IsOpen() const { return m_nOpenState > 0; }
    // Whether the other end closed the connection: nothing more will come.
    bool PeerClosed() const { return m_bPeerClosed; }
    int openState() const { return m_nOpenState; }
    int port() const { return m_nPort; }
    // The system's error number saved at the last failure.
    int systemError() const { return m_nSystemError; }
    // How long one read waits for its first byte.
    int readTimeoutMs() const { return m_nReadTimeoutMs; }
    void setReadTimeoutMs(int timeoutMs) { m_nReadTimeoutMs = timeoutMs; }

protected:
    // One byte within the read time-out; on failure sets the status and returns false.
    virtual bool receiveByte(char& byte) = 0;
    // Count mode; by default one byte at a time until `maximum` have arrived.
    virtual int receiveCount(char* buffer, int maximum);
    void failWithSystemError(int status, int error);

    Prompt& m_prompt;
    int m_nStatus = kCommOk;
    int m_nOpenState = 0;
    int m_nPort = 0;
    int m_nSystemError = 0;
    int m_nReadTimeoutMs = 3000;
    bool m_bPeerClosed = false;

private:
    int receiveUntil(char* buffer, int maximum, char terminator);
};

} // namespace rt
