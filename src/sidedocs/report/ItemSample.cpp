/*
 * Works out the text an item shows from its type and the catalogue entry its data register names,
 * and the format a value item prints with. refresh picks one case per item; the two sample helpers
 * write the item's format as well as returning its text, so a call can change both fields.
 */
#include "sidedocs/report/ItemSample.h"

#include <algorithm>

#include "catalog/Catalogue.h"
#include "sidedocs/report/ItemFormat.h"
#include "sidedocs/report/ReportItem.h"
#include "util/Format.h"

namespace rt::ItemSample {

namespace {

constexpr const char* kNoEntry = "<none>";

std::string textSample(ReportItem& item, const catalog::CodeDescriptor& entry)
{
    item.format = "%s";
    // A positive high value sets the sample's length, else the entry's width: high 0 and width 6
    // give "NNNNNN", clamped to 0..255 characters.
    const int length = entry.high > 0 ? static_cast<int>(entry.high) : entry.width;
    return ItemFormat::printText(item.format, std::string(static_cast<std::size_t>(std::clamp(length, 0, 255)), 'N'));
}

std::string numberSample(ReportItem& item, const catalog::CodeDescriptor& entry, bool resetFormat)
{
    // A format that still checks against the entry's type survives unless the caller asks for a
    // reset.
    if (resetFormat || ItemFormat::check(item.format, entry.type) != FormatCheck::Ok)
        item.format = defaultFormat(entry);
    return ItemFormat::printNumber(item.format, static_cast<double>(entry.high));
}

} // namespace

const catalog::CodeDescriptor* entryOf(std::uint32_t key)
{
    return catalog::descriptorOfKey(key);
}

bool hasOptionTexts(const catalog::CodeDescriptor& entry)
{
    return entry.optionText != catalog::kNoText;
}

unsigned formatValueType(int itemType, const catalog::CodeDescriptor* entry)
{
    if (itemType == kItemDataValue && entry && !hasOptionTexts(*entry))
        return entry->type;
    return 0;
}

std::string defaultFormat(const catalog::CodeDescriptor& entry)
{
    std::string result(entry.format);
    const std::size_t first = result.find('*');
    if (first == std::string::npos)
        return result;
    const std::size_t last = result.rfind('*');
    // Replaces everything from the first to the last '*', so "%*.*f" with width 8 and precision 3
    // becomes "%8.3f", and a lone "%*d" becomes "%8.3d".
    return result.replace(first, last - first + 1, format("%d.%d", entry.width, entry.precision));
}

void refresh(ReportItem& item, bool resetFormat)
{
    if (item.type == kItemUserText)
        return;
    const catalog::CodeDescriptor* entry = entryOf(item.dataRegister);
    if (!entry) {
        item.text = kNoEntry;
    } else if (item.type == kItemDataDescription) {
        // The description goes through the item's own format, which is left as it is.
        item.text = ItemFormat::printText(item.format, std::string(entry->description));
    } else if (entry->type == 0) {
        item.text = textSample(item, *entry);
    } else if (hasOptionTexts(*entry)) {
        item.format = "%s";
        item.text = catalog::optionText(*entry, 0);
    } else {
        item.text = numberSample(item, *entry, resetFormat);
    }
}

} // namespace rt::ItemSample
