/*
 * Builds one display line per open configuration document and picks a document by the index a
 * chooser returns. The chooser is not used when there are no documents or only one.
 */
#include "config/ConfigDocumentChoice.h"

#include "comm/LinkAddress.h"
#include "config/CrigTenderDoc.h"
#include "util/Format.h"

namespace rt::ConfigDocumentChoice {
namespace {

constexpr std::size_t kTitleWidth = 12;
constexpr char kTcpPortName[] = "TCP/IP";

// UTF-8 continuation bytes have the pattern 10xxxxxx; they are copied into the title but not
// counted as characters.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A title is a file name and may hold UTF-8: it is cut and padded by characters,
// never inside one, so the list shows no broken character.
std::string fixedWidthTitle(const std::string& title)
{
    std::string result;
    std::size_t characters = 0;
    for (const char c : title) {
        if (!isContinuationByte(c)) {
            // The loop stops at the lead byte of the 13th character, so the 12th character keeps
            // all its continuation bytes.
            if (characters == kTitleWidth)
                break;
            ++characters;
        }
        result += c;
    }
    // A 5-character title gets 7 spaces; characters never exceeds 12, so the count never goes
    // negative.
    result.append(kTitleWidth - characters, ' ');
    return result;
}

std::string portName(int commPort)
{
    // Port number 0 stands for a TCP/IP link.
    return commPort == 0 ? std::string(kTcpPortName) : format("Com%d", commPort);
}

} // namespace

std::string line(const CrigTenderDoc& document)
{
    const Connection& link = document.connection();
    const int unitAddress = UnitAddressOf(link.ipAddress());
    return format("%s \t\t(%s,  Address %d)", fixedWidthTitle(document.title()).c_str(),
                  portName(link.commPort()).c_str(), unitAddress);
}

CrigTenderDoc* choose(const std::vector<CrigTenderDoc*>& documents, const LineChooser& chooser)
{
    if (documents.empty())
        return nullptr;
    if (documents.size() == 1)
        return documents.front();
    std::vector<std::string> lines;
    lines.reserve(documents.size());
    for (const CrigTenderDoc* document : documents)
        lines.push_back(line(*document));
    // A missing chooser, a cancel, or an index past the list all give no document.
    const std::optional<std::size_t> chosen = chooser ? chooser(lines) : std::nullopt;
    if (!chosen || *chosen >= documents.size())
        return nullptr;
    return documents[*chosen];
}

} // namespace rt::ConfigDocumentChoice
