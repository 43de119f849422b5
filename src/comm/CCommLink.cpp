/*
 * Holds the read logic shared by every byte link. Read sets its limits, then reads either up to a
 * terminator or a fixed count, both built on the subclass's receiveByte. Any byte received marks
 * the link fully open and its status OK. ReportError turns the last status into a message on the
 * prompt.
 */
#include "comm/CCommLink.h"

#include <cstring>

#include "util/Format.h"

namespace rt {

namespace {

constexpr int kLineTerminator = 10;

} // namespace

CCommLink::CCommLink(Prompt& prompt) : m_prompt(prompt) {}

int CCommLink::Read(std::span<char> buffer, int maximum, int terminator)
{
    if (!IsOpen())
        return 0;
    // Maximum 0 with kCountMode means a line read ending at LF.
    if (maximum == 0 && terminator == kCountMode)
        terminator = kLineTerminator;
    const int room = buffer.size() > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(buffer.size());
    // A maximum that is not positive or is larger than the buffer becomes the buffer size. For
    // example, a 64-byte buffer with maximum 0 and terminator 13 reads up to 64 bytes.
    if (maximum <= 0 || maximum > room)
        maximum = room;
    if (maximum == 0)
        return 0;
    const bool terminatorMode = terminator >= 0 && terminator <= 255;
    const int count = terminatorMode ? receiveUntil(buffer.data(), maximum, static_cast<char>(terminator))
                                     : receiveCount(buffer.data(), maximum);
    if (count > 0) {
        m_nStatus = kCommOk;
        // State 2 follows any successful read; IsOpen only tests for a value above 0.
        m_nOpenState = 2;
    }
    return count;
}

int CCommLink::receiveUntil(char* buffer, int maximum, char terminator)
{
    for (int count = 0; count < maximum; ++count) {
        if (!receiveByte(buffer[count]))
            return 0;
        if (buffer[count] == terminator)
            return count + 1;
    }
    // The buffer filled up without the terminator.
    m_nStatus = kCommProtocolError;
    return 0;
}

int CCommLink::receiveCount(char* buffer, int maximum)
{
    for (int count = 0; count < maximum; ++count) {
        if (!receiveByte(buffer[count]))
            return 0;
    }
    return maximum;
}

void CCommLink::failWithSystemError(int status, int error)
{
    m_nStatus = status;
    m_nSystemError = error;
}

Answer CCommLink::ReportError(const std::string& heading, unsigned style)
{
    // A receive error shows the saved system error text and always answers Abort, whatever style
    // was asked for.
    if (m_nStatus == kCommReceiveError) {
        m_prompt.message(std::strerror(m_nSystemError), "Communications Error", kMsgOk | kMsgIconInformation);
        return Answer::Abort;
    }
    const std::string title = heading.empty() ? format("Error on %s%d:", "serial device at port ", m_nPort) : heading;
    return m_prompt.message(formatMessage("%1 - %2", {title, CommStatusText(m_nStatus)}), {}, style);
}

} // namespace rt
