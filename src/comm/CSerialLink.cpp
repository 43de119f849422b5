/*
 * Opens a terminal device of this system as a COM link and moves bytes over it. The constructor
 * reuses the handle SerialPortTable holds for the COM number, or opens and configures the device
 * itself, then registers the handle with share(). The destructor calls release() only while the
 * link is open. Writes loop until every byte is out. Each received byte waits in WaitOnDescriptor,
 * bounded by the baud-dependent read time-out. A failed read or write sets the receive-error
 * status and records whether the error means the line is gone.
 */
#include "comm/CSerialLink.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "comm/FdWait.h"
#include "comm/SerialPortTable.h"
#include "util/Format.h"

namespace rt {

namespace {

// A line whose device hung up or went away (an adapter unplugged, the other
// end of a pseudo-terminal closed) fails every read and write from now on:
// the walks over many codes stop at once instead of failing each of them.
bool isLineGone(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

constexpr std::array<std::pair<int, speed_t>, 11> kSpeeds = {{
    {110, B110}, {300, B300}, {600, B600}, {1200, B1200}, {2400, B2400}, {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
}};

speed_t speedOf(int baudRate)
{
    // Only the eleven listed rates are recognised; any other, 14400 for one, quietly falls back to
    // B38400.
    for (const auto& [rate, speed] : kSpeeds) {
        if (rate == baudRate)
            return speed;
    }
    return B38400;
}

tcflag_t dataBitsFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    // Any value other than 5, 6 or 7 gives eight data bits.
    default: return CS8;
    }
}

tcflag_t parityFlags(int parity)
{
    switch (parity) {
    case kParityOdd: return PARENB | PARODD;
    case kParityEven: return PARENB;
    case kParityMark: return PARENB | CMSPAR | PARODD;
    case kParitySpace: return PARENB | CMSPAR;
    // kParityNone and any unknown value give no parity bit at all.
    default: return 0;
    }
}

// Raw 8-bit transfer, no flow control of either kind, the parity check as the
// port had it; reads return at once and the wait happens in poll().
bool configurePort(int fd, const SerialSettings& settings)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    // cfmakeraw clears INPCK along with the other input flags, so it is saved first and put back
    // afterwards.
    const tcflag_t keptInputCheck = tio.c_iflag & INPCK;
    ::cfmakeraw(&tio);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_iflag |= keptInputCheck;
    // Every bit the settings choose is cleared first, so nothing of the port's earlier framing is
    // left. CLOCAL makes the port ignore the modem status lines.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | dataBitsFlag(settings.dataBits) | parityFlags(settings.parity);
    if (settings.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    // With VMIN and VTIME at zero, read() returns at once with whatever is there, possibly
    // nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    const speed_t speed = speedOf(settings.baudRate);
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    // DTR and RTS on; a pseudo-terminal has no modem lines, so a refusal is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);
    return true;
}

} // namespace

CSerialLink::CSerialLink(Prompt& prompt, int port, const std::string& devicePath, const SerialSettings& settings,
                         Pump* pump)
    : CCommLink(prompt), m_pump(pump)
{
    m_nPort = port;
    // Ports outside 1 to kSlots - 1 fail with cannot-open before the table is consulted.
    if (port < 1 || port >= SerialPortTable::kSlots) {
        failWithSystemError(kCommCannotOpen, ENODEV);
        return;
    }
    int fd = SerialPortTable::handle(port);
    if (fd == SerialPortTable::kNoHandle) {
        fd = openDevice(devicePath, settings);
        if (fd < 0)
            return;
    }
    // share() runs on both paths, the reused handle and the newly opened one, and the destructor
    // pairs it with release().
    SerialPortTable::share(port, fd);
    m_nDataBits = settings.dataBits;
    // Any stop-bit value other than 2 is recorded as 1, as configurePort sets CSTOPB only for 2.
    m_nStopBits = settings.stopBits == 2 ? 2 : 1;
    m_nParity = settings.parity;
    m_nBaudIndex = BaudIndexOf(settings.baudRate);
    m_nReadTimeoutMs = SerialReadTimeoutMs(m_nBaudIndex);
    // The link counts as open only when every step above succeeded; an early return leaves
    // m_nOpenState untouched and the status already set.
    m_nOpenState = 1;
}

CSerialLink::~CSerialLink()
{
    if (IsOpen())
        SerialPortTable::release(m_nPort);
}

int CSerialLink::openDevice(const std::string& devicePath, const SerialSettings& settings)
{
    // O_NONBLOCK lets open() return without waiting on the modem lines, and O_NOCTTY keeps the
    // device from becoming the controlling terminal.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failWithSystemError(kCommCannotOpen, errno);
        return -1;
    }
    // Exclusive use, and blocking writes from here on: reads wait in poll().
    ::ioctl(fd, TIOCEXCL);
    const int flags = ::fcntl(fd, F_GETFL);
    // The steps run in order and stop at the first failure, whose errno is reported. Flushing both
    // before and after configuring drops bytes that arrived at the old settings.
    const bool ready = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && ::tcflush(fd, TCIOFLUSH) == 0 &&
                       configurePort(fd, settings) && ::tcflush(fd, TCIOFLUSH) == 0;
    if (!ready) {
        failWithSystemError(kCommCannotOpen, errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

int CSerialLink::handle() const { return SerialPortTable::handle(m_nPort); }

int CSerialLink::Write(const char* bytes, int length)
{
    if (!IsOpen())
        return 0;
    // A length of zero or less sends up to the terminating zero, so `bytes` must then be
    // zero-terminated.
    const std::size_t total = length > 0 ? static_cast<std::size_t>(length) : std::strlen(bytes);
    std::size_t written = 0;
    while (written < total) {
        const ssize_t n = ::write(handle(), bytes + written, total - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // An interrupted write is retried. A write of zero bytes counts as EIO, and
            // m_bPeerClosed is set or cleared on every failure.
            const int error = n < 0 ? errno : EIO;
            m_bPeerClosed = isLineGone(error);
            failWithSystemError(kCommReceiveError, error);
            return 0;
        }
        written += static_cast<std::size_t>(n);
    }
    return static_cast<int>(written);
}

bool CSerialLink::receiveByte(char& byte)
{
    const FdWaitResult wait = WaitOnDescriptor(handle(), POLLIN, m_nReadTimeoutMs, m_pump);
    // A time-out sets only the status, with no system error and no change to m_bPeerClosed.
    if (wait == FdWaitResult::TimedOut) {
        m_nStatus = kCommTimeout;
        return false;
    }
    ssize_t n = -1;
    // A failed wait leaves n at -1, so the error path reports the current errno.
    if (wait == FdWaitResult::Ready) {
        do {
            n = ::read(handle(), &byte, 1);
        } while (n < 0 && errno == EINTR);
    }
    if (n == 1)
        return true;
    // Readable yet nothing to read: the other end of the line hung up.
    const int error = n == 0 ? EIO : errno;
    m_bPeerClosed = isLineGone(error);
    failWithSystemError(kCommReceiveError, error);
    return false;
}

void CSerialLink::Flush()
{
    if (IsOpen())
        ::tcdrain(handle());
}

void CSerialLink::PurgeInput()
{
    if (IsOpen())
        ::tcflush(handle(), TCIFLUSH);
}

std::string CSerialLink::Describe(int address) const
{
    if (!IsOpen())
        return "Comm Not Enabled";
    // A parity value outside the table is shown as none, which keeps the kParityLetters index in
    // range.
    const int parity = m_nParity >= 0 && m_nParity <= kParitySpace ? m_nParity : kParityNone;
    return format("Com%d:%s,%c,%d,%d   Address:%d", m_nPort, BaudTextOf(m_nBaudIndex), kParityLetters[parity],
                  m_nDataBits, m_nStopBits, address);
}

} // namespace rt
