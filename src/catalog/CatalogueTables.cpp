/*
 * Builds the whole catalogue at compile time from one ordered list of raw rows. layOut gives every
 * row a byte place in the configuration or run-data image, an index within its (type, group), and,
 * where needed, a security-level place; makeRuns then records where each (type, group) run starts
 * and how long it is. Static assertions stop the build when an alarm link, the key order, a record
 * stride or an image size rule is broken, so a bad edit to the list fails to compile instead of
 * silently shifting stored keys and places. The exported functions only hand out spans and runs
 * over these constant results, which exist for the whole run.
 */
#include "catalog/CatalogueTables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace rt::catalog::tables {
namespace {

// A row's catalogue key: type table, group, and index within the group (the
// element is the instance, not part of a row).
struct RowKey {
    // A negative type means "no key". kNoAlarm relies on this default, and both alarmLinksHold and
    // layOut skip every row whose alarmOf.type is below zero.
    int type = -1;
    // Group within the type table, compared with RawEntry::group. rowOf finds a row only when this
    // names a group that actually has rows of the given type.
    int group = 0;
    // Zero-based position among rows of the same type and group, counted in list order just as
    // layOut numbers indexInGroup. So key(6, 6, 31) means the 32nd row of type 6, group 6.
    int index = 0;
};

// Shorthand used in the alarm column of kRaw. For example, key(6, 7, 0) names the first user alarm
// row, "681 User Alarm 1".
constexpr RowKey key(int type, int group, int index) { return RowKey{type, group, index}; }
// Value-initialised RowKey whose type is -1; it marks every row that is not an alarm flag.
constexpr RowKey kNoAlarm{};

// One descriptor as listed, before its places are laid out. An alarm flag names
// by its key the configuration code whose value stands in for its security level.
struct RawEntry {
    // Value type and first key byte, expected below 10. layOut rejects the whole layout at 10 or
    // more, because it also indexes its 10 x 36 counter array with it.
    std::uint8_t type;
    // Group and second key byte, expected below 36. Below 14 the value goes into the configuration
    // image, and from 14 up into the run-data image (see imageOf).
    std::uint8_t group;
    // Copied unchanged into the descriptor. Every run-data row in the list has kNone.
    RuleListId rule;
    // Copied unchanged into the descriptor. It is 0 on every run-data row in the list, and several
    // configuration rows share one value, e.g. 16060 for the additive alarms.
    std::int32_t groupKey;
    // Text slot of the code's name, or -1 when it has none; copied unchanged.
    std::int16_t nameText;
    // Text slot of the help text, or -1 when there is none. Several codes may share one slot, e.g.
    // all group 6 alarm codes use 597.
    std::int16_t helpText;
    // First of a run of option text slots, or -1. Catalogue's optionText adds the option number to
    // it, so slots optionText to optionText + high belong to this code. The slots may be shared by
    // codes with the same options, e.g. 749 for the three comm function codes.
    std::int16_t optionText;
    // When true, the third pass of layOut reserves one configuration byte for the code's security
    // level, after all values and blocks. Alarm flags leave it false and borrow their alarm code's
    // value place in the fourth pass instead.
    bool hasLevel;
    // Key of the alarm configuration code whose value serves as this flag's level; kNoAlarm for
    // every other row. alarmLinksHold requires it to name a distinct existing row in group 6 or 7.
    RowKey alarmOf;
    // Lower bound, copied as a float. It is 0 on most rows; e.g. "512 BP Percent Reduction" has 50
    // and "141 Batches per Transaction" has 1.
    float low;
    // Upper bound, copied as a float. For list codes it is also the last option number, e.g. 16
    // for the digital input and output codes. Many run-data rows leave both bounds at 0.
    float high;
    // printf-style pattern whose width and precision come in as * arguments. Its conversion mostly
    // follows the type: s for 0, f or e for 4, u for 6 and 7, lu for 8. A leading 0 pads with
    // zeros, as for "ROM CRC".
    std::string_view format;
    // Field width. It is passed with the type to valueBytes when the row's storage size is worked
    // out, so for text rows it also sizes the stored bytes.
    std::uint8_t width;
    // Precision passed after the dot. On every text row it equals the width, so a text is both
    // padded and cut to that many characters.
    std::uint8_t precision;
    // Number of instances. 0 or 1 means a single value placed on its own; a larger count puts the
    // value into a shared repeated block, e.g. 12 for recipe codes and 50 for batch data.
    std::uint16_t instanceCount;
    // Bytes from one instance to the next, 0 for single values. Rows with the same image, count
    // and stride share one Block, whose per-record bytes must fit within this stride.
    std::uint16_t instanceStride;
    // Displayed description. Its leading digits give the code number, and "{O}" marks the code
    // read-only (see Catalogue.cpp).
    std::string_view description;
};

// Key order: type, group, index in group. The position of every line is part of
// the report, display and equation file formats and of the controller's files.
// Columns: type, group, rule list, groupKey, name text, help text, option text,
//          has a level, alarm code of a flag, low, high, format, width,
//          precision, instances, instance stride, description.
constexpr RawEntry kRaw[] = {
    {0, 3, RuleListId::kNone, 11000, 195, -1, -1, true, kNoAlarm, 0.0f, 15.0f, "%*.*s", 15, 15, 1, 0, "101 Date{O}"},
    {0, 3, RuleListId::kNone, 11000, 196, -1, -1, true, kNoAlarm, 0.0f, 15.0f, "%*.*s", 15, 15, 1, 0, "102 Time{O}"},
    {0, 3, RuleListId::kNone, 11010, 209, 215, -1, true, kNoAlarm, 0.0f, 3.0f, "%*.*s", 3, 3, 1, 0, "112 Flow Rate Descriptor"},
    {0, 3, RuleListId::kNone, 11010, 211, 218, -1, true, kNoAlarm, 0.0f, 4.0f, "%*.*s", 4, 4, 1, 0, "114 Volume Descriptor"},
    {0, 3, RuleListId::kNone, 11010, 213, 219, -1, true, kNoAlarm, 0.0f, 4.0f, "%*.*s", 4, 4, 1, 0, "116 Mass Descriptor"},
    {0, 3, RuleListId::kNone, 16090, 647, 598, -1, true, kNoAlarm, 0.0f, 18.0f, "%*.*s", 18, 18, 1, 0, "691 User Alarm 1 Message"},
    {0, 3, RuleListId::kNone, 16090, 648, 598, -1, true, kNoAlarm, 0.0f, 18.0f, "%*.*s", 18, 18, 1, 0, "692 User Alarm 2 Message"},
    {0, 3, RuleListId::kNone, 16090, 649, 598, -1, true, kNoAlarm, 0.0f, 18.0f, "%*.*s", 18, 18, 1, 0, "693 User Alarm 3 Message"},
    {0, 3, RuleListId::kNone, 16090, 650, 598, -1, true, kNoAlarm, 0.0f, 18.0f, "%*.*s", 18, 18, 1, 0, "694 User Alarm 4 Message"},
    {0, 3, RuleListId::kNone, 16090, 651, 598, -1, true, kNoAlarm, 0.0f, 18.0f, "%*.*s", 18, 18, 1, 0, "695 User Alarm 5 Message"},
    {0, 3, RuleListId::kNone, 18010, 920, 924, -1, true, kNoAlarm, 0.0f, 3.0f, "%*.*s", 3, 3, 1, 0, "812 Additive Units Descriptor"},
    {0, 3, RuleListId::kNone, 18010, 921, 925, -1, true, kNoAlarm, 0.0f, 3.0f, "%*.*s", 3, 3, 1, 0, "813 Additive Totals Units"},
    {0, 5, RuleListId::kSy764, 17060, 862, 879, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "764 Prompt 1 Message"},
    {0, 5, RuleListId::kSy767, 17060, 865, 879, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "767 Prompt 2 Message"},
    {0, 5, RuleListId::kSy770, 17070, 868, 879, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "770 Prompt 3 Message"},
    {0, 5, RuleListId::kSy773, 17070, 871, 879, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "773 Prompt 4 Message"},
    {0, 5, RuleListId::kSy776, 17070, 874, 879, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "776 Prompt 5 Message"},
    {0, 10, RuleListId::kNone, 11020, 237, 243, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "121 Position ID"},
    {0, 10, RuleListId::kNone, 11020, 238, 244, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "122 Ready Message"},
    {0, 10, RuleListId::kSy152, 11050, 283, 294, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "152 Permissive 1 Message"},
    {0, 10, RuleListId::kSy155, 11050, 286, 294, -1, true, kNoAlarm, 0.0f, 21.0f, "%*.*s", 21, 21, 1, 0, "155 Permissive 2 Message"},
    {0, 10, RuleListId::kSy737, 17030, 817, 827, -1, true, kNoAlarm, 0.0f, 6.0f, "%*.*s", 6, 6, 1, 0, "737 Summary Report Print Time"},
    {0, 12, RuleListId::kSy733, 17030, 813, 822, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*s", 20, 20, 1, 0, "733 HM Class Part 1"},
    {0, 12, RuleListId::kSy734, 17030, 814, 823, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*s", 20, 20, 1, 0, "734 HM Class Part 2"},
    {0, 12, RuleListId::kSy735, 17030, 815, 824, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*s", 20, 20, 1, 0, "735 HM Class Part 3"},
    {0, 12, RuleListId::kSy736, 17030, 816, 825, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*s", 20, 20, 1, 0, "736 HM Class Part 4"},
    {0, 13, RuleListId::kRc002, 20000, 963, 967, -1, true, kNoAlarm, 0.0f, 9.0f, "%*.*s", 9, 9, 12, 54, "002 Recipe Name"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card Data Pt 1"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 16, 16, 1, 0, "Card Data Pt 2"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Time of Last Power Fail"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Requested Audit/Event Log Entry Pt 1"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Requested Audit/Event Log Entry Pt 2"},
    {0, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 26, 26, 1, 0, "Requested Audit/Event Log Entry Pt 3"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "1st Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "2nd Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "3rd Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "4th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "5th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "6th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "7th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "8th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "9th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "10th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "11th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "12th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "13th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "14th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "15th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "16th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "17th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "18th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "19th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 10, 10, 1, 0, "20th Alarm in Transaction"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Reserved"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 16, 16, 1, 0, "Transaction Card Data Pt 1"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 16, 16, 1, 0, "Transaction Card Data Pt 2"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 16, 16, 1, 0, "Transaction Card Data Pt 3"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Transaction End Time"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Transaction Start Time"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 20, 20, 1, 0, "Alphanumeric Prompt Response 1"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 20, 20, 1, 0, "Alphanumeric Prompt Response 2"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 20, 20, 1, 0, "Alphanumeric Prompt Response 3"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 20, 20, 1, 0, "Alphanumeric Prompt Response 4"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 20, 20, 1, 0, "Alphanumeric Prompt Response 5"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Meter Prove Time"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card Field 1"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card Field 2"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card Field 3"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card HID Facility Code"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "Card HID Number"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 1 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 2 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 3 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 4 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 5 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 6 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 7 (Archived)"},
    {0, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "User Text 8 (Archived)"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "1st Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "2nd Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "3rd Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "4th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "5th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "6th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "7th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "8th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "9th Alarm in Batch"},
    {0, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 7, 7, 50, 364, "10th Alarm in Batch"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "Wx - Host Prompt Text"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 21, 21, 1, 0, "RK - Host Prompt Response"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 1"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 2"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 3"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 4"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 5"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 6"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 7"},
    {0, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*s", 32, 32, 1, 0, "BR S/BW S - User Text 8"},
    {4, 2, RuleListId::kCf402, 10400, 174, 176, -1, true, kNoAlarm, -9.99f, 9.99f, "%*.*f", 5, 2, 1, 0, "402 Analog I/O 1 RTD Offset"},
    {4, 2, RuleListId::kCf412, 10410, 179, 181, -1, true, kNoAlarm, -999.99f, 9999.99f, "%*.*f", 8, 2, 1, 0, "412 Analog I/O 2 (4-20ma) Low Value"},
    {4, 2, RuleListId::kCf413, 10410, 180, 182, -1, true, kNoAlarm, -999.99f, 9999.99f, "%*.*f", 8, 2, 1, 0, "413 Analog I/O 2 (4-20ma) High Value"},
    {4, 3, RuleListId::kCf102, 10000, 96, 99, -1, true, kNoAlarm, 0.0f, 999.99f, "%*.*f", 6, 2, 1, 0, "102 Pulse Out 1 Pulses/Amount"},
    {4, 3, RuleListId::kCf104, 10000, 98, 100, -1, true, kNoAlarm, 0.0f, 3500.0f, "%*.*f", 4, 0, 1, 0, "104 Pulse Out 1 Max Frequency"},
    {4, 3, RuleListId::kNone, 13020, 394, 400, -1, true, kNoAlarm, 0.0f, 999999.0f, "%*.*f", 6, 0, 1, 0, "323 Maximum Preset"},
    {4, 3, RuleListId::kNone, 13020, 395, 401, -1, true, kNoAlarm, 0.0f, 999999.0f, "%*.*f", 6, 0, 1, 0, "324 Minimum Preset"},
    {4, 3, RuleListId::kNone, 13020, 396, 402, -1, true, kNoAlarm, 0.0f, 999999.0f, "%*.*f", 6, 0, 1, 0, "325 Auto Preset"},
    {4, 3, RuleListId::kNone, 13020, 397, 403, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "326 Auto Preset Increment"},
    {4, 3, RuleListId::kSy402, 14000, 474, 479, -1, true, kNoAlarm, 0.0f, 999.9f, "%*.*f", 5, 1, 1, 0, "402 Reference Temperature"},
    {4, 3, RuleListId::kSy814, 18010, 922, 926, -1, true, kNoAlarm, 0.0f, 9.999999e+09f, "%*.*e", 12, 6, 1, 0, "814 Inject to Totals Convert"},
    {4, 3, RuleListId::kNone, 18020, 928, 933, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "822 Add Injector Stop Amount"},
    {4, 3, RuleListId::kNone, 18020, 929, 934, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*f", 3, 0, 1, 0, "823 Clean Line Additive"},
    {4, 9, RuleListId::kSy831, 18030, 942, 947, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 1, 0, "831 Metered Inj K Factor"},
    {4, 9, RuleListId::kSy832, 18030, 943, 948, -1, true, kNoAlarm, 0.0f, 9.9999f, "%*.*f", 6, 4, 1, 0, "832 Metered Inj Meter Fac"},
    {4, 9, RuleListId::kSy833, 18030, 944, 949, -1, true, kNoAlarm, 0.0f, 999.9f, "%*.*f", 5, 1, 1, 0, "833 Metered Inj High Tol"},
    {4, 9, RuleListId::kSy834, 18030, 945, 950, -1, true, kNoAlarm, 0.0f, 999.9f, "%*.*f", 5, 1, 1, 0, "834 Metered Inj Low Tol"},
    {4, 10, RuleListId::kSy202, 12000, 315, 327, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "202 Low Flow Start Rate"},
    {4, 10, RuleListId::kNone, 12000, 316, 328, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "203 Low Flow Start Amount"},
    {4, 10, RuleListId::kNone, 12000, 317, 329, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*f", 2, 0, 1, 0, "204 Low Flow Start % of Batch"},
    {4, 10, RuleListId::kNone, 12020, 343, 346, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*f", 2, 0, 1, 0, "223 Overrun Alarm Limit"},
    {4, 11, RuleListId::kSy301, 13000, 362, 371, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 1, 0, "301 K Factor"},
    {4, 11, RuleListId::kSy306, 13000, 367, 376, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "306 DP Flow Rate Cutoff"},
    {4, 11, RuleListId::kSy363, 13060, 441, 463, -1, true, kNoAlarm, 0.0f, 63.9999f, "%*.*f", 7, 4, 1, 0, "363 CORVEX Coefficient Ka"},
    {4, 11, RuleListId::kSy364, 13060, 442, 464, -1, true, kNoAlarm, -31.9999f, 31.9999f, "%*.*f", 8, 4, 1, 0, "364 CORVEX Coefficient Kb"},
    {4, 11, RuleListId::kSy365, 13060, 443, 465, -1, true, kNoAlarm, -31.9999f, 31.9999f, "%*.*f", 8, 4, 1, 0, "365 CORVEX Coefficient Kc"},
    {4, 12, RuleListId::kNone, 12000, 319, 331, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "206 Minimum Flow Rate"},
    {4, 12, RuleListId::kNone, 12000, 320, 332, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "207 High Flow Rate"},
    {4, 12, RuleListId::kNone, 12000, 321, 333, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "208 2nd High Flow Rate"},
    {4, 12, RuleListId::kNone, 12000, 322, 334, -1, true, kNoAlarm, 0.0f, 9.0f, "%*.*f", 1, 0, 1, 0, "209 Flow Tolerance %"},
    {4, 12, RuleListId::kNone, 12010, 323, 335, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*f", 3, 0, 1, 0, "210 Flow Tolerance Rate"},
    {4, 12, RuleListId::kNone, 12010, 324, 336, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "211 1st Trip Amount"},
    {4, 12, RuleListId::kNone, 12010, 325, 337, -1, true, kNoAlarm, 0.0f, 99.9f, "%*.*f", 4, 1, 1, 0, "212 2nd Trip Amount"},
    {4, 12, RuleListId::kNone, 12020, 341, 344, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*f", 2, 0, 1, 0, "221 Excess High Flow Rate"},
    {4, 12, RuleListId::kNone, 12020, 342, 345, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*f", 3, 0, 1, 0, "222 Low Flow Alarm Limit"},
    {4, 12, RuleListId::kSy341, 13040, 413, 426, -1, true, kNoAlarm, 0.0f, 9.99999f, "%*.*f", 7, 5, 1, 0, "341 Meter Factor 1"},
    {4, 12, RuleListId::kSy342, 13040, 414, 427, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "342 Flow Rate 1"},
    {4, 12, RuleListId::kSy343, 13040, 415, 426, -1, true, kNoAlarm, 0.0f, 9.99999f, "%*.*f", 7, 5, 1, 0, "343 Meter Factor 2"},
    {4, 12, RuleListId::kSy344, 13040, 416, 427, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "344 Flow Rate 2"},
    {4, 12, RuleListId::kSy345, 13040, 417, 426, -1, true, kNoAlarm, 0.0f, 9.99999f, "%*.*f", 7, 5, 1, 0, "345 Meter Factor 3"},
    {4, 12, RuleListId::kSy346, 13040, 418, 427, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "346 Flow Rate 3"},
    {4, 12, RuleListId::kSy347, 13040, 419, 426, -1, true, kNoAlarm, 0.0f, 9.99999f, "%*.*f", 7, 5, 1, 0, "347 Meter Factor 4"},
    {4, 12, RuleListId::kSy348, 13040, 420, 427, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "348 Flow Rate 4"},
    {4, 12, RuleListId::kSy349, 13040, 421, 428, -1, true, kNoAlarm, 0.0f, 9.99999f, "%*.*f", 7, 5, 1, 0, "349 Master Meter Factor"},
    {4, 12, RuleListId::kSy350, 13050, 422, 429, -1, true, kNoAlarm, 0.0f, 9.99f, "%*.*f", 4, 2, 1, 0, "350 Linear Factor Deviation"},
    {4, 12, RuleListId::kSy352, 13050, 424, 431, -1, true, kNoAlarm, 0.0f, 0.9999f, "%*.*f", 6, 4, 1, 0, "352 Mtr Factor % Change Per Degree"},
    {4, 12, RuleListId::kSy353, 13050, 425, 432, -1, true, kNoAlarm, -999.9f, 999.9f, "%*.*f", 6, 1, 1, 0, "353 Mtr Factor Variation Ref Temp"},
    {4, 12, RuleListId::kSy403, 14000, 475, 480, -1, true, kNoAlarm, -999.9f, 999.9f, "%*.*f", 6, 1, 1, 0, "403 Maintenance Temperature"},
    {4, 12, RuleListId::kSy404, 14000, 476, 481, -1, true, kNoAlarm, -999.0f, 999.0f, "%*.*f", 4, 0, 1, 0, "404 High Temperature Alarm"},
    {4, 12, RuleListId::kSy405, 14000, 477, 482, -1, true, kNoAlarm, -999.0f, 999.0f, "%*.*f", 4, 0, 1, 0, "405 Low Temperature Alarm"},
    {4, 12, RuleListId::kSy413, 14010, 488, 493, -1, true, kNoAlarm, -9999.9f, 9999.9f, "%*.*f", 10, 4, 1, 0, "413 Reference Density"},
    {4, 12, RuleListId::kSy414, 14010, 489, 494, -1, true, kNoAlarm, -9999.0f, 9999.0f, "%*.*f", 5, 0, 1, 0, "414 High Density Alarm"},
    {4, 12, RuleListId::kSy415, 14010, 490, 495, -1, true, kNoAlarm, -9999.0f, 9999.0f, "%*.*f", 5, 0, 1, 0, "415 Low Density Alarm"},
    {4, 12, RuleListId::kSy502, 15000, 545, 550, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "502 Maintenance Pressure"},
    {4, 12, RuleListId::kSy503, 15000, 546, 551, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 0, 1, 0, "503 Pressure Coefficient"},
    {4, 12, RuleListId::kSy504, 15000, 547, 552, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "504 High Pressure Alarm Limit"},
    {4, 12, RuleListId::kSy505, 15000, 548, 553, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "505 Low Pressure Alarm Limit"},
    {4, 12, RuleListId::kNone, 15010, 560, 566, -1, true, kNoAlarm, 50.0f, 90.0f, "%*.*f", 2, 0, 1, 0, "512 BP Percent Reduction"},
    {4, 12, RuleListId::kNone, 15010, 561, 567, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "513 Min BP Flow Rate"},
    {4, 12, RuleListId::kSy515, 15010, 563, 569, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "515 Differential Pressure"},
    {4, 12, RuleListId::kSy516, 15010, 564, 570, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 4, 0, 1, 0, "516 BP Flow Recovery Pressure"},
    {4, 12, RuleListId::kSy522, 15020, 572, 579, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "522 Vapor Pressure 1"},
    {4, 12, RuleListId::kSy523, 15020, 573, 580, -1, true, kNoAlarm, -999.0f, 999.0f, "%*.*f", 4, 0, 1, 0, "523 Vapor Press Temp 1"},
    {4, 12, RuleListId::kSy524, 15020, 574, 579, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "524 Vapor Pressure 2"},
    {4, 12, RuleListId::kSy525, 15020, 575, 580, -1, true, kNoAlarm, -999.0f, 999.0f, "%*.*f", 4, 0, 1, 0, "525 Vapor Press Temp 2"},
    {4, 12, RuleListId::kSy526, 15020, 576, 579, -1, true, kNoAlarm, 0.0f, 9999.9f, "%*.*f", 6, 1, 1, 0, "526 Vapor Pressure 3"},
    {4, 12, RuleListId::kSy527, 15020, 577, 580, -1, true, kNoAlarm, -999.0f, 999.0f, "%*.*f", 4, 0, 1, 0, "527 Vapor Press Temp 3"},
    {4, 13, RuleListId::kRc011, 20010, 968, 976, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 12, 54, "011 Add Inj 1 Amount/Cycle"},
    {4, 13, RuleListId::kRc013, 20010, 970, 976, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 12, 54, "013 Add Inj 2 Amount/Cycle"},
    {4, 13, RuleListId::kRc015, 20010, 972, 976, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 12, 54, "015 Add Inj 3 Amount/Cycle"},
    {4, 13, RuleListId::kRc017, 20010, 974, 976, -1, true, kNoAlarm, 0.0f, 9999.999f, "%*.*f", 8, 3, 12, 54, "017 Add Inj 4 Amount/Cycle"},
    {4, 13, RuleListId::kRc012, 20010, 969, 977, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 6, 1, 12, 54, "012 Add Injector 1 Rate"},
    {4, 13, RuleListId::kRc014, 20010, 971, 977, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 6, 1, 12, 54, "014 Add Injector 2 Rate"},
    {4, 13, RuleListId::kRc016, 20010, 973, 977, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 6, 1, 12, 54, "016 Add Injector 3 Rate"},
    {4, 13, RuleListId::kRc018, 20010, 975, 977, -1, true, kNoAlarm, 0.0f, 9999.0f, "%*.*f", 6, 1, 12, 54, "018 Add Injector 4 Rate"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 1, 0, "Load Average Meter Factor"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Load Average Temperature"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Load Average Density"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Load Average Pressure"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 1, 0, "Average CTL"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 1, 0, "Average CPL"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 0, 1, 0, "Preset Amount"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 11, 9, 1, 0, "Prover Coefficient of Expansion"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 1, 0, "Prove New Meter Factor"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 1, 0, "Prove Old Meter Factor"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Prove Meter Factor Flow Rate"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Archived User Float Register 46"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Archived User Float Register 47"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Archived User Float Register 48"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Archived User Float Register 49"},
    {4, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Archived User Float Register 50"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 50, 364, "Average Flow Rate"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 50, 364, "Load Average Meter Factor"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Load Average Temperature"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Load Average Density"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Load Average Pressure"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Average CTL"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Average CPL"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Average CCF"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Average Reference Density"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Average Relative Density"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Average API @ Ref Temp"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Average Vapor Pressure"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Prover CTSP"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Prover CTLP"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 4, 50, 364, "Prove CTLM"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 2, 50, 364, "Prover IV"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 2, 50, 364, "Prove Meter IV"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Prover Temperature"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Prove Meter Temperature"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 50, 364, "Prove New Meter Factor"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 50, 364, "Prove Average Flow Rate"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 50, 364, "Prove Average Density"},
    {4, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 50, 364, "Average CTPL"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Current Product Flow Rate"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Current Product Flow Rate Per Hour"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 1, 0, "Current Product Flow Rate Per Min"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 7, 5, 1, 0, "Current Product Meter Factor"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Current Product Temperature"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Current Product Density"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Current Product Pressure"},
    {4, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 6, 1, 1, 0, "Current Product Vapor Pressure"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Injector  1 Rate"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Injector  2 Rate"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Injector  3 Rate"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Injector  4 Rate"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Add  1 Amount/Injection"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Add  2 Amount/Injection"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Add  3 Amount/Injection"},
    {4, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 99999.0f, "%*.*f", 5, 1, 1, 0, "Current Add  4 Amount/Injection"},
    {4, 21, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 2, 16, "Analog Counts"},
    {4, 21, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 2, 16, "Analog Raw Value (mA or volts)"},
    {4, 21, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 2, 16, "Analog Engineering Value"},
    {4, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 1, 50, 4, "User Float Register"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Indicated Volume (IV)"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Gross Volume (GV)"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Gross @ Std Temp Volume (GST)"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Gross @ Std Temp & Press (GSV)"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Mass"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 1, 0, "Remaining Amount"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 3, 1, 0, "Additive  1 Volume"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 3, 1, 0, "Additive  2 Volume"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 3, 1, 0, "Additive  3 Volume"},
    {5, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 3, 1, 0, "Additive  4 Volume"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 50, 364, "Total Pulses"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 50, 364, "Indicated Volume (IV)"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 50, 364, "Gross Volume (GV)"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 50, 364, "Gross Volume @ Std Temp (GST)"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 50, 364, "Gross @ Std Temp & Press (GSV)"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 2, 50, 364, "Mass Total"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 3, 50, 364, "Additive  1 Volume"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 3, 50, 364, "Additive  2 Volume"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 3, 50, 364, "Additive  3 Volume"},
    {5, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 8, 3, 50, 364, "Additive  4 Volume"},
    {5, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 1, 0, "Prd Indicated Non-resettable Volume"},
    {5, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 1, 0, "Prd Gross Non-resettable Volume"},
    {5, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 1, 0, "Prd GST Non-resettable Volume"},
    {5, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 1, 0, "Prd GSV Non-resettable Volume"},
    {5, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 1, 0, "Prd Mass Non-resettable Total"},
    {5, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 9, 3, 1, 0, "Additive  1 Non-resettable Total"},
    {5, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 9, 3, 1, 0, "Additive  2 Non-resettable Total"},
    {5, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 9, 3, 1, 0, "Additive  3 Non-resettable Total"},
    {5, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 9, 3, 1, 0, "Additive  4 Non-resettable Total"},
    {5, 22, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 12, 116, "Recipe Indicated Non-resettable Volume"},
    {5, 22, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 12, 116, "Recipe Gross Non-resettable Volume"},
    {5, 22, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 12, 116, "Recipe GST Non-resettable Volume"},
    {5, 22, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 12, 116, "Recipe GSV Non-resettable Volume"},
    {5, 22, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*f", 10, 0, 12, 116, "Recipe Mass Non-resettable Total"},
    {6, 1, RuleListId::kCf201, 10200, 113, 116, 137, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "201 Input 1 (DC)"},
    {6, 1, RuleListId::kCf202, 10200, 114, 117, 137, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "202 Input 2 (DC)"},
    {6, 1, RuleListId::kCf203, 10200, 115, 118, 137, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "203 Input 3 (DC)"},
    {6, 1, RuleListId::kCf301, 10300, 125, 131, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "301 Output 1 (DC)"},
    {6, 1, RuleListId::kCf302, 10300, 126, 132, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "302 Output 2 (DC)"},
    {6, 1, RuleListId::kCf303, 10300, 127, 133, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "303 Output 3 (AC)"},
    {6, 1, RuleListId::kCf304, 10300, 128, 134, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "304 Output 4 (AC)"},
    {6, 1, RuleListId::kCf305, 10300, 129, 135, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "305 Output 5 (AC)"},
    {6, 1, RuleListId::kCf306, 10300, 130, 136, 154, true, kNoAlarm, 0.0f, 16.0f, "%*.*u", 2, 2, 1, 0, "306 Output 6 (AC)"},
    {6, 2, RuleListId::kCf401, 10400, 173, 177, 184, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "401 RTD Function"},
    {6, 2, RuleListId::kCf411, 10410, 178, 183, 184, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "411 4-20 ma Function"},
    {6, 3, RuleListId::kNone, 10000, 95, 103, 101, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "101 Pulse Output Function"},
    {6, 3, RuleListId::kCf103, 10000, 97, 109, 104, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "103 Pulse Output Units"},
    {6, 3, RuleListId::kNone, 11010, 208, 214, 220, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "111 Flow Rate Time"},
    {6, 3, RuleListId::kNone, 11010, 210, 216, 222, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "113 Volume Units"},
    {6, 3, RuleListId::kNone, 11010, 212, 217, 227, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "115 Mass Units"},
    {6, 3, RuleListId::kNone, 11020, 239, 245, 247, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "123 Run Display Options"},
    {6, 3, RuleListId::kNone, 11020, 240, 246, 251, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "124 Display Resolution"},
    {6, 3, RuleListId::kNone, 11020, 241, 256, 254, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "125 Decimal/Comma Select"},
    {6, 3, RuleListId::kNone, 11020, 242, 259, 257, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "126 Default/Translated Literals"},
    {6, 3, RuleListId::kNone, 11030, 260, 262, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "131 Dynamic Display Timeout"},
    {6, 3, RuleListId::kNone, 11030, 261, 263, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "132 Auto Reset Time"},
    {6, 3, RuleListId::kSy141, 11040, 264, 269, -1, true, kNoAlarm, 1.0f, 50.0f, "%*.*u", 2, 0, 1, 0, "141 Batches per Transaction"},
    {6, 3, RuleListId::kNone, 11040, 265, 270, 274, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "142 Recipes per Transaction"},
    {6, 3, RuleListId::kNone, 11040, 266, 271, 1395, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "143 Start Key Disable"},
    {6, 3, RuleListId::kSy144, 11040, 267, 272, 278, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "144 Transaction Termination"},
    {6, 3, RuleListId::kNone, 13000, 363, 372, 380, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "302 Pulse In Type"},
    {6, 3, RuleListId::kNone, 13000, 364, 373, 382, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "303 Channel Select"},
    {6, 3, RuleListId::kSy321, 13020, 392, 398, 104, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "321 Preset Amount Type"},
    {6, 3, RuleListId::kSy322, 13020, 393, 399, 104, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "322 Delivered Amount Type"},
    {6, 3, RuleListId::kSy331, 13030, 404, 406, 408, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "331 Auto Prove"},
    {6, 3, RuleListId::kNone, 13030, 405, 407, 411, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "332 Proving Counters"},
    {6, 3, RuleListId::kNone, 14000, 473, 478, 483, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "401 Temperature Units"},
    {6, 3, RuleListId::kNone, 14010, 486, 491, 496, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "411 Density Units"},
    {6, 3, RuleListId::kNone, 15000, 544, 549, 554, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "501 Pressure Units"},
    {6, 3, RuleListId::kNone, 16000, 583, 586, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "601 Driver Alarm Clearing"},
    {6, 3, RuleListId::kNone, 16000, 584, 589, 587, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "602 Powerfail Alarm"},
    {6, 3, RuleListId::kNone, 17020, 792, 802, 798, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "725 Comm Link Programming"},
    {6, 3, RuleListId::kSy751, 17050, 846, 848, 850, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "751 Card ID Validation"},
    {6, 3, RuleListId::kSy752, 17050, 847, 849, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "752 Card Data Valid Timeout"},
    {6, 3, RuleListId::kSy811, 18010, 919, 923, 104, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "811 Add Injector Pacing Units"},
    {6, 3, RuleListId::kNone, 18020, 927, 932, 937, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "821 Add Injector Stop Option"},
    {6, 3, RuleListId::kSy824, 18020, 930, 935, -1, true, kNoAlarm, 0.0f, 9.0f, "%*.*u", 1, 0, 1, 0, "824 Piston Feedback Errors"},
    {6, 3, RuleListId::kSy825, 18020, 931, 936, 940, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "825 Piston Stop Action"},
    {6, 3, RuleListId::kNone, 17020, 791, 806, 803, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "724 Ethernet Host Control"},
    {6, 3, RuleListId::kSy145, 11040, 268, 273, 276, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "145 Auto Start"},
    {6, 3, RuleListId::kNone, 17020, 794, 810, 807, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 0, 1, 0, "727 Modbus Endian Select"},
    {6, 3, RuleListId::kSy739, 17030, 819, 831, 837, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "739 User Text Archived"},
    {6, 5, RuleListId::kNone, 17060, 854, 877, -1, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 0, 1, 0, "761 Prompts Used"},
    {6, 5, RuleListId::kNone, 17060, 855, 878, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "762 Prompt Timeout"},
    {6, 5, RuleListId::kSy763, 17060, 856, 899, 885, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 0, 1, 0, "763 Prompt Validation"},
    {6, 5, RuleListId::kSy765, 17060, 863, 880, 882, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "765 Prompt 1 Input Type"},
    {6, 5, RuleListId::kSy766, 17060, 864, 881, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "766 Prompt 1 Length"},
    {6, 5, RuleListId::kSy768, 17060, 866, 880, 882, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "768 Prompt 2 Input Type"},
    {6, 5, RuleListId::kSy769, 17060, 867, 881, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "769 Prompt 2 Length"},
    {6, 5, RuleListId::kSy771, 17070, 869, 880, 882, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "771 Prompt 3 Input Type"},
    {6, 5, RuleListId::kSy772, 17070, 870, 881, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "772 Prompt 3 Length"},
    {6, 5, RuleListId::kSy774, 17070, 872, 880, 882, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "774 Prompt 4 Input Type"},
    {6, 5, RuleListId::kSy775, 17070, 873, 881, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "775 Prompt 4 Length"},
    {6, 5, RuleListId::kSy777, 17070, 875, 880, 882, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "777 Prompt 5 Input Type"},
    {6, 5, RuleListId::kSy778, 17070, 876, 881, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "778 Prompt 5 Length"},
    {6, 6, RuleListId::kNone, 16010, 608, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "611 Communications Alarm"},
    {6, 6, RuleListId::kNone, 16010, 609, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "612 Ticket Alarm"},
    {6, 6, RuleListId::kNone, 16020, 612, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "621 High Flow Alarm"},
    {6, 6, RuleListId::kNone, 16020, 613, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "622 Low Flow Alarm"},
    {6, 6, RuleListId::kNone, 16020, 614, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "623 Back Pressure Alarm"},
    {6, 6, RuleListId::kNone, 16020, 615, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "624 Overrun Alarm"},
    {6, 6, RuleListId::kNone, 16020, 616, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "625 Valve Fault Alarm"},
    {6, 6, RuleListId::kNone, 16020, 617, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "626 Zero Flow Alarm"},
    {6, 6, RuleListId::kNone, 16030, 618, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "635 High Temperature Alarm"},
    {6, 6, RuleListId::kNone, 16030, 619, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "636 Low Temperature Alarm"},
    {6, 6, RuleListId::kNone, 16030, 620, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "637 Temp Transducer Alarm"},
    {6, 6, RuleListId::kNone, 16030, 621, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "638 High Density Alarm"},
    {6, 6, RuleListId::kNone, 16030, 622, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "639 Low Density Alarm"},
    {6, 6, RuleListId::kNone, 16040, 623, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "640 Density Transducer Alarm"},
    {6, 6, RuleListId::kNone, 16040, 624, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "641 High Pressure Alarm"},
    {6, 6, RuleListId::kNone, 16040, 625, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "642 Low Pressure Alarm"},
    {6, 6, RuleListId::kNone, 16040, 626, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "643 Pres Transducer Alarm"},
    {6, 6, RuleListId::kNone, 16050, 627, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "651 Pulse Security Alarm"},
    {6, 6, RuleListId::kNone, 16050, 628, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "652 Mass Mtr Comm Alarm"},
    {6, 6, RuleListId::kNone, 16050, 629, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "653 Mass Mtr Overdrive Alarm"},
    {6, 6, RuleListId::kNone, 16050, 630, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "654 Mass Mtr Tube Alarm"},
    {6, 6, RuleListId::kNone, 16060, 631, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "665 Additive Feedback Error"},
    {6, 6, RuleListId::kNone, 16060, 632, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "666 Additive Comm Failure"},
    {6, 6, RuleListId::kNone, 16060, 633, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "667 Low Additive Alarm"},
    {6, 6, RuleListId::kNone, 16060, 634, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "668 Excess Additive Pulses"},
    {6, 6, RuleListId::kNone, 16060, 635, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "669 No Additive Pulses Alarm"},
    {6, 6, RuleListId::kNone, 16070, 636, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "670 Additive Frequency Alarm"},
    {6, 6, RuleListId::kNone, 16070, 637, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "671 Add Unauthorize Fail"},
    {6, 6, RuleListId::kNone, 16070, 638, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "672 Add Inj Error"},
    {6, 6, RuleListId::kNone, 16070, 639, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "673 OverRev Metered Inj"},
    {6, 6, RuleListId::kNone, 16070, 640, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "674 Injector Command Rejected"},
    {6, 6, RuleListId::kNone, 16070, 641, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "675 Additive Clean Line"},
    {6, 6, RuleListId::kNone, 16010, 610, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "613 PTB Printer Failure"},
    {6, 6, RuleListId::kNone, 16010, 611, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "614 Shared Printer Failure"},
    {6, 7, RuleListId::kNone, 16080, 642, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "681 User Alarm 1"},
    {6, 7, RuleListId::kNone, 16080, 643, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "682 User Alarm 2"},
    {6, 7, RuleListId::kNone, 16080, 644, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "683 User Alarm 3"},
    {6, 7, RuleListId::kNone, 16080, 645, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "684 User Alarm 4"},
    {6, 7, RuleListId::kNone, 16080, 646, 597, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "685 User Alarm 5"},
    {6, 8, RuleListId::kSy701, 17000, 726, 723, 749, true, kNoAlarm, 0.0f, 10.0f, "%*.*u", 2, 2, 1, 0, "701 Comm 1 Function"},
    {6, 8, RuleListId::kSy707, 17000, 732, 724, 749, true, kNoAlarm, 0.0f, 10.0f, "%*.*u", 2, 2, 1, 0, "707 Comm 2 Function"},
    {6, 8, RuleListId::kSy713, 17010, 738, 725, 749, true, kNoAlarm, 0.0f, 10.0f, "%*.*u", 2, 2, 1, 0, "713 Comm 3 Function"},
    {6, 8, RuleListId::kSy702, 17000, 727, 744, 760, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "702 Comm 1 Baud Rate"},
    {6, 8, RuleListId::kSy708, 17000, 733, 744, 760, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "708 Comm 2 Baud Rate"},
    {6, 8, RuleListId::kSy714, 17010, 739, 744, 760, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "714 Comm 3 Baud Rate"},
    {6, 8, RuleListId::kSy703, 17000, 728, 745, 766, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "703 Comm 1 Data/Parity"},
    {6, 8, RuleListId::kSy709, 17000, 734, 745, 766, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "709 Comm 2 Data/Parity"},
    {6, 8, RuleListId::kSy715, 17010, 740, 745, 766, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "715 Comm 3 Data/Parity"},
    {6, 8, RuleListId::kSy704, 17000, 729, 746, 780, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "704 Comm 1 Control"},
    {6, 8, RuleListId::kSy710, 17010, 735, 746, 780, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "710 Comm 2 Control"},
    {6, 8, RuleListId::kSy716, 17010, 741, 746, 780, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "716 Comm 3 Control"},
    {6, 8, RuleListId::kSy706, 17000, 731, 748, 786, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "706 Comm 1 Mode"},
    {6, 8, RuleListId::kSy712, 17010, 737, 748, 786, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "712 Comm 2 Mode"},
    {6, 8, RuleListId::kSy718, 17010, 743, 748, 786, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "718 Comm 3 Mode"},
    {6, 9, RuleListId::kSy801, 18000, 907, 911, 912, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "801 Additive Injector 1 Type"},
    {6, 9, RuleListId::kSy802, 18000, 908, 911, 912, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "802 Additive Injector 2 Type"},
    {6, 9, RuleListId::kSy803, 18000, 909, 911, 912, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "803 Additive Injector 3 Type"},
    {6, 9, RuleListId::kSy804, 18000, 910, 911, 912, true, kNoAlarm, 0.0f, 6.0f, "%*.*u", 1, 1, 1, 0, "804 Additive Injector 4 Type"},
    {6, 9, RuleListId::kSy835, 18030, 946, 951, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "835 Metered Inj Max Tol Err"},
    {6, 10, RuleListId::kSy151, 11050, 282, 293, 288, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "151 Permissive 1 Sense"},
    {6, 10, RuleListId::kSy153, 11050, 284, 297, 295, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "153 Permissive 1 Restart"},
    {6, 10, RuleListId::kSy154, 11050, 285, 293, 288, true, kNoAlarm, 0.0f, 4.0f, "%*.*u", 1, 1, 1, 0, "154 Permissive 2 Sense"},
    {6, 10, RuleListId::kSy156, 11050, 287, 297, 295, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "156 Permissive 2 Restart"},
    {6, 10, RuleListId::kNone, 12000, 318, 330, 339, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "205 Low Flow Start Condition"},
    {6, 10, RuleListId::kNone, 12030, 347, 352, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "231 Valve Delay to Open"},
    {6, 10, RuleListId::kSy233, 12030, 349, 354, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "233 Pump Delay to Off"},
    {6, 10, RuleListId::kNone, 12030, 350, 355, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "234 Zero Flow Timer"},
    {6, 10, RuleListId::kNone, 12030, 351, 356, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 0, 1, 0, "235 Valve Fault Timeout"},
    {6, 10, RuleListId::kSy731, 17030, 811, 820, 835, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "731 Report Select"},
    {6, 10, RuleListId::kSy732, 17030, 812, 821, 832, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 0, 1, 0, "732 Report Total Resolution"},
    {6, 11, RuleListId::kSy201, 12000, 308, 312, 313, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "201 Valve Type"},
    {6, 11, RuleListId::kSy305, 13000, 366, 375, 384, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "305 Dual Pulse Error Reset"},
    {6, 11, RuleListId::kSy307, 13000, 368, 377, 388, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "307 Pulse Security Alarm Amount"},
    {6, 11, RuleListId::kSy308, 13000, 369, 378, -1, true, kNoAlarm, 0.0f, 20.0f, "%*.*u", 2, 0, 1, 0, "308 Pulse Period Sample Count"},
    {6, 11, RuleListId::kSy361, 13060, 435, 461, 438, true, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "361 Mass Meter Type"},
    {6, 11, RuleListId::kSy367, 13060, 445, 467, 449, true, kNoAlarm, 0.0f, 5.0f, "%*.*u", 1, 1, 1, 0, "367 Mass Meter Pulse Multiplier"},
    {6, 11, RuleListId::kSy368, 13060, 446, 468, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 2, 1, 0, "368 Mass Meter Low Flow Cutoff"},
    {6, 11, RuleListId::kSy369, 13060, 447, 469, 455, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "369 Mass Meter Tube Material"},
    {6, 11, RuleListId::kSy370, 13070, 448, 470, 457, true, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 1, 1, 0, "370 Mass Meter Model"},
    {6, 11, RuleListId::kNone, 13000, 370, 379, 390, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "309 Pulse Multiplier"},
    {6, 12, RuleListId::kNone, 12010, 326, 338, -1, true, kNoAlarm, 0.0f, 9.0f, "%*.*u", 1, 1, 1, 0, "213 2nd Trip Auto Adjust"},
    {6, 12, RuleListId::kSy351, 13050, 423, 430, 433, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "351 Meter Factor Variation Select"},
    {6, 12, RuleListId::kSy412, 14010, 487, 492, 500, true, kNoAlarm, 0.0f, 36.0f, "%*.*u", 2, 2, 1, 0, "412 API Table"},
    {6, 12, RuleListId::kNone, 15010, 559, 565, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 2, 1, 0, "511 Min BP Flow Timer"},
    {6, 12, RuleListId::kSy514, 15010, 562, 568, -1, true, kNoAlarm, 0.0f, 99.0f, "%*.*u", 2, 2, 1, 0, "514 BP Flow Recovery Timer"},
    {6, 12, RuleListId::kSy521, 15020, 571, 578, 581, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "521 Vapor Pressure Calc Method"},
    {6, 13, RuleListId::kRc001, 20000, 962, 966, 964, true, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 12, 54, "001 Recipe Used"},
    {6, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Current time type (Mil,AM,PM)"},
    {6, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Last Key Pressed"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*u", 2, 2, 1, 0, "ROM Major Version #"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*u", 2, 2, 1, 0, "ROM Minor Version #"},
    {6, 15, RuleListId::kNone, 0, -1, -1, 40, false, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 0, 1, 0, "Batch Status"},
    {6, 15, RuleListId::kNone, 0, -1, -1, 43, false, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 0, 1, 0, "Pump Status"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Prove Meter Factor #"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*d", 2, 0, 1, 0, "Prove # Batches Used"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Prove Meter Factor Stored"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current Batch Index"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current Recipe Index"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Batch Presetting in Progress"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Result of last Host Command"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 1, 1, 0, "Archived User Boolean Register 46"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 1, 1, 0, "Archived User Boolean Register 47"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 1, 1, 0, "Archived User Boolean Register 48"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 1, 1, 0, "Archived User Boolean Register 49"},
    {6, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 1, 1, 0, "Archived User Boolean Register 50"},
    {6, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*u", 2, 0, 50, 364, "Recipe Number"},
    {6, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*d", 2, 0, 50, 364, "Batch #"},
    {6, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*u", 1, 0, 50, 364, "Prove Batch Accepted"},
    {6, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "Injector  1 Selected"},
    {6, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "Injector  2 Selected"},
    {6, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "Injector  3 Selected"},
    {6, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 1, 1, 0, "Injector  4 Selected"},
    {6, 23, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 1, 1, 0, "Valve Status"},
    {6, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 1.0f, 5.0f, "%*.*u", 2, 0, 1, 0, "Set User Alarm"},
    {6, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Card Reader Command"},
    {6, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 255.0f, "%*.*u", 1, 1, 50, 1, "User Boolean Register"},
    {7, 4, RuleListId::kSy161, 11060, 298, 304, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 4, 0, 1, 0, "161 Level 1 Access Code"},
    {7, 4, RuleListId::kSy162, 11060, 299, 304, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 4, 0, 1, 0, "162 Level 2 Access Code"},
    {7, 4, RuleListId::kSy163, 11060, 300, 304, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 4, 0, 1, 0, "163 Level 3 Access Code"},
    {7, 4, RuleListId::kSy164, 11060, 301, 305, -1, false, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 0, 1, 0, "164 Level for Security Input"},
    {7, 4, RuleListId::kSy165, 11060, 302, 306, -1, false, kNoAlarm, 1.0f, 3.0f, "%*.*u", 1, 0, 1, 0, "165 Level for Diagnostics Dir."},
    {7, 8, RuleListId::kSy705, 17000, 730, 747, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "705 Comm 1 Timeout"},
    {7, 8, RuleListId::kSy711, 17010, 736, 747, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "711 Comm 2 Timeout"},
    {7, 8, RuleListId::kSy717, 17010, 742, 747, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "717 Comm 3 Timeout"},
    {7, 8, RuleListId::kNone, 17020, 793, 747, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "726 Ethernet Host Timeout"},
    {7, 9, RuleListId::kSy841, 18040, 952, 956, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "841 Add Injector 1 Address"},
    {7, 9, RuleListId::kSy842, 18040, 953, 956, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "842 Add Injector 2 Address"},
    {7, 9, RuleListId::kSy843, 18040, 954, 956, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "843 Add Injector 3 Address"},
    {7, 9, RuleListId::kSy844, 18040, 955, 956, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "844 Add Injector 4 Address"},
    {7, 10, RuleListId::kNone, 12030, 348, 353, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "232 Start after Stop Delay"},
    {7, 10, RuleListId::kSy738, 17030, 818, 826, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "738 Summary Report Interval"},
    {7, 11, RuleListId::kSy304, 13000, 365, 374, -1, true, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "304 Dual Pulse Error Count"},
    {7, 11, RuleListId::kSy366, 13060, 444, 466, -1, true, kNoAlarm, 0.0f, 255.0f, "%*.*u", 3, 0, 1, 0, "366 CORVEX Density Factor"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current year"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current month"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current day"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Current week day"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current seconds"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current minutes"},
    {7, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Current hour"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "Transaction Number"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Total Number  of Batches"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start year"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start month"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start day"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Transaction start week day"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start seconds"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start minutes"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction start hour"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end year"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end month"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end day"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Transaction end week day"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end seconds"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end minutes"},
    {7, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Transaction end hour"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  1 Current # of Injections, batch"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  2 Current # of Injections, batch"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  3 Current # of Injections, batch"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  4 Current # of Injections, batch"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  1 Current Feedback Errors"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  2 Current Feedback Errors"},
    {7, 19, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 9999.0f, "%*.*u", 5, 0, 1, 0, "Inj  3 Current Feedback Errors"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "Tenth Second Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "Tenth Second Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Second Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Second Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Minute Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Minute Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Hour Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "One Hour Timer Set"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 4, 0, 1, 0, "Time Set - Year"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Time Set - Month"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Time Set - Day"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Time Set - Hour"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Time Set - Minute"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 2, 0, 1, 0, "Time Set - Seconds"},
    {7, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 1, 0, 1, 0, "Time Set - 0=MIL,1=AM,2=PM"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1/10 Second Timer 1 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1/10 Second Timer 2 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Second Timer 1 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Second Timer 2 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Minute Timer 1 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Minute Timer 2 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Hour Timer 1 Value"},
    {7, 31, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 5, 0, 1, 0, "1 Hour Timer 2 Value"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 1.0f, 999.0f, "%*.*u", 2, 0, 1, 0, "PP - Print to Printer"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "LO - Program Mode Logout"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 0, 1, 0, "AU/AP/SB/SF - Host Authorize"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "SA/ST/SP - Host Start/Stop"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 2.0f, "%*.*u", 1, 0, 1, 0, "EB/ET/DA - Host Terminate Batch/Transaction/Prompt Sequence"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 7.0f, "%*.*u", 1, 0, 1, 0, "Wx - Host Prompt, Line # argument"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "Wx - Host Prompt, timeout argument"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Wx - Host Prompt, wait for set key option"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 61.0f, "%*.*u", 2, 0, 1, 0, "Wx - Host Prompt, expected response length option"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Wx - Host Prompt, security echo option"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 3.0f, "%*.*u", 1, 0, 1, 0, "Wx - Display host prompt using specified input option"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 999.0f, "%*.*u", 3, 0, 1, 0, "Archived Transaction Retrieval - Number Back (0=current)"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 50.0f, "%*.*u", 2, 0, 1, 0, "Batch index to read (0=current batch)"},
    {7, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 1.0f, 12.0f, "%*.*u", 2, 0, 1, 0, "Recipe Index to Read/Write (1-12)"},
    {8, 3, RuleListId::kSy721, 17020, 788, 795, -1, true, kNoAlarm, 0.0f, 4294967295.0f, "%*.*lu", 10, 0, 1, 0, "721 IP Address"},
    {8, 3, RuleListId::kNone, 17020, 789, 796, -1, true, kNoAlarm, 0.0f, 4294967295.0f, "%*.*lu", 10, 0, 1, 0, "722 Netmask"},
    {8, 3, RuleListId::kNone, 17020, 790, 797, -1, true, kNoAlarm, 0.0f, 4294967295.0f, "%*.*lu", 10, 0, 1, 0, "723 Gateway"},
    {8, 11, RuleListId::kSy362, 13060, 436, 462, -1, true, kNoAlarm, 0.0f, 99999.0f, "%*.*lu", 5, 0, 1, 0, "362 Mass Meter Sequence Number"},
    {8, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 5, 0, 1, 0, "Most Recent Event Sequence Number"},
    {8, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 5, 0, 1, 0, "Most Recent Audit Trail Sequence Number"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%0*.*lX", 8, 0, 1, 0, "ROM CRC"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Prompt Response Data 1"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Prompt Response Data 2"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Prompt Response Data 3"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Prompt Response Data 4"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Prompt Response Data 5"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Current Prompt Response Data 1"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Current Prompt Response Data 2"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Current Prompt Response Data 3"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Current Prompt Response Data 4"},
    {8, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Current Prompt Response Data 5"},
    {8, 16, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 5, 0, 50, 364, "Additive Mask"},
    {8, 17, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 10, 0, 1, 0, "Product Current Pulse Count"},
    {8, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 9, 0, 1, 0, "Request Event Log Entry"},
    {8, 29, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*u", 9, 0, 1, 0, "Request Audit Log Entry"},
    {8, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 9, 0, 1, 0, "TA - Set Transaction Maximum Amount"},
    {8, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 999999.0f, "%*.*lu", 6, 0, 1, 0, "SB - Set Batch Amount"},
    {8, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 11, 0, 1, 0, "Additive Mask for AU/AP/SB/SF (0-15)"},
    {8, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 11, 0, 1, 0, "AB - Recipe Mask (0-4095)"},
    {8, 35, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 0.0f, "%*.*lu", 11, 0, 1, 0, "Reserved - future"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "In Program Mode"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Checking Entries"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Program Mode Value Changed"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Power-fail Occurred"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Printing in Progress"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Card Status"},
    {9, 14, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Card Valid"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "rackPilot Authorized"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "rackPilot Released"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Transaction in Progress"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Batch Done"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Transaction Done"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Keypad Data Pending"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Delayed Prompt in Effect"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Delayed Message Timeout Out"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Alarm Active"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Stop Delay in Effect"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Injectors Authorized"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Proving in Progress"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Product Flowing"},
    {9, 15, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "Permissive Not Met"},
    {9, 20, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 9, 2, "Current Digital I/O State"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: ROM Bad"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: RAM Bad"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: Flash Memory Error"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: RAM Corrupt on Power-up"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: Flash Corrupt on Power-up"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: Watchdog Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: Program Error"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DA: Passcodes Reset"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "PA: Power-fail Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 7, 0), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "U1: User Alarm 1"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 7, 1), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "U2: User Alarm 2"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 7, 2), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "U3: User Alarm 3"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 7, 3), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "U4: User Alarm 4"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 7, 4), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "U5: User Alarm 5"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 0), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "CM: Communications Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 1), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "TK: Ticket Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 7), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "ZF: Zero Flow Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 5), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "OA: Overrun Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 31), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "CA: Additive Clean Line Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 17), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "PS: Pulse Security Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 6), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "VF: Valve Fault Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 4), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "BP: Back Pressure Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 10), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "TP: Temperature Probe Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 13), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "DR: Density Transducer Failure"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 16), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "PR: Pressure Transducer Fail"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 2), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "HF: High Flow Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 8), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "HT: High Temperature Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 11), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "HD: High Density Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 14), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "HP: High Pressure Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 3), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "LF: Low Flow ALarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 9), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "LT: Low Temperature Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 12), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "LD: Low Density Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 15), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "LP: Low Pressure Alarm"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 18), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "MF: Mass Meter Comm Fail"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 19), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "MO: Mass Meter Overdrive"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 20), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "MT: Mass Meter Tube Fail"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 32), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "PP: PTB Printer Failure"},
    {9, 24, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 33), 0.0f, 1.0f, "%*.*u", 1, 0, 1, 0, "SP: Shared Printer Failure"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 22), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "AC: Additive Communications"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 30), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "CR: Injector Command Rejected"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 21), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "FA: Additive Feedback Alarm"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 28), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "GA: Additive Injector Error"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 23), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "KA: Low Additive Volume"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 24), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "MA: Excess Additive Pulses"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 25), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "NA: No Additive Pulses Alarm"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 29), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "OR: Overspeed Injector"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 26), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "RA: Additive Frequency Alarm"},
    {9, 28, RuleListId::kNone, 0, -1, -1, -1, false, key(6, 6, 27), 0.0f, 1.0f, "%*.*u", 1, 0, 4, 10, "UA: Add Unauthorize Failed"},
    {9, 30, RuleListId::kNone, 0, -1, -1, -1, false, kNoAlarm, 0.0f, 1.0f, "%*.*u", 1, 0, 9, 2, "Set Digital Output Value"},
};

// Indexed by group number. The runData flag is false for groups 0 to 13 and true from 14 on; this
// is the same split imageOf uses to choose an image, so the two must be changed together.
constexpr std::array<GroupRow, 36> kGroups{{
    {"Pulse Input Configuration", false},
    {"Digital I/O Configuration", false},
    {"Analog I/O Configuration", false},
    {"System Configuration", false},
    {"Security Configuration", false},
    {"Prompt Configuration", false},
    {"Alarm Configuration", false},
    {"User Alarm Configuration", false},
    {"Communications Configuration", false},
    {"Injector Configuration", false},
    {"Load Arm Configuration", false},
    {"Meter Configuration", false},
    {"Product Configuration", false},
    {"Recipe Configuration", false},
    {"System Run Data", true},
    {"Transaction Data", true},
    {"Batch Data", true},
    {"Product Run Data", true},
    {"Product Run Data for Batch", true},
    {"Injector Data", true},
    {"Digital I/O Status", true},
    {"Analog I/O Values", true},
    {"Recipe Run Data", true},
    {"Meter Run Data", true},
    {"System Alarms", true},
    {"Load Arm Alarms", true},
    {"Meter Alarms", true},
    {"Product Alarm Status", true},
    {"Injector Alarms", true},
    {"System Commands", true},
    {"Digital Output Commands", true},
    {"User Data", true},
    {"Meter Commands", true},
    {"Recipe Alarms", true},
    {"Analog Output Commands", true},
    {"Arm Commands", true},
}};

// Indexed by type. Types 1 and 2 have no table. Type 3 has one but no rows in kRaw, so every group
// of type 3 comes out with a count of 0.
constexpr bool kTypeTables[] = {true, false, false, true, true, true, true, true, true, true};

// Row count. It sizes every per-row array below and is the value rowOf returns when nothing
// matches.
constexpr std::size_t kEntryCount = std::size(kRaw);

// The row a key names; kEntryCount when none does.
constexpr std::size_t rowOf(const RowKey& wanted)
{
    // Position within the current (type, group) run; it restarts at 0 whenever the run changes.
    int index = 0;
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        // Row 0 begins the first run with index 0. A later row restarts the count when its type or
        // group differs from the row before it. This finds the right row only because layOut's
        // key-order check keeps each run contiguous.
        if (i > 0 && (kRaw[i].type != kRaw[i - 1].type || kRaw[i].group != kRaw[i - 1].group))
            index = 0;
        // Example: key(6, 6, 31) walks type 6, group 6 until index 31, which is "675 Additive
        // Clean Line". Indexes 32 and 33 are the printer alarms listed after it.
        if (kRaw[i].type == wanted.type && kRaw[i].group == wanted.group && index == wanted.index)
            return i;
        ++index;
    }
    // No row matched, e.g. an index past the end of its group or a type and group with no rows.
    // Callers treat this as a broken link.
    return kEntryCount;
}

// Group of "Alarm Configuration" in kGroups; alarm flags of groups 24 and 28 link into it.
constexpr std::uint8_t kAlarmGroup = 6;
// Group of "User Alarm Configuration"; the U1 to U5 flags link into it.
constexpr std::uint8_t kUserAlarmGroup = 7;

// Every alarm flag names an alarm code of the configuration, each a different one.
constexpr bool alarmLinksHold()
{
    // One mark per row, set when an alarm flag links to that row. A second flag linking to the
    // same alarm code is then caught.
    std::array<bool, kEntryCount> named{};
    for (const RawEntry& entry : kRaw) {
        // Rows without a link (type -1) need no check.
        if (entry.alarmOf.type < 0)
            continue;
        // Linear search for each flag, which is acceptable here because it runs only at compile
        // time.
        const std::size_t linked = rowOf(entry.alarmOf);
        // Fails on a link that finds no row, on a second link to a row already taken, or on a
        // target outside groups 6 and 7. The target's type is not tested here; layOut later
        // requires it to be a configuration value.
        if (linked >= kEntryCount || named[linked]
            || (kRaw[linked].group != kAlarmGroup && kRaw[linked].group != kUserAlarmGroup))
            return false;
        // Marks the target so that a later flag naming it fails.
        named[linked] = true;
    }
    return true;
}
// Evaluated at compile time, so a wrong key in the alarm column of kRaw stops the build instead of
// giving a flag the wrong level.
static_assert(alarmLinksHold(), "every alarm flag names its own alarm code by key");

constexpr ImageKind imageOf(const RawEntry& entry)
{
    // Groups 0 to 13 are configuration and 14 and up are run data, matching the runData flags of
    // kGroups. No row is given ImageKind::None.
    return entry.group < 14 ? ImageKind::Configuration : ImageKind::RunData;
}

constexpr std::size_t imageSize(ImageKind image)
{
    // Byte budget of an image, compared at the end of layOut with how far each image was filled.
    // Every kind other than Configuration gets the run-data budget.
    return image == ImageKind::Configuration ? kConfigurationImageSize : kRunDataImageSize;
}

// Bytes one value takes. A text on its own reserves a whole saved-record window
// so that loading a record never spills into a neighbour; inside a repeated
// record it takes its width and zero only, as the record strides are fixed.
constexpr std::uint32_t storageBytes(const RawEntry& entry, bool inRecord)
{
    // Size of the value itself, worked out from its type and width.
    const auto bytes = static_cast<std::uint32_t>(valueBytes(entry.type, entry.width));
    // A single text value takes at least kTextRecordBytes, so loading such a record stays inside
    // its own window. Example: "121 Position ID" is single and gets the larger size. "002 Recipe
    // Name" lies inside the 54-byte recipe records, so it takes only its own bytes, and the fixed
    // stride can still hold the other recipe members.
    return entry.type == 0 && !inRecord ? std::max<std::uint32_t>(bytes, kTextRecordBytes) : bytes;
}

// Entries with several instances share one block of count * stride bytes per
// (image, count, stride); each takes its own bytes within every record.
struct Block {
    // Image of the block; part of the key that decides which rows share it.
    ImageKind image = ImageKind::None;
    // Number of records, taken from the instanceCount of the rows that share the block.
    std::uint16_t count = 0;
    // Bytes per record, taken from instanceStride. The rows' combined bytes must stay within it.
    std::uint16_t stride = 0;
    // Bytes already given out inside one record. Each member's offset is this value before its own
    // bytes are added, so members lie in list order.
    std::uint32_t used = 0;
    // Start of record 0 in the image. It is set in the second pass, only after every single value
    // of that image has been placed.
    std::uint32_t base = 0;
};

struct Layout {
    // One descriptor per row, at the same position as the row in kRaw. That position is what
    // makeRuns records as a run's first index.
    std::array<CodeDescriptor, kEntryCount> descriptors{};
    // Cleared by any broken rule. The static_assert on kLayout.ok turns that into a build error.
    bool ok = true;
};

// Position of an image in layOut's three-slot next array. It relies on the ImageKind values
// fitting those slots.
constexpr std::size_t imageIndex(ImageKind image) { return static_cast<std::size_t>(image); }

constexpr Location at(ImageKind image, std::uint32_t offset)
{
    // The cast keeps only the low 16 bits of the offset, so a place is exact only while its offset
    // fits in 16 bits.
    return Location{image, static_cast<std::uint16_t>(offset)};
}

constexpr Layout layOut()
{
    // Starts with ok true. A failure either clears ok and continues, or returns an empty Layout
    // with ok false when a later step could not run safely.
    Layout layout;
    // Next free byte of each image, indexed by imageIndex. Each image is filled in three stages:
    // singles, then blocks, then (in configuration only) level bytes.
    std::array<std::uint32_t, 3> next{};
    // Room for 16 distinct (image, count, stride) combinations. The list as it stands forms eight
    // of them.
    std::array<Block, 16> blocks{};
    std::size_t blockCount = 0;
    // For a single value, its image offset; for a block member, its offset inside one record. The
    // third pass adds the block base to the latter.
    std::array<std::uint32_t, kEntryCount> offsets{};
    // Block number of each row, or -1 for a single value.
    std::array<int, kEntryCount> blockOf{};

    // First pass: places single values and gives block members their offsets within a record.
    // Block bases cannot be known yet, because singles of the same image may still follow.
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const RawEntry& entry = kRaw[i];
        const ImageKind image = imageOf(entry);
        blockOf[i] = -1;
        // A single value takes the next bytes of its image in list order. Inserting a row
        // therefore shifts every later single of that image, and with it the places stored
        // elsewhere.
        if (entry.instanceCount <= 1) {
            offsets[i] = next[imageIndex(image)];
            next[imageIndex(image)] += storageBytes(entry, false);
            continue;
        }
        // Looks for an open block with the same image, count and stride. Rows of different types
        // and groups can share one: every group 16 batch row of types 0, 4, 5, 6 and 8 uses the 50
        // x 364 run-data block. "Current Digital I/O State" (group 20) and "Set Digital Output
        // Value" (group 30) share the 9 x 2 block.
        std::size_t b = 0;
        while (b < blockCount && !(blocks[b].image == image && blocks[b].count == entry.instanceCount
                                   && blocks[b].stride == entry.instanceStride))
            ++b;
        // This combination is new, so a block is opened for it. When all 16 slots are taken, the
        // layout fails at once, because the block could not be recorded.
        if (b == blockCount) {
            if (blockCount == blocks.size())
                return Layout{{}, false};
            blocks[blockCount++] = Block{image, entry.instanceCount, entry.instanceStride, 0, 0};
        }
        // The member starts where the bytes used so far in its record end. The bytes it adds are
        // counted without the text window minimum, so strides stay as listed.
        offsets[i] = blocks[b].used;
        blocks[b].used += storageBytes(entry, true);
        blockOf[i] = static_cast<int>(b);
    }
    // Second pass: checks that each record fits its stride, then places the blocks after all
    // singles of their image, in the order each block was first used.
    for (std::size_t b = 0; b < blockCount; ++b) {
        // Members that together need more than the stride would overlap the next record, so the
        // layout is marked bad.
        if (blocks[b].used > blocks[b].stride)
            layout.ok = false;
        // The block begins at the current end of its image.
        blocks[b].base = next[imageIndex(blocks[b].image)];
        // A block takes count * stride bytes. Example: the 12-record, 54-byte recipe block takes
        // 648 configuration bytes.
        next[imageIndex(blocks[b].image)] += std::uint32_t{blocks[b].count} * blocks[b].stride;
    }

    // Next indexInGroup for each (type, group), at the flat index type * 36 + group.
    std::array<std::uint16_t, 10 * 36> indexCounters{};
    // Third pass: builds the descriptors in list order, so indexInGroup counts rows exactly as
    // rowOf does.
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const RawEntry& entry = kRaw[i];
        // Key order: the type must not decrease, and within a type the group must not decrease.
        // This keeps each (type, group) run contiguous, which rowOf, makeRuns and the stored keys
        // all rely on.
        if (i > 0 && (kRaw[i - 1].type > entry.type
                      || (kRaw[i - 1].type == entry.type && kRaw[i - 1].group > entry.group)))
            layout.ok = false;
        // Checked before the counter array is indexed; a type of 10 or a group of 36 would reach
        // past its 360 slots.
        if (entry.type >= 10 || entry.group >= 36)
            return Layout{{}, false};
        const ImageKind image = imageOf(entry);
        // A block member's place is the block base plus its member offset, which is its place in
        // record 0. Its instanceStride leads from there to the later records.
        const std::uint32_t offset = blockOf[i] < 0 ? offsets[i] : blocks[static_cast<std::size_t>(blockOf[i])].base + offsets[i];
        Location level{};
        // Level bytes follow the blocks in the configuration image, one byte per row with
        // hasLevel, in list order. Example: "101 Date{O}" takes the first one. Rows without
        // hasLevel keep an empty Location.
        if (entry.hasLevel)
            level = at(ImageKind::Configuration, next[imageIndex(ImageKind::Configuration)]++);
        CodeDescriptor& out = layout.descriptors[i];
        // The initialiser must follow CodeDescriptor's member order. indexInGroup is the row's
        // counter value cast to 8 bits, and the counter then moves on for the next row of that
        // group.
        out = CodeDescriptor{at(image, offset), entry.rule, entry.groupKey, entry.nameText, entry.helpText,
                             entry.optionText, level, entry.low, entry.high, entry.type, entry.group,
                             static_cast<std::uint8_t>(indexCounters[entry.type * 36u + entry.group]++),
                             entry.format, entry.width, entry.precision, entry.instanceStride,
                             entry.instanceCount, entry.description};
    }
    // An alarm flag's level place is its alarm code's value; resolved once all values lie.
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        // Fourth pass, run only after every descriptor has its value place, so a link can point at
        // a row anywhere in the list. Rows without an alarm link keep the level set in the third
        // pass.
        if (kRaw[i].alarmOf.type < 0)
            continue;
        // Same search alarmLinksHold has already proven to succeed once for each flag.
        const std::size_t linked = rowOf(kRaw[i].alarmOf);
        // The target must exist and lie in the configuration image, because its value place is
        // reused as a security-level place.
        if (linked >= kEntryCount || imageOf(kRaw[linked]) != ImageKind::Configuration)
            layout.ok = false;
        else
            layout.descriptors[i].securityLevel = layout.descriptors[linked].value;
    }
    // Final fill check. It comes last so that the level bytes added to the configuration image are
    // counted.
    if (next[imageIndex(ImageKind::Configuration)] > imageSize(ImageKind::Configuration)
        || next[imageIndex(ImageKind::RunData)] > imageSize(ImageKind::RunData))
        layout.ok = false;
    // The descriptors are filled even when ok is false; the static_assert below keeps such a
    // result from being built.
    return layout;
}

// Computed once at compile time, so every descriptor and place is a constant.
constexpr Layout kLayout = layOut();
// Fails the build on any cleared ok: an unordered key, an overfull record, an overfull image, or a
// bad alarm target.
static_assert(kLayout.ok, "catalogue values must fit their images, records and key order");

// Records, for each (type, group), its first row and its row count. This is exact only because
// kLayout.ok proves the key order, so the count rows from first are that group and no other.
constexpr std::array<std::array<GroupRun, 36>, 10> makeRuns()
{
    // Value-initialised, so a group with no rows keeps first 0 and count 0. Taking a subspan of it
    // gives an empty span.
    std::array<std::array<GroupRun, 36>, 10> runs{};
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        // kRaw types and groups are below 10 and 36, as layOut checks, so these indexes stay in
        // range.
        GroupRun& run = runs[kRaw[i].type][kRaw[i].group];
        // The first row seen for this group sets its start; key order makes the later rows of the
        // group follow it directly.
        if (run.count == 0)
            run.first = static_cast<std::uint16_t>(i);
        // Example: for type 6, group 7 the count ends at 5, the rows "681" to "685".
        ++run.count;
    }
    return runs;
}

// Constant run table, indexed [type][group].
constexpr auto kRuns = makeRuns();

} // namespace

// Span over the constant kLayout array, valid for the whole run, with rows in key order.
std::span<const CodeDescriptor> descriptors() { return kLayout.descriptors; }

// All 36 group rows, indexed by group number.
std::span<const GroupRow> groups() { return kGroups; }

// Example: groupRun(6, 7) gives the five user alarm rows, while groupRun(3, g) has count 0 for
// every g.
GroupRun groupRun(unsigned type, unsigned group)
{
    // An out-of-range type or group gives first 0 and count 0, which a caller's subspan turns into
    // an empty span.
    if (type >= kRuns.size() || group >= kRuns[0].size())
        return {};
    return kRuns[type][group];
}

// Types past 9 have no table; for types in range the kTypeTables flag decides.
bool typeTableExists(unsigned type) { return type < std::size(kTypeTables) && kTypeTables[type]; }

} // namespace rt::catalog::tables
