/*
 * Holds the dialog rules as free functions over an ItemFields copy. fieldsOf turns a stored item
 * into 1-based fields. changeType and changeDataRegister keep the format and sample text in step
 * with the user's picks. check validates the fields in a fixed order, and apply writes them back.
 * The item is untouched until apply, so a cancelled dialog leaves the report as it was. Sample
 * text and format come from ItemSample, which works on a ReportItem, so the fields pass through a
 * temporary item and back.
 */
#include "sidedocs/report/ReportItemEdit.h"

#include "catalog/Catalogue.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ItemFormat.h"
#include "sidedocs/report/ItemSample.h"
#include "util/Format.h"
#include "util/IntegerText.h"

namespace rt::ReportItemEdit {

namespace {

constexpr const char* kOccupied = "Already an item at that line/column -  choose another line or column";
constexpr const char* kNeedReference =
    "Must select a valid reference parameter (or clear Use refererence Register's value... checkbox)";
constexpr const char* kIntegralReference = "reference Parameter must be an integral type to use the value as an offset";
constexpr const char* kNoOffset = "Cannot use an offset for this report item";
constexpr const char* kConditionNeedsReference = "Function selected requires a valid reference register ";
constexpr const char* kConditionNeedsData = "Function selected only valid for database data type items";

bool isIntegral(const catalog::CodeDescriptor& entry)
{
    // Catalogue types 0, 4 and 5 are not integral; every other type counts as integral, so only
    // these three reject a reference used as an offset.
    return entry.type != 0 && entry.type != 4 && entry.type != 5;
}

const catalog::CodeDescriptor* itemEntry(const ItemFields& fields)
{
    // A user text gets no entry even if dataRegister still holds an old key; callers read nullptr
    // as "no data entry".
    return fields.type == kItemUserText ? nullptr : ItemSample::entryOf(fields.dataRegister);
}

void refreshSample(ItemFields& fields, bool resetFormat)
{
    // Only type, register, format and text go into the throwaway item, and only its format and
    // text are taken back; line, column and the advanced fields are not involved.
    ReportItem sample;
    sample.type = fields.type;
    sample.dataRegister = fields.dataRegister;
    sample.format = fields.format;
    sample.text = fields.text;
    // With resetFormat the old format is dropped before the refresh, so a format made for the
    // previous type or register never reaches the new one.
    if (resetFormat)
        sample.format = "%s";
    ItemSample::refresh(sample, resetFormat);
    fields.format = sample.format;
    fields.text = sample.text;
}

} // namespace

ItemFields fieldsOf(const ReportItem& item)
{
    ItemFields fields;
    // Stored positions are 0-based and the dialog shows them 1-based; apply subtracts the one
    // again.
    fields.line = item.line + 1;
    fields.column = item.column + 1;
    // Type 3 is set only by apply, so the dialog shows it as a plain data value and apply decides
    // again from the entry.
    fields.type = item.type == kItemDataOption ? kItemDataValue : item.type;
    fields.dataRegister = item.dataRegister;
    fields.text = item.text;
    fields.format = item.format;
    fields.referenceRegister = item.referenceRegister;
    fields.printCondition = item.printCondition;
    fields.offsetFlag = item.offsetFlag != 0;
    return fields;
}

void changeType(ItemFields& fields, int type)
{
    fields.type = type;
    // A user text keeps its typed text; only the format goes back to "%s" and no sample is made.
    if (type == kItemUserText) {
        fields.format = "%s";
        return;
    }
    refreshSample(fields, true);
}

void changeDataRegister(ItemFields& fields, std::uint32_t key)
{
    fields.dataRegister = key;
    refreshSample(fields, true);
}

bool offsetCheckEnabled(const ItemFields& fields)
{
    const catalog::CodeDescriptor* reference = ItemSample::entryOf(fields.referenceRegister);
    const catalog::CodeDescriptor* own = itemEntry(fields);
    // Enabled for an integral reference when the item has no data entry (a user text included) or
    // its entry has more than one instance; checkAdvanced applies the same rule on OK.
    return reference && isIntegral(*reference) && (!own || own->instanceCount > 1);
}

std::string checkAdvanced(const ItemFields& fields)
{
    const catalog::CodeDescriptor* reference = ItemSample::entryOf(fields.referenceRegister);
    const catalog::CodeDescriptor* own = itemEntry(fields);
    // The offset checks stop at the first failure, in this order: missing reference, then
    // non-integral reference, then an item with a single instance.
    if (fields.offsetFlag) {
        if (!reference)
            return kNeedReference;
        if (!isIntegral(*reference))
            return kIntegralReference;
        if (own && own->instanceCount < 2)
            return kNoOffset;
    }
    if (fields.printCondition != 0) {
        // Odd conditions test the item's own data and need its entry; even nonzero ones need a
        // reference entry. For example, condition 2 with a reference register that has no entry
        // gives kConditionNeedsReference.
        const bool odd = fields.printCondition % 2 != 0;
        if (!odd && !reference)
            return kConditionNeedsReference;
        if (odd && !own)
            return kConditionNeedsData;
    }
    return {};
}

std::string check(const CReport& report, const ReportItem* item, const ItemFields& fields)
{
    // Both bounds come from the report's view. For example, with 60 view lines a line of 61 fails
    // with the 1 to 60 range message.
    if (fields.line < 1 || fields.line > report.viewLines())
        return integerRangeMessage(1, report.viewLines());
    if (fields.column < 1 || fields.column > report.viewWidth())
        return integerRangeMessage(1, report.viewWidth());
    // The cell lookup is 0-based. The edited item in its own cell is not a clash; for a new item
    // not yet in the report, any item there blocks it.
    const ReportItem* there = report.findItemAt(fields.line - 1, fields.column - 1);
    if (there && there != item)
        return kOccupied;
    // The format is checked against the value type the item will print; a user text passes a null
    // entry.
    const unsigned valueType = ItemSample::formatValueType(fields.type, itemEntry(fields));
    const FormatCheck result = ItemFormat::check(fields.format, valueType);
    if (result != FormatCheck::Ok)
        return format("Invalid Format String - %s", ItemFormat::message(result));
    return checkAdvanced(fields);
}

void apply(CReport& report, ReportItem& item, const ItemFields& fields)
{
    // Positions go back to 0-based. A user text drops its register and is cut to kMaxValueText
    // characters; a data item keeps its sample text as it is.
    item.line = fields.line - 1;
    item.column = fields.column - 1;
    item.type = fields.type;
    item.dataRegister = fields.type == kItemUserText ? 0 : fields.dataRegister;
    item.text = fields.type == kItemUserText ? fields.text.substr(0, kMaxValueText) : fields.text;
    item.format = fields.format;
    item.referenceRegister = fields.referenceRegister;
    item.printCondition = fields.printCondition;
    item.offsetFlag = fields.offsetFlag ? 1 : 0;
    const catalog::CodeDescriptor* entry = itemEntry(fields);
    // A data value whose entry has option texts is stored as type 3. Its sample is made again
    // without resetting the format, so the user's format stays.
    if (item.type == kItemDataValue && entry && ItemSample::hasOptionTexts(*entry)) {
        item.type = kItemDataOption;
        ItemSample::refresh(item, false);
    }
    // reposition runs after line and column are set so the report's item order follows the new
    // cell; modified marks the document as changed.
    report.reposition(item);
    report.modified = true;
}

std::string registerText(std::uint32_t key, int itemType)
{
    const catalog::CodeDescriptor* entry = ItemSample::entryOf(key);
    if (!entry)
        return "<none>";
    std::string text(entry->description);
    // For example, an entry with 4 instances whose key names element 2 shows its description
    // followed by "(2)"; a single instance, or a description item, shows the description alone.
    if (entry->instanceCount > 1 && itemType != kItemDataDescription)
        text += format("(%d)", catalog::elementOfKey(key));
    return text;
}

} // namespace rt::ReportItemEdit
