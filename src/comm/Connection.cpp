/*
 * Builds the protocol object for the configured link and runs the connection check that sets the
 * online state. Comm port 0 gives a terminal-framed TCP link at unit address 1. Ports 1 to
 * kMaxCommPort take framing, device and settings from the port's profile, and the unit address
 * from the IP address. CheckConnection rebuilds when there is no protocol or its link is closed,
 * then sends the contact command. It learns the revision on the first answer after being below
 * read-only, then may test program-mode access. The status bar ends at Ready on every path except
 * the early return after learnRevision.
 */
#include "comm/Connection.h"

#include <cmath>

#include "comm/CMinicomputerProtocol.h"
#include "comm/CSerialLink.h"
#include "comm/CTcpLink.h"
#include "comm/CTerminalProtocol.h"
#include "comm/FirmwareRevision.h"
#include "comm/LinkAddress.h"
#include "comm/PortProfile.h"
#include "comm/SerialSettings.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kContacting = "Attempting to contact rackPilot.net...";
constexpr const char* kWaitingForReply = "Attempting to contact rackPilot.net - waiting for reply...";
constexpr const char* kTestingProgramMode = "Testing for Program mode access...";
constexpr const char* kReady = "Ready";

constexpr const char* kContactCommand = "PV SY 111";
constexpr const char* kRevisionCommand = "GP";
// "PV SY 111 " and the value's first character: as a "PC" command it writes
// that character back unchanged.
constexpr std::size_t kProgramTestLength = 11;
constexpr int kTcpUnitAddress = 1;
constexpr double kRevisionTolerance = 0.001;

} // namespace

Connection::Connection(const Platform& platform) : m_platform(platform), m_nTcpPort(kHostTcpPort) {}

void Connection::setLinkSettings(int commPort, std::uint32_t ipAddress)
{
    m_nCommPort = commPort;
    m_dwIPAddress = ipAddress;
}

bool Connection::BuildProtocol()
{
    WaitCursor wait(m_platform.prompt);
    // Resetting first releases the old link before a new one is made, and leaves no protocol if
    // the build fails.
    m_pProtocol.reset();
    if (m_nCommPort == 0) {
        // A TCP link whose connect failed still yields a protocol and a true result; callers check
        // link().IsOpen().
        auto link = std::make_unique<CTcpLink>(m_platform.prompt, m_platform.pump, Ipv4Text(m_dwIPAddress),
                                               m_nTcpPort);
        m_pProtocol = std::make_unique<CTerminalProtocol>(m_platform.prompt, std::move(link), kProtocolTerminal);
        m_pProtocol->setAddress(kTcpUnitAddress);
    } else {
        m_pProtocol = buildSerialProtocol();
    }
    return m_pProtocol != nullptr;
}

std::unique_ptr<CHostProtocol> Connection::buildSerialProtocol()
{
    // An out-of-range port gives no protocol and no message.
    if (m_nCommPort < 1 || m_nCommPort > kMaxCommPort)
        return nullptr;
    const PortProfile values = ReadPortProfile(m_platform.profile, m_nCommPort);
    if (values.protocol != kFramingTerminal && values.protocol != kFramingMinicomputer)
        return nullptr;
    const int address = UnitAddressOf(m_dwIPAddress);
    if (!IsSerialUnitAddress(address)) {
        // The frame carries two digits: a larger address would reach another unit.
        m_platform.prompt.message(SerialAddressRefusal(address), kSerialAddressCaption, kMsgOk | kMsgIconWarning);
        return nullptr;
    }
    // Settings that do not parse fall back to a default-constructed SerialSettings.
    const SerialSettings settings = ParseSerialSettings(values.settings).value_or(SerialSettings{});
    auto link =
        std::make_unique<CSerialLink>(m_platform.prompt, m_nCommPort, values.devicePath, settings, &m_platform.pump);
    std::unique_ptr<CHostProtocol> protocol;
    if (values.protocol == kFramingTerminal)
        protocol = std::make_unique<CTerminalProtocol>(m_platform.prompt, std::move(link), kProtocolTerminal);
    else
        protocol = std::make_unique<CMinicomputerProtocol>(m_platform.prompt, std::move(link));
    // The serial link may have failed to open; the protocol is returned anyway and CheckConnection
    // tests IsOpen.
    protocol->setAddress(address);
    return protocol;
}

int Connection::finishCheck(int state)
{
    m_platform.status.setStatusText(kReady);
    m_nOnlineState = state;
    return state;
}

int Connection::CheckConnection(bool skipProgramTest)
{
    WaitCursor wait(m_platform.prompt);
    m_platform.status.setStatusText(kContacting);
    if (!m_pProtocol || !m_pProtocol->link().IsOpen())
        BuildProtocol();
    // A protocol object whose port could not be opened is no link either.
    if (!m_pProtocol || !m_pProtocol->link().IsOpen())
        return finishCheck(kStateNoLink);
    // A failed send means offline, not no link: the port is open but the controller was not
    // reached.
    if (!m_pProtocol->SendCommand(kContactCommand))
        return finishCheck(kStateOffline);
    m_platform.status.setStatusText(kWaitingForReply);
    std::string answer;
    if (m_pProtocol->ReceiveResponse(answer) != kCommOk)
        return finishCheck(kStateOffline);
    m_platform.status.setStatusText(kReady);
    // The revision is learnt only on rising from not-tried, no-link or offline. After
    // RetryCommunications sets offline, the next answer learns it again.
    if (m_nOnlineState < kStateReadOnly) {
        m_nOnlineState = kStateReadOnly;
        learnRevision();
    }
    // An answer without a value character has nothing to write back.
    if (skipProgramTest || answer.size() < kProgramTestLength)
        return m_nOnlineState;
    m_platform.status.setStatusText(kTestingProgramMode);
    // The outcome decides either way: access may have been lost since the last check.
    m_nOnlineState = testProgramMode(answer) ? kStateOnline : kStateReadOnly;
    m_platform.status.setStatusText(kReady);
    return m_nOnlineState;
}

bool Connection::testProgramMode(const std::string& answer)
{
    // An answer "PV SY 111 5…" becomes the command "PC SY 111 5". Only acceptance counts; the
    // reply text is never examined.
    std::string command = answer.substr(0, kProgramTestLength);
    command[1] = 'C';
    std::string reply;
    return m_pProtocol->SendCommand(command) && m_pProtocol->ReceiveResponse(reply) == kCommOk;
}

void Connection::learnRevision()
{
    std::optional<float> revision;
    std::string answer;
    if (m_pProtocol->SendCommand(kRevisionCommand) && m_pProtocol->ReceiveResponse(answer) == kCommOk) {
        if (const auto signature = SignatureOfAnswer(answer))
            revision = RevisionOfSignature(*signature);
    }
    // Any failure along the way leaves -1, and the callback runs only for a revision actually
    // found.
    m_fDeviceRevision = revision.value_or(-1.0f);
    if (revision && m_onRevisionChanged)
        m_onRevisionChanged();
    if (m_fDeviceRevision < 0) {
        m_platform.prompt.message("rigTender does not recognize the rackPilot.net revision. \n"
                                  "Verify rigTender is the correct version (Check Help|About)",
                                  {}, kMsgOk | kMsgIconWarning);
    } else if (std::fabs(m_fDeviceRevision - kCatalogRevision) > kRevisionTolerance) {
        m_platform.prompt.message(format("The rackPilot.net online is an older revision (Rev %.2f). \n"
                                         "Not all Rev %.2f program codes may be supported.",
                                         static_cast<double>(m_fDeviceRevision), kCatalogRevision),
                                  {}, kMsgOk | kMsgIconWarning);
    }
}

int Connection::RetryCommunications()
{
    // Dropping to offline first makes the check learn the revision again and run the program-mode
    // test.
    m_nOnlineState = kStateOffline;
    return CheckConnection(false);
}

} // namespace rt
