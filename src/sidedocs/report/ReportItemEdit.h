#pragma once
// The rules of "Edit Report Item" and "Advanced Item Options": the dialog's fields as
// it shows them, what a change of type does, the checks of OK in their order and how
// the item takes the fields. The Qt dialogs only show these and call them.
#include <cstdint>
#include <string>

namespace rt {

class CReport;
class ReportItem;

// A copy of an item's fields as the dialogs edit them (line and column 1-based).
struct ItemFields {
    int line = 1;
    int column = 1;
    int type = 2; // 0..2: a type 3 item is shown as type 0
    std::uint32_t dataRegister = 0;
    std::string text;
    std::string format = "%s";
    std::uint32_t referenceRegister = 0;
    int printCondition = 0;
    bool offsetFlag = false;
};

namespace ReportItemEdit {

constexpr std::size_t kMaxValueText = 23;

ItemFields fieldsOf(const ReportItem& item);

// A new type: the format goes back to its default and the sample text is made again.
void changeType(ItemFields& fields, int type);
// A new data register picked: the same, for the new entry.
void changeDataRegister(ItemFields& fields, std::uint32_t key);

// Whether "Use reference register's value as the offset for this item" can be set.
bool offsetCheckEnabled(const ItemFields& fields);
// The checks of "Advanced Item Options"; empty when they pass.
std::string checkAdvanced(const ItemFields& fields);
// The checks of "Edit Report Item" in their order (range, occupied cell, format, then
// the advanced ones); empty when they pass. `item` is the one edited (in the report
// or not yet).
std::string check(const CReport& report, const ReportItem* item, const ItemFields& fields);
// The item takes the fields (a data value on an entry with option texts becomes
// type 3), moves to its cell in the report's order, and the report is modified.
void apply(CReport& report, ReportItem& item, const ItemFields& fields);

// What the dialogs show beside a register: the entry's description, with "(%d)" and
// the element for an array (not for a description item), "<none>" without one.
std::string registerText(std::uint32_t key, int itemType);

} // namespace ReportItemEdit
} // namespace rt
