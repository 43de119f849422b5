/*
 * Turns a controller rejection code into its text. Four tables cover the general codes from 0, the
 * system codes from 90, the transfer codes from 0x8000 and the flash codes from 0xC000.
 * RejectionTextOf takes the range with the highest start not above the code and indexes its table
 * by the offset from that start; an offset past the table's end reads as unknown.
 */
#include "comm/RejectionCodes.h"

#include <array>
#include <span>

namespace rt {

namespace {

// Indexed by the code itself: code 3 reads "Value out of Range". Codes 40 to 89 land in this range
// as well, past its end, and read "Unknown Rejection Code".
constexpr std::array kGeneralTexts = {
    "Invalid Command", "In Program Mode", "RackPilot Released", "Value out of Range", "Flow Active",
    "No Transaction Ever Done", "Operation Not Allowed", "Wrong Control Mode", "Transaction In Progress",
    "Alarm Condition", "Storage Full", "Operation Out of Sequence", "Power Failed During Transaction",
    "Comm Authorized", "Program Code Not Used", "Keypad/Display in Use", "Ticket Not In Printer",
    "No Keypad Data Pending", "No Transaction In Progress", "Option Not Installed", "Start after Stop Delay",
    "Permissive Delay Active", "Print Request Pending", "No Meter Enabled", "Must be in Program Mode",
    "Ticket Alarm During Transaction", "Volume Type Not Selected", "Exactly 1 Recipe Must be Enabled",
    "Batch Limit Reached", "Checking Entries", "Product/Recipe/Additive Not Assigned",
    "Invalid for Current Configuration", "No Key Ever Pressed", "Maximum active arms exceeded",
    "Transaction Not Standby", "Swing Arm out of Position", "Card-In Required", "Data Not Available",
    "Multiple Additives Enabled On Meter", "No Current Batch On This Arm",
};

// Code 90 is index 0, and codes 96 to 98 share one text; codes 100 to 0x7FFF fall past the end and
// are unknown.
constexpr std::array kSystemTexts = {
    "Minicomputer Protocol Required", "Buffer Allocation Failure", "Keypad Locked", "Data Recall Failure",
    "Not in Program Mode", "Security Access Not Available", "Undefined Error", "Undefined Error",
    "Undefined Error", "Internal Error",
};

// The index is the code minus 0x8000, so 0x8006 reads "Bad CRC"; 0x802F up to 0xBFFF are unknown.
constexpr std::array kTransferTexts = {
    "Empty Configuration", "Block Not Found", "Bad Message Format", "Block Out of Sequence",
    "Invalid Flash Data", "Data too large for Target Buffer", "Bad CRC", "No Configuration Available",
    "Download Already in Progress", "Bad Database Identifier", "In Program Mode", "RackPilot Released",
    "Value Out of Range", "Flow Active", "No Transaction Ever Done", "Operation Not Allowed",
    "Wrong Control Mode", "Transaction in Progress", "Alarm Active", "Storage Full",
    "Operation Out of Sequence", "Power Failed During Transaction", "RackPilot Authorized",
    "Program Code Not Used", "Display/Keypad in Remote Control", "No Keypad data pending",
    "No Transaction in Progress", "Option Not Installed", "Start after Stop Delay", "Permissive Delay Active",
    "Print Request Pending", "No Meter Enabled", "Must be in Program Mode", "Ticket Alarm During Transaction",
    "Volume Type Not Selected", "Exactly 1 Recipe Must be Enabled", "Batch Limit Reached", "Checking Entries",
    "Product/Recipe/Additive Not Assigned", "Minicomputer Protocol Required", "Buffer Allocation Error",
    "Keypad Locked", "Data Recall Failed", "Internal Error", "Transmit Reply", "Unknown Error", "Unused Batch",
};

// Code 0xC000 reads "Internal Flash Error"; 0xC007 and above are unknown.
constexpr std::array kFlashTexts = {
    "Internal Flash Error", "Flash Has Overrun", "Internal Buffer Error", "Buffer Allocation Error",
    "Buffer Overrun", "Flash Erase Error", "Flash Write Error",
};

// One range: the first code it covers, and the texts of the consecutive codes from there.
struct RejectionRange {
    int first;
    std::span<const char* const> texts;
};

// Searched in this order; the first range whose start the code reaches decides.
constexpr std::array<RejectionRange, 4> kRanges = {{
    {0xC000, kFlashTexts},
    {0x8000, kTransferTexts},
    {90, kSystemTexts},
    {0, kGeneralTexts},
}};

// Ties each table to the number of codes its range holds, so adding or dropping a text without
// changing this count fails to compile.
static_assert(kGeneralTexts.size() == 40 && kSystemTexts.size() == 10 && kTransferTexts.size() == 0x2F &&
              kFlashTexts.size() == 7);

} // namespace

std::string RejectionTextOf(int code)
{
    for (const RejectionRange& range : kRanges) {
        if (code < range.first)
            continue;
        // Cannot go negative, since a code below this range's start was skipped above.
        const auto index = static_cast<std::size_t>(code - range.first);
        return index < range.texts.size() ? range.texts[index] : kUnknownRejectionText;
    }
    // Reached only by a negative code, which is below every range start.
    return kUnknownRejectionText;
}

} // namespace rt
