#pragma once
// One item of a report definition: a fixed text or a run/program data value placed
// on a cell of the grid. The display's item derives from it and adds its own fields
// to the file body and the first bytes of the image record.
#include <cstdint>
#include <memory>
#include <string>

#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/ByteWriter.h"

namespace rt {

enum ReportItemType : std::int32_t {
    kItemDataValue = 0,       // "Run/Program Data Value"
    kItemDataDescription = 1, // "Run/Program Data Description"
    kItemUserText = 2,        // "User-defined Text"
    kItemDataOption = 3,      // "Run/Program Data Value (text)"
};

class ReportItem {
public:
    static constexpr const char* kClassName = "ReportItem";
    static constexpr std::size_t kFormatBytes = 14;
    static constexpr std::size_t kTextBytes = 24;
    static constexpr std::size_t kBodyBytes = 66;
    static constexpr std::size_t kRecordBytes = 50;
    static constexpr std::size_t kRecordPositionBytes = 6;

    ReportItem() = default;
    virtual ~ReportItem() = default;

    // A copy of the same class, fields and text.
    virtual std::unique_ptr<ReportItem> clone() const;
    virtual const char* className() const { return kClassName; }

    // The body in the .RPM file after the class tag.
    virtual void writeBody(ArchiveWriter& writer) const;
    virtual bool readBody(ArchiveReader& reader);
    // The first six bytes of the image record: where the item sits.
    virtual void writeRecordPosition(ByteWriter& writer) const;
    virtual void readRecordPosition(const std::uint8_t* record);

    std::int32_t line = 0;   // 0-based
    std::int32_t column = 0; // 0-based
    std::int32_t type = kItemUserText;
    std::uint32_t dataRegister = 0;
    std::string format = "%s";
    std::string text;
    std::uint32_t referenceRegister = 0;
    std::int32_t printCondition = 0;
    std::int32_t offsetFlag = 0;

protected:
    ReportItem(const ReportItem&) = default;
    ReportItem& operator=(const ReportItem&) = default;
};

// The texts of the item types and print conditions, as the dialogs list them.
const char* itemTypeName(int type);
constexpr int kPrintConditionCount = 7;
const char* printConditionText(int condition);

} // namespace rt
