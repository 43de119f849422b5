#pragma once
// The checks and texts of the program-code edit dialogs, without any window:
// which dialog a code gets, the range hint, the refusal messages, the option
// lines, the level list, and the value forms of the address and alarm dialogs.
// Every check returns the message to show, or nothing when the entry is accepted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CodeDescriptor.h"
#include "config/CodeEntry.h"

namespace rt {

enum class EditKind { General, List, IpAddress, Alarm };

// The three alarm check boxes.
struct AlarmFlags {
    bool clearWithoutPasscode = false;
    bool energizeRelay1 = false;
    bool energizeRelay2 = false;
};

class EditCheck {
public:
    static constexpr const char* kCaption = "rigTender Parameter Edit";
    static constexpr const char* kReadOnlyMessage
        = "You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date.";
    static constexpr const char* kTimeStringMessage
        = "Must be valid time string of form HH:MMT where T=A (AM), P (PM) or M (Military)";

    // Alarm kinds first, then option lists, then the address form, else general.
    static EditKind KindOf(const catalog::CodeDescriptor& descriptor);
    static bool HasOptions(const catalog::CodeDescriptor& descriptor);

    // The text under "Valid Range:".
    static std::string RangeHint(const catalog::CodeDescriptor& descriptor);
    // 10000 + 1000 * g + code number, g by the folder kind.
    static int HelpContext(const CodeEntry& entry);
    // "Level 1" to "Level 3"; shown only for a code with a level place.
    static std::vector<std::string> LevelChoices();
    // One "%0*d %s" line per option 0 to high.
    static std::vector<std::string> OptionLines(const catalog::CodeDescriptor& descriptor);

    // The general dialog's OK: wholly a number, within the limits, or a text of at most
    // high characters; the time form for the one code that asks for it (whose
    // type letter is put in upper case in `text`).
    static std::optional<std::string> CheckGeneral(const CodeEntry& entry, std::string& text);
    // The list dialog's OK.
    static std::optional<std::string> CheckOption(const catalog::CodeDescriptor& descriptor, long index);
    // "HH:MMT": true when valid; T is put in upper case.
    static bool CheckTimeString(std::string& text);
    static bool WantsTimeString(const CodeEntry& entry);

    // The leading number of a text as the dialogs read it; 0 when there is none.
    static double LeadingNumber(const std::string& text);
    // Whether the text is one number and nothing else (blanks around it aside).
    static bool IsWholeNumber(const std::string& text);
    // The most characters a text code takes.
    static long MaxTextLength(const catalog::CodeDescriptor& descriptor);

    // The address dialog: the value text as an address, and back ("%lu").
    static std::uint32_t AddressOfValue(const std::string& text);
    static std::string ValueOfAddress(std::uint32_t address);
    // The alarm dialog: bits 0, 1 and 2 of the value.
    static AlarmFlags AlarmFlagsOfValue(const std::string& text);
    static std::string ValueOfAlarmFlags(const AlarmFlags& flags);

    static std::string NumberRangeMessage(const catalog::CodeDescriptor& descriptor);
};

} // namespace rt
