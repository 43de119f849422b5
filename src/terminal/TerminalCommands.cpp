/*
 * Holds the terminal's command menu as a constant table. Each entry has an id, a menu group, an
 * item label with '&' mnemonics and an optional tab-separated shortcut, a command template and a
 * help text. Two smaller id-to-text tables hold templates and help texts that have no menu entry.
 * Lookups are linear searches over these static arrays and return pointers or spans into them,
 * which stay valid for the program's life. A string id resolves to a menu command's help text
 * directly, or to its template after subtracting kTemplateIdOffset. HelpContextForEntry matches an
 * entry's first two characters against every template to choose a help context.
 */
#include "terminal/TerminalCommands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace rt {

namespace {

// Menu order; the ids are not sorted because the menu groups them by use.
constexpr TerminalCommand kMenu[] = {
    {18101, "&Status", "&EQ - Status Bitmap \tF4", "EQ\r",
     "Returns the state of condition flags in the rackPilot as a bit field."},
    {18102, "&Status", "E&A - Alarm Bitmap", "EA ",
     "Returns alarm states in a bit field format (EA dd) where dd=directory)"},
    {18103, "&Status", "&RS - Status Codes", "RS\r",
     "Returns condition flags in a text string consisting of two-character mnemonic codes."},
    {18104, "&Status", "RA - Alarm &Codes", "RA ",
     "Returns active alarms in string of two-character mnemonics. (RA dd) where dd=dir"},
    {18105, "&Status", "&SR - Show Allocated Recipes", "SR\r",
     "Returns the set of recipes currently available for selection."},
    {18106, "&Status", "&RR - Show Current Recipe", "RR\r",
     "Returns the currently selected recipe"},
    {18107, "&Status", "&GP - Get EPROM CRC32", "GP\r",
     "Returns a hexadecimal 32 bit value uniquely identifying the installed firmware revision (crc)"},
    {18108, "&Status", "&LO - Immediate Program Mode Log Off ", "LO\r",
     "Exit program mode via communications; begin checking entries (LO)"},
    {18201, "System &Data", "&GD - Get Date and Time", "GD\r",
     "Returns the date and time in text format"},
    {18202, "System &Data", "P&V - Program Code Value", "PV ",
     "Retrieves a program code value from the rackPilot (PV xx yyy) where xx=dir yyy=param#"},
    {18203, "System &Data", "&FL - Flow Pulse Count", "FL\r",
     "Returns current flow count (in meter pulses) (FL VVVVVVVVVV)"},
    {18305, "System &Data", "R&D - Current Analog Input Data", "RD ",
     "Returns current analog input data (RD y) where y=T Temp P Press D Dens"},
    {18204, "System &Data", "R&Q - Flow Rate", "RQ\r",
     "Returns current flow rate (in selected volume/time units, such as GPM)"},
    {18205, "System &Data", "&PF - Time of Power Fail", "PF\r",
     "Returns the time the last interruption in power occurred"},
    {18206, "System &Data", "&VT - Request Totalizer Data", "VT ",
     "Returns nonresettable totalizer data (VT t)(VT t rr)(VT Ay) where t=vol type, rr=recipe y=additive #"},
    {18221, "System &Data", "&SD - Set Date and Time", "SD ",
     "Sets the date and time (SD mmddyyyy hhMM a)"},
    {18222, "System &Data", "P&C - Change Program Value", "PC ",
     "Sets the value of a program code (PC xx yyy n...n) where xx=dir, yyy=param#, n...n=value {HC}(P/P)"},
    {18224, "System &Data", "&XV - Read Program Code Securlty Level", "XV ",
     "Retrieve security level for program code (XV dd ppp where dd=directory, ppp=program code#)"},
    {18223, "System &Data", "X&C - Set Program Code Security Level", "XC ",
     "Set security level for program code (XC DD PPP S where s is new level 1-3) {HC}"},
    {18226, "System &Data", "&IC - Send Injector Command", "IC ",
     "Send command to smart injector (IC cmd) where cmd is passed to injector"},
    {18225, "System &Data", "I&R - Get Injector Response", "IR\r",
     "Retrieve response to injector command (IR)"},
    {18230, "System &Data", "&MC - Send Mass Meter Command", "MC ",
     "Sends a command to an Corvex or Helion meter (MC m...m)"},
    {18229, "System &Data", "M&R - Get Mass Meter Response", "MR\r ",
     "Retrieves responses to Corvex or Helion meter commands (MR)"},
    {18301, "&Transaction Data", "&AT - Additive Totals by Transaction", "AT ",
     "Retrieves Transaction Additive volumes (AT x) where x=additive"},
    {18302, "&Transaction Data", "&AV - Additive Totals by Batch", "AV ",
     "Retrieves Batch Additive volumes (AV x[ yy])  x=additive#, yy=batch#"},
    {18303, "&Transaction Data", "&LT - Load Average Temp", "LT ",
     "Returns Load Average Temperature (LT R)(LT yy[ nnn]) yy=batch# nnn=Trans#"},
    {18311, "&Transaction Data", "L&P - Load Average Pressure", "LP ",
     "Returns Load Average Pressure data (LP R)(LP yy[ nnn]) yy=batch#)"},
    {18310, "&Transaction Data", "L&D - Load Average Density", "LD ",
     "Returns load average density value (LD R)(LD yy[ nnn]) yy=batch#)"},
    {18304, "&Transaction Data", "&RB - Batch Data", "RB",
     "Returns batch volumes (RB)(RB yy[ nnn])(RB yy t[ nnn]) yy=batch# t=vol. type nnn=Trans#"},
    {18306, "&Transaction Data", "R&P - Preset Volume", "RP\r",
     "Returns the preset value of the current batch being loaded"},
    {18804, "&Transaction Data", "R&L - Recipes Loaded ", "RL",
     "Returns a bitmap of recipes loaded for transaction (RL[ nnn])"},
    {18805, "&Transaction Data", "R&N - Recipe Numbers", "RN",
     "Lists recipe numbers for transaction as text (RN[ nnn])"},
    {18307, "&Transaction Data", "R&T - Transaction Amount", "RT ",
     "Returns current batch volume (RT t[ nnn])(RT t rr[ nnn]) t=vol type, rr=rec)"},
    {18308, "&Transaction Data", "T&I - Prompt Input Data", "TI ",
     "Returns driver's responses to prompts defined in program mode (TI x[ nnn])"},
    {18309, "&Transaction Data", "T&N - Transaction Stop Date/Time", "TN",
     "Returns transaction end date and time (TN[ nnn])"},
    {18401, "&Historical Data", "&ER - Event Recall", "ER ",
     "Retrieves data from the event log (ER sss..s) where s is seq. no."},
    {18402, "&Historical Data", "E&S - Latest Event Sequence Number", "ES\r",
     "Retrieve the sequence number of the latest event in the event log"},
    {18403, "&Historical Data", "P&R - Program Change Recall", "PR ",
     "Retrieves data from the program change log (PR sss..s) where s is seq. no."},
    {18404, "&Historical Data", "&PS - Latest Program Change Sequence Number", "PS\r",
     "Retrieves the sequence number of the latest event in the program change log"},
    {18405, "&Historical Data", "&TR - Transaction Recall", "TR ",
     "Retrieves transaction data requested (TR sss..s) where s is seq. #"},
    {18408, "&Historical Data", "T&U - Transaction Recall of Archived User Data", "TU ",
     "Retrieves transaction archived user data requested (TU sss..s) where s is seq. #"},
    {18406, "&Historical Data", "T&B - Transaction Batch Recall", "TB ",
     "Retrieves specific batch in transaction log (TB NN sss..s) where NN=batch #, s = seq #"},
    {18407, "&Historical Data", "T&S - Latest Transaction Sequence Number", "TS\r",
     "Returns sequence number of most recent transaction"},
    {18501, "&User Data", "&BR - Read User Register  ", "BR ",
     "Read from the user data area (BR x yyy) where x=B(bool) F(float) T(Timer) S(String), yyy=register"},
    {18502, "&User Data", "B&W - Write User Register", "BW ",
     "Write to the user data area (BW x yyy d..d) where x=B(bool) F(float) T(Timer) S(String) or A(Alarm), yyy=reg d..d=data"},
    {18601, "&Keypad/Display", "W&A - Write to 1st Line of Display", "WA ",
     "Places a prompt message on the top line of the display (WA nnn x..xd99) {HC}"},
    {18602, "&Keypad/Display", "W&B - Write 2nd Line of Display", "WB ",
     "Places a prompt message on the 2nd line of the display (WB nnn x..xd99) {HC}"},
    {18603, "&Keypad/Display", "W&C - Write 3rd Line of Display", "WC ",
     "Places a prompt message on the 3rd line of the display (WC nnn x..xd99) {HC}"},
    {18604, "&Keypad/Display", "W&D - Write 4th Line of Display", "WD ",
     "Places a prompt message on the 4th line of the display (WD nnn x..xd99) {HC}"},
    {18605, "&Keypad/Display", "W&E - Write 5th Line of Display", "WE ",
     "Places a prompt message on the 5th line of the display (WD nnn x..xd99) {HC}"},
    {18606, "&Keypad/Display", "W&F - Write 6th Line of Display", "WF ",
     "Places a prompt message on the 6th line of the display (WD nnn x..xd99) {HC}"},
    {18607, "&Keypad/Display", "W&G - Write 7th Line of Display", "WG ",
     "Places a prompt message on the 7th line of the display (WD nnn x..xd99) {HC}"},
    {18608, "&Keypad/Display", "W&P - Write Delayed Prompt", "WP ",
     "Prepares a prompt message to be displayed when SET key pressed on rackPilot {HC}"},
    {18609, "&Keypad/Display", "W&Q - Write Delayed with Secure Echo", "WQ ",
     "Same as WP but driver's response echoed as X's for security (passcode entry) {HC}"},
    {18610, "&Keypad/Display", "W&X - Write with Secure Echo", "WX ",
     "Same as WD but driver's response echoed as X's for security (passcode entry) {HC}"},
    {18621, "&Keypad/Display", "&RK - Read Keypad", "RK\r",
     "Returns any pending keypad data when driver responds to a prompt command {HC}"},
    {18622, "&Keypad/Display", "G&K - Get Last Key Pressed", "GK\r",
     "Returns the last key pressed"},
    {18623, "&Keypad/Display", "D&A - Release Keypad/Display", "DA\r",
     "Returns control of the display/keypad to the rackPilot after a Wn command {HC}"},
    {18624, "&Keypad/Display", "D&Y - Dynamic Display Data", "DY ",
     "Retrieve dynamic display data (DY xxyy)  xx=dir index, yy is item #)"},
    {18701, "&Control", "A&B - Allocate Blend Recipes", "AB ",
     "Enables/disables recipes for selection using a bit mask (AB c1[c2][c3]) {HC}"},
    {18703, "&Control", "A&P - Authorize Transaction to Preset", "AP",
     "Authorize and go to preset screen (AP [a1]) {HC}"},
    {18708, "&Control", "&AR - Alarm Reset", "AR",
     "Resets an alarm (AR), (AR xx dd), (AR xx IN yy) where xx=alarm, dd=dir, yy=inj {HC}"},
    {18702, "&Control", "&AU - Authorize Transaction", "AU",
     "Authorize a transaction with optional additive mask (AU [a1]) {HC}"},
    {18705, "&Control", "E&T - End Transaction", "ET\r",
     "Ends the transaction {HC}"},
    {18706, "&Control", "&OR - Set Output Relay", "OR ",
     "Sets state of general purpose output relay (OR xx y) where xx is output #, y is 0 (off) or 1 (on)"},
    {18707, "&Control", "&RE - Reset Status Flag", "RE ",
     "Reset condition flag (RE xx) where xx=PC, PF, TD, etc.)"},
    {18731, "&Control", "&PP - Print Report at Printer", "PP",
     "Forces a reprint of a stored transaction (PP[ NNN])"},
    {18732, "&Control", "&PT - Print Transaction to Host", "PT",
     "Returns a transaction report to the requesting host (PT[ nnn])"},
    {18722, "&Control", "&SB - Set Batch", "SB ",
     "Authorizes and presets a batch (SB[ v...v])(SB a1 v...v) where v...v=vol, a1=inj map {HC}"},
    {18730, "&Control", "&SF - Set Fixed Batch", "SF ",
     "Authorizes/presets a fixed-size batch (SF[ v...v])(SF a1 v...v) where v...v=vol, a1=inj map {HC}"},
    {18704, "&Control", "&EB - End Batch", "EB\r",
     "Ends the batch in progress {HC}"},
    {18723, "&Control", "&SA - Remote Start", "SA\r",
     "Starts or restarts flow of an already authorized & preset batch {HC}"},
    {18725, "&Control", "S&P - Remote Stop All", "SP\r",
     "Stops flow on all batches in progress {HC}"},
    {18721, "&Control", "&TA - Set Transaction", "TA ",
     "Set maximum transaction volume (TA v...v) {HC}"},
    {18901, "Card &Reader", "&CD - Card Run Data", "CD ",
     "Get card data, interact with card reader (CD[ C1C2]; CD NNN)"},
    {18902, "Card &Reader", "D&I - Insert Driver Record", "DI ",
     "Insert card # into driver database (ID HHHH..H) "},
    {18903, "Card &Reader", "&DD - Delete Driver Record", "DD ",
     "Delete driver record from card database (DD HHH_H)"},
    {18905, "Card &Reader", "D&Q - Query Driver Record", "DQ ",
     "Return driver record at specified index in database (DQ NNN)"},
    {18904, "Card &Reader", "D&U - Update Card Database", "DU\r",
     "Copy current database to nonvolatile memory - required after DI, DD commands have been sent"},
};

// These ids are looked up as they stand, with no offset applied, in both TerminalStringOf and the
// help-context list.
constexpr TerminalString kExtraTemplates[] = {
    {19109, "TS "}, {19110, "TR "}, {19121, "CV\r"}, {19122, "CF\r"}, {19123, "SW\r"},
    {19227, "OA\r"}, {19228, "BA\r"}, {19312, "CP"}, {19313, "DS "}, {19314, "LS "},
    {19503, "SV "}, {19625, "FS\r"}, {19626, "SS\r"}, {19709, "CT\r"}, {19724, "ST\r"},
    {19726, "TD "}, {19727, "TW "}, {19728, "AO "}, {19729, "MS "},
};

// These help texts are reached only through TerminalStringOf, and only when the id matches no menu
// command and no template first.
constexpr TerminalString kExtraHelpTexts[] = {
    {18724, "Stops flow on the batch in progress {HC}"},
    {18728, "Sets state of general purpose analog out (AO X VVVV.V where X is analog I/O point, VVVV.V is new "
            "engineering value)"},
    {18801, "Shows minimum preset for recipe (MP rr) where rr=recipe"},
};

// Every template by string id, ascending, for the help-context match.
std::vector<TerminalString> templatesById()
{
    // The extra templates keep their ids. Each menu template is added under its command id plus
    // kTemplateIdOffset, so both kinds share one id space.
    std::vector<TerminalString> all(std::begin(kExtraTemplates), std::end(kExtraTemplates));
    for (const TerminalCommand& command : kMenu)
        all.push_back({command.id + kTemplateIdOffset, command.templ});
    // The sort puts the list in ascending id order. HelpContextForEntry keeps the last match, so
    // when several templates share two leading characters, the one with the highest id in range
    // decides.
    std::sort(all.begin(), all.end(), [](const TerminalString& a, const TerminalString& b) { return a.id < b.id; });
    return all;
}

// This returns the first entry with the id, or nullptr, which the caller treats as not found.
const char* findString(std::span<const TerminalString> strings, int id)
{
    const auto it = std::find_if(strings.begin(), strings.end(), [id](const TerminalString& s) { return s.id == id; });
    return it == strings.end() ? nullptr : it->text;
}

} // namespace

// The span views the static table, so callers can keep it for as long as the program runs.
std::span<const TerminalCommand> TerminalMenu() { return kMenu; }
std::span<const TerminalString> ExtraTemplates() { return kExtraTemplates; }
std::span<const TerminalString> ExtraHelpTexts() { return kExtraHelpTexts; }

const TerminalCommand* FindTerminalCommand(int id)
{
    // A linear search works here despite the unsorted menu ids, and the first entry with the id
    // wins.
    const auto it = std::find_if(std::begin(kMenu), std::end(kMenu), [id](const TerminalCommand& c) { return c.id == id; });
    return it == std::end(kMenu) ? nullptr : &*it;
}

// The order of tests decides which text an id gets. A menu id gives its help text, and a menu id
// plus kTemplateIdOffset gives its template. Otherwise the extra templates are searched before the
// extra help texts, and an id found nowhere gives nullopt.
std::optional<std::string> TerminalStringOf(int id)
{
    if (const TerminalCommand* command = FindTerminalCommand(id))
        return command->helpText;
    if (const TerminalCommand* command = FindTerminalCommand(id - kTemplateIdOffset))
        return command->templ;
    if (const char* text = findString(kExtraTemplates, id))
        return text;
    if (const char* text = findString(kExtraHelpTexts, id))
        return text;
    return std::nullopt;
}

int HelpContextForEntry(const std::string& entry)
{
    // The static list is built once, on the first call, and reused by every later call.
    static const std::vector<TerminalString> templates = templatesById();
    // An entry that matches no template in range keeps the general terminal help context.
    int context = kTerminalHelpContext;
    for (const TerminalString& t : templates) {
        // strncmp compares at most two characters and is case-sensitive. An entry shorter than two
        // characters hits its terminating null and cannot match a two-letter template, so "E"
        // matches nothing while "EQ 5" matches "EQ\r". Templates outside kFirstTemplateId to
        // kLastTemplateId are skipped even when their text matches.
        if (t.id >= kFirstTemplateId && t.id <= kLastTemplateId && std::strncmp(entry.c_str(), t.text, 2) == 0)
            context = t.id - kTemplateIdOffset - kHelpContextOffset;
    }
    return context;
}

} // namespace rt
