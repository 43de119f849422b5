// The report document: its sorted items, its ".RPM" file and the report image, byte
// for byte, both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "ReportTestKeys.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ItemSample.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "support/FakePlatform.h"
#include "util/Crc32.h"
#include "util/ImageWriter.h"

using namespace rt;
using namespace rt::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Builds a user-text item at the given line and column, not yet in any report.
std::unique_ptr<ReportItem> userText(int line, int column, const std::string& text)
{
    auto item = std::make_unique<ReportItem>();
    item->line = line;
    item->column = column;
    item->type = kItemUserText;
    item->text = text;
    return item;
}

// A data item of the given type and register, starting from a user text with an empty text.
// ItemSample::refresh is then run on it with its second argument set to true.
std::unique_ptr<ReportItem> dataItem(int line, int column, int type, std::uint32_t key)
{
    auto item = userText(line, column, "");
    item->type = type;
    item->dataRegister = key;
    ItemSample::refresh(*item, true);
    return item;
}

// The image stores its fields big-endian. The ".RPM" file stores them little-endian, which is what
// le32At and le16At below read.
std::uint32_t u32At(const Bytes& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint16_t u16At(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

std::uint32_t le32At(const Bytes& b, std::size_t at)
{
    return b[at] | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}

std::uint16_t le16At(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Fails the calling test if writing gave anything other than Made, and still returns the bytes.
Bytes imageOf(const CReport& report)
{
    FakeProgress progress;
    ImageResult result = ReportImage::write(report, progress);
    EXPECT_EQ(result.status, ImageResult::Status::Made);
    return result.bytes;
}

// Item i's record in an image.
std::size_t recordAt(std::size_t i)
{
    // A 50-byte header comes first, then 50-byte records, so item 0 starts at 50 and item 3 at
    // 200.
    return 50 + 50 * i;
}

std::vector<std::string> textsOf(const CReport& report)
{
    std::vector<std::string> texts;
    for (const auto& item : report.items())
        texts.push_back(item->text);
    return texts;
}

// Recomputes the CRC after a test changed the bytes before it.
Bytes withCrc(Bytes body)
{
    ImageWriter crc;
    crc.writeU32(Crc32::of(body));
    body.insert(body.end(), crc.bytes().begin(), crc.bytes().end());
    return body;
}

// viewLines is linesPerPage times pages, and it changes only after recomputeView: 60 × 3 = 180.
TEST(ReportDocument, ANewReportHasItsDefaults)
{
    CReport report;
    EXPECT_EQ(report.title, "New Report");
    EXPECT_EQ(report.width, 80);
    EXPECT_EQ(report.linesPerPage, 60);
    EXPECT_EQ(report.pages, 1);
    EXPECT_EQ(report.endWithFormFeed, 1);
    EXPECT_EQ(report.characterSet, 0);
    EXPECT_EQ(report.viewWidth(), 80);
    EXPECT_EQ(report.viewLines(), 60);
    report.pages = 3;
    report.recomputeView();
    EXPECT_EQ(report.viewLines(), 180);
    const auto item = report.makeItem();
    EXPECT_EQ(item->type, kItemUserText);
    EXPECT_EQ(item->text, "New Item");
    EXPECT_EQ(item->format, "%s");
    EXPECT_EQ(item->dataRegister, 0u);
    EXPECT_EQ(item->referenceRegister, 0u);
    EXPECT_EQ(item->printCondition, 0);
    EXPECT_EQ(item->offsetFlag, 0);
}

// 60 × 1845493761 overflows 32 bits, so the result is clamped to INT32_MAX or INT32_MIN instead of
// wrapping.
TEST(ReportDocument, AGridFromAFileWithHugeNumbersSaturates)
{
    CReport report;
    report.linesPerPage = 60;
    report.pages = 1845493761;
    report.recomputeView();
    EXPECT_EQ(report.viewLines(), INT32_MAX);
    report.pages = -1845493761;
    report.recomputeView();
    EXPECT_EQ(report.viewLines(), INT32_MIN);
}

// Items inserted as c(2,5), a(0,9), b(2,1), x(1,0) come out as a, x, b, c. Changing a line does
// not re-sort by itself; reposition does. findItemAt needs an exact line and column, and
// removeItem returns null for an item that is no longer held.
TEST(ReportDocument, ItemsStaySortedByLineThenColumn)
{
    CReport report;
    report.insertItem(userText(2, 5, "c"));
    report.insertItem(userText(0, 9, "a"));
    ReportItem& moved = report.insertItem(userText(2, 1, "b"));
    report.insertItem(userText(1, 0, "x"));
    EXPECT_EQ(textsOf(report), (std::vector<std::string>{"a", "x", "b", "c"}));
    moved.line = 3;
    report.reposition(moved);
    EXPECT_EQ(textsOf(report), (std::vector<std::string>{"a", "x", "c", "b"}));
    EXPECT_EQ(report.findItemAt(2, 5)->text, "c");
    EXPECT_EQ(report.findItemAt(2, 1), nullptr);
    EXPECT_EQ(report.findItemAt(3, 1), &moved);
    EXPECT_NE(report.removeItem(&moved), nullptr);
    EXPECT_EQ(report.removeItem(&moved), nullptr) << "a second removal finds nothing";
    EXPECT_EQ(textsOf(report), (std::vector<std::string>{"a", "x", "c"}));
}

// The size is a 157-byte header, a 2-byte item count, the first item with a 16-byte class header
// and a 66-byte body, and the second item with only a 2-byte tag and its 66-byte body. The header
// holds the identifier at 0, the name at 8, the numbers from 94 and the title at 114. In a body
// the type is at +8, the format at +16 and the text at +30. The next record's line and column are
// at +68 and +72.
TEST(ReportFile, IsLaidOutFieldByField)
{
    CReport report;
    report.title = "Loading ticket";
    report.width = 132;
    report.pages = 2;
    report.characterSet = 3;
    report.insertItem(userText(0, 0, "first"));
    report.insertItem(userText(4, 7, "second"));
    const Bytes file = ReportFile::write(report);
    ASSERT_EQ(file.size(), 157u + 2 + (2 + 2 + 2 + 10 + 66) + (2 + 66));
    EXPECT_EQ(le32At(file, 0), 30552u);
    EXPECT_EQ(le32At(file, 4), 0x3DB851ECu);
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[8]), "RigTender Report Def (.RPM)");
    EXPECT_EQ(le32At(file, 94), 132u);
    EXPECT_EQ(le32At(file, 98), 60u);
    EXPECT_EQ(le32At(file, 102), 2u);
    EXPECT_EQ(le32At(file, 106), 3u);
    EXPECT_EQ(le32At(file, 110), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[114]), "Loading ticket");
    EXPECT_EQ(le16At(file, 157), 2u);
    EXPECT_EQ(le16At(file, 159), 0xFFFFu);
    EXPECT_EQ(le16At(file, 161), 0u);
    EXPECT_EQ(le16At(file, 163), 10u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[165]), 10), "ReportItem");
    const std::size_t body = 175;
    EXPECT_EQ(le32At(file, body + 8), 2u) << "item type";
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[body + 16]), "%s");
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[body + 30]), "first");
    EXPECT_EQ(le16At(file, body + 66), 0x8001u);
    EXPECT_EQ(le32At(file, body + 68), 4u);
    EXPECT_EQ(le32At(file, body + 72), 7u);
}

// The file keeps 24 text bytes, so the 26-letter alphabet loses "YZ" while a text of exactly 24
// characters survives whole.
TEST(ReportFile, ALongTextIsStoredAsItsFirst24Bytes)
{
    CReport report;
    report.insertItem(userText(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    report.insertItem(userText(1, 0, "exactly twenty-four char"));
    CReport back;
    std::string message;
    ASSERT_TRUE(ReportFile::read(ReportFile::write(report), back, message)) << message;
    EXPECT_EQ(textsOf(back), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRSTUVWX", "exactly twenty-four char"}));
}

// A full trip through save and load. The stored pages and lines give viewLines 40 × 2 = 80 after
// load, so the view is recomputed on reading.
TEST(ReportFile, ARoundTripThroughADiskFileKeepsEveryField)
{
    CReport report;
    report.title = "Prover ticket";
    report.width = 100;
    report.linesPerPage = 40;
    report.pages = 2;
    report.endWithFormFeed = 0;
    report.characterSet = 4;
    auto item = dataItem(3, 4, kItemDataValue, keyWhere(isPlainNumber));
    item->referenceRegister = 0x05060708;
    item->printCondition = 2;
    item->offsetFlag = 1;
    item->format = "%8.2f";
    item->text = "sample";
    report.insertItem(std::move(item));
    const std::string path = (std::filesystem::temp_directory_path() / "rt-report-roundtrip.RPM").string();
    std::string message;
    ASSERT_TRUE(report.save(path, message)) << message;
    CReport back;
    ASSERT_TRUE(back.load(path, message)) << message;
    std::filesystem::remove(path);
    EXPECT_EQ(back.title, "Prover ticket");
    EXPECT_EQ(back.width, 100);
    EXPECT_EQ(back.linesPerPage, 40);
    EXPECT_EQ(back.pages, 2);
    EXPECT_EQ(back.endWithFormFeed, 0);
    EXPECT_EQ(back.characterSet, 4);
    EXPECT_EQ(back.viewLines(), 80);
    ASSERT_EQ(back.items().size(), 1u);
    const ReportItem& got = *back.items()[0];
    const ReportItem& sent = *report.items()[0];
    EXPECT_EQ(got.line, 3);
    EXPECT_EQ(got.column, 4);
    EXPECT_EQ(got.type, kItemDataValue);
    EXPECT_EQ(got.dataRegister, sent.dataRegister);
    EXPECT_EQ(got.format, "%8.2f");
    EXPECT_EQ(got.text, "sample");
    EXPECT_EQ(got.referenceRegister, 0x05060708u);
    EXPECT_EQ(got.printCondition, 2);
    EXPECT_EQ(got.offsetFlag, 1);
}

// The entries are found by their traits. The description one must be longer than 24 bytes, which
// shows its text comes from the catalogue rather than from the file. A key with no entry keeps the
// stored text "kept".
TEST(ReportFile, DescriptionAndOptionItemsTakeTheirTextFromTheCatalogue)
{
    const catalog::CodeDescriptor& described = entryWhere([](const auto& e) { return isPlainNumber(e) && e.description.size() > 24; });
    const catalog::CodeDescriptor& listed = entryWhere([](const auto& e) { return e.optionText != catalog::kNoText; });
    CReport report;
    auto description = userText(0, 0, "stale");
    description->type = kItemDataDescription;
    description->dataRegister = catalog::CatalogueKey(described, 0);
    report.insertItem(std::move(description));
    auto option = userText(1, 0, "stale");
    option->type = kItemDataOption;
    option->dataRegister = catalog::CatalogueKey(listed, 0);
    report.insertItem(std::move(option));
    auto unknown = userText(2, 0, "kept");
    unknown->type = kItemDataDescription;
    unknown->dataRegister = kNoSuchKey;
    report.insertItem(std::move(unknown));
    CReport back;
    std::string message;
    ASSERT_TRUE(ReportFile::read(ReportFile::write(report), back, message));
    // The description is longer than the 24 bytes the file keeps: it comes back whole.
    EXPECT_EQ(textsOf(back),
              (std::vector<std::string>{std::string(described.description), catalog::optionText(listed, 0), "kept"}));
}

// Three bad inputs: a changed file identifier, a changed class name, and a file one byte short.
// Each is refused with its own message, and the target keeps its item and default title, so
// nothing is changed until a read succeeds.
TEST(ReportFile, AnotherIdentifierOrACutFileIsRefusedAndChangesNothing)
{
    CReport source;
    source.insertItem(userText(0, 0, "a"));
    Bytes file = ReportFile::write(source);
    CReport target;
    target.insertItem(userText(5, 5, "mine"));
    std::string message;
    Bytes other = file;
    other[0] = 0x88; // 30600: a display file
    other[1] = 0x77;
    EXPECT_FALSE(ReportFile::read(other, target, message));
    EXPECT_EQ(message, "Unexpected file format.");
    Bytes otherClass = file;
    otherClass[165] = 'X'; // the first item's class name
    EXPECT_FALSE(ReportFile::read(otherClass, target, message));
    EXPECT_EQ(message, "Unexpected file format.");
    file.pop_back();
    EXPECT_FALSE(ReportFile::read(file, target, message));
    EXPECT_EQ(message, "The file ends before its last item.");
    EXPECT_EQ(textsOf(target), (std::vector<std::string>{"mine"}));
    EXPECT_EQ(target.title, "New Report");
}

// Worked size: a 50-byte header, 3 records of 50, the texts with their zero bytes (15 + 1 + 10), a
// 50-byte terminator record and one closing zero byte, which makes 277, then 4 CRC bytes. Line and
// column are sent plus 1, so item 1 at (1,2) shows 2 and 3. The texts start after the terminator
// at recordAt(4).
TEST(ReportImage, AReportOfTextsHasTheSizeOfItsFormula)
{
    CReport report;
    report.endWithFormFeed = 0;
    const std::vector<std::string> texts = {"Loading rack 3", "", "Thank you"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        report.insertItem(userText(static_cast<int>(i), 2, texts[i]));
    const Bytes image = imageOf(report);
    const std::size_t expected = 50 + 50 * 3 + (14 + 1) + (0 + 1) + (9 + 1) + 50 + 1;
    EXPECT_EQ(ReportImage::sizeBeforeCrc(report), expected);
    ASSERT_EQ(image.size(), expected + 4);
    EXPECT_EQ(u16At(image, 0), 1u);
    EXPECT_EQ(image[5], 60);
    EXPECT_EQ(image[6], 80);
    EXPECT_EQ(u16At(image, recordAt(1)), 2u) << "line + 1";
    EXPECT_EQ(u16At(image, recordAt(1) + 2), 3u) << "column + 1";
    EXPECT_EQ(u16At(image, recordAt(1) + 4), 3u);
    EXPECT_EQ(u32At(image, recordAt(1) + 30), ReportImage::kKindText);
    EXPECT_EQ(u32At(image, recordAt(1) + 34), 1u) << "text index";
    EXPECT_EQ(u32At(image, recordAt(3) + 30), 0u) << "terminator";
    const std::size_t strings = recordAt(4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[strings])), "Loading rack 3");
    EXPECT_EQ(image[expected - 1], 0);
    EXPECT_EQ(u32At(image, expected), Crc32::of(std::span(image).first(expected)));
}

// The embedded zero ends the text, so "ab\0cd" takes 3 bytes, "next" keeps text index 1 and reads
// back whole. The total is 50 + 100 + 3 + 5 + 50 + 1 + 4.
TEST(ReportImage, ATextStopsAtAZeroByteSoLaterStringsKeepTheirItems)
{
    CReport report;
    report.endWithFormFeed = 0;
    report.insertItem(userText(0, 0, std::string("ab\0cd", 5)));
    report.insertItem(userText(1, 0, "next"));
    const Bytes image = imageOf(report);
    EXPECT_EQ(image.size(), 50u + 100 + 3 + 5 + 50 + 1 + 4);
    CReport back;
    EXPECT_EQ(ReportImage::read(image, back), "");
    EXPECT_EQ(textsOf(back), (std::vector<std::string>{"ab", "next"}));
}

TEST(ReportImage, TheFormFeedItemEndsTheImageAndComesBackAsTheFlag)
{
    CReport report;
    report.width = 132;
    report.insertItem(userText(0, 0, "top"));
    report.insertItem(userText(7, 3, "bottom"));
    const Bytes image = imageOf(report);
    EXPECT_EQ(image.size(), 50u + 50 * 3 + 4 + 7 + 2 + 50 + 1 + 4);
    EXPECT_EQ(report.items().size(), 2u) << "the form-feed item lives only while the image is written";
    const std::size_t last = recordAt(2);
    EXPECT_EQ(u16At(image, last), 8u) << "the last item's line";
    EXPECT_EQ(u16At(image, last + 2), 132u) << "column width - 1, sent + 1";
    EXPECT_EQ(u32At(image, last + 30), ReportImage::kKindText);
    EXPECT_EQ(u32At(image, last + 34), 2u);

    CReport back;
    back.endWithFormFeed = 0;
    EXPECT_EQ(ReportImage::read(image, back), "");
    EXPECT_EQ(back.endWithFormFeed, 1);
    EXPECT_EQ(textsOf(back), (std::vector<std::string>{"top", "bottom"}));

    report.endWithFormFeed = 0;
    CReport plain;
    EXPECT_EQ(ReportImage::read(imageOf(report), plain), "");
    EXPECT_EQ(plain.endWithFormFeed, 0);
}

// Only width and lines per page come from the image. The target keeps its own pages and title, so
// its view becomes 60 × 2 = 120 lines.
TEST(ReportImage, WidthAndLinesTravelButPagesAndTitleDoNot)
{
    CReport report;
    report.width = 132;
    report.linesPerPage = 60;
    report.pages = 4;
    report.title = "Not sent";
    report.insertItem(userText(0, 0, "x"));
    CReport back;
    back.width = 21;
    back.linesPerPage = 8;
    back.pages = 2;
    back.title = "Mine";
    EXPECT_EQ(ReportImage::read(imageOf(report), back), "");
    EXPECT_EQ(back.width, 132);
    EXPECT_EQ(back.linesPerPage, 60);
    EXPECT_EQ(back.pages, 2);
    EXPECT_EQ(back.title, "Mine");
    EXPECT_EQ(back.viewWidth(), 132);
    EXPECT_EQ(back.viewLines(), 120);
}

// The description text is sent as plain text, so it returns as a user text with that text and no
// link to the entry.
TEST(ReportImage, ADescriptionItemIsSentAsTextAndComesBackAsUserText)
{
    const catalog::CodeDescriptor& entry = entryWhere(isPlainNumber);
    CReport report;
    report.endWithFormFeed = 0;
    report.insertItem(dataItem(1, 1, kItemDataDescription, catalog::CatalogueKey(entry, 0)));
    report.items()[0]->text = std::string(entry.description);
    const Bytes image = imageOf(report);
    EXPECT_EQ(u32At(image, recordAt(0) + 30), ReportImage::kKindText);
    CReport back;
    EXPECT_EQ(ReportImage::read(image, back), "");
    ASSERT_EQ(back.items().size(), 1u);
    EXPECT_EQ(back.items()[0]->type, kItemUserText);
    EXPECT_EQ(back.items()[0]->text, std::string(entry.description));
}

// An offset item is sent with the reference key at +34, the data key at +38 and the print
// condition at +42. The data key is sent one element lower: element 2 goes out as element 1.
// Reading adds it back, so the item returns with the same keys and flag.
TEST(ReportImage, TheOffsetFlagExchangesTheKeysBothWays)
{
    const catalog::CodeDescriptor& array =
        entryWhere([](const auto& e) { return isPlainNumber(e) && e.instanceCount > 1; });
    const catalog::CodeDescriptor& single =
        entryWhere([](const auto& e) { return isPlainNumber(e) && e.instanceCount == 1 && e.type != 4 && e.type != 5; });
    const std::uint32_t data = catalog::CatalogueKey(array, 2);
    const std::uint32_t reference = catalog::CatalogueKey(single, 0);
    CReport report;
    report.endWithFormFeed = 0;
    auto item = dataItem(0, 0, kItemDataValue, data);
    item->referenceRegister = reference;
    item->offsetFlag = 1;
    item->printCondition = 2;
    report.insertItem(std::move(item));
    const Bytes image = imageOf(report);
    EXPECT_EQ(u32At(image, recordAt(0) + 30), ReportImage::kKindOffsetValue);
    EXPECT_EQ(u32At(image, recordAt(0) + 34), reference);
    EXPECT_EQ(u32At(image, recordAt(0) + 38), data - 1) << "the controller counts elements from 0";
    EXPECT_EQ(u16At(image, recordAt(0) + 42), 2u);
    CReport back;
    EXPECT_EQ(ReportImage::read(image, back), "");
    ASSERT_EQ(back.items().size(), 1u);
    const ReportItem& got = *back.items()[0];
    EXPECT_EQ(got.type, kItemDataValue);
    EXPECT_EQ(got.offsetFlag, 1);
    EXPECT_EQ(got.dataRegister, data);
    EXPECT_EQ(got.referenceRegister, reference);
    EXPECT_EQ(got.printCondition, 2);
}

// The kind is chosen from the entry's group: groups 15–18 send a run value and groups 0–13 a plain
// value, while an option item sends the option kind. Element 1 is used so that the element shift
// matters. The option's text on reading is the entry's option text for element 0, and its format
// is reset to "%s".
TEST(ReportImage, KindCodesFollowTheItemAndItsGroup)
{
    const auto inGroup = [](int low, int high) {
        return keyWhere([low, high](const auto& e) { return isPlainNumber(e) && e.group >= low && e.group <= high; },
                        1);
    };
    const std::uint32_t runValue = inGroup(15, 18);
    const std::uint32_t configValue = inGroup(0, 13);
    const std::uint32_t listed = keyWhere([](const auto& e) { return e.optionText != catalog::kNoText; }, 1);
    CReport report;
    report.endWithFormFeed = 0;
    report.insertItem(dataItem(0, 0, kItemDataValue, runValue));
    report.insertItem(dataItem(1, 0, kItemDataValue, configValue));
    report.insertItem(dataItem(2, 0, kItemDataOption, listed));
    const Bytes image = imageOf(report);
    EXPECT_EQ(u32At(image, recordAt(0) + 30), ReportImage::kKindRunValue);
    EXPECT_EQ(u32At(image, recordAt(1) + 30), ReportImage::kKindValue);
    EXPECT_EQ(u32At(image, recordAt(2) + 30), ReportImage::kKindOption);
    CReport back;
    EXPECT_EQ(ReportImage::read(image, back), "");
    ASSERT_EQ(back.items().size(), 3u);
    EXPECT_EQ(back.items()[0]->dataRegister, runValue);
    EXPECT_EQ(back.items()[1]->dataRegister, configValue);
    EXPECT_EQ(back.items()[2]->type, kItemDataOption);
    EXPECT_EQ(back.items()[2]->text, catalog::optionText(*ItemSample::entryOf(listed), 0));
    EXPECT_EQ(back.items()[2]->format, "%s");
}

TEST(ReportImage, AnItemWithoutEntryIsRefusedInsteadOfEndingTheList)
{
    // The controller would take its record (kind 0) for the end and drop the items after it.
    CReport report;
    report.insertItem(userText(0, 0, "before"));
    report.insertItem(dataItem(4, 5, kItemDataValue, kNoSuchKey));
    report.insertItem(userText(9, 0, "after"));
    FakeProgress progress;
    const ImageResult result = ReportImage::write(report, progress);
    EXPECT_EQ(result.status, ImageResult::Status::Refused);
    EXPECT_EQ(result.message, "The item at Line 5, Col 6 has no data register: choose one before sending.");
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_EQ(ReportImage::itemWithoutEntry(report), report.items()[1].get());
    report.items()[1]->type = kItemUserText;
    EXPECT_EQ(ReportImage::itemWithoutEntry(report), nullptr) << "a text needs no register";
}

// Four bad images. A flipped bit and a two-byte input both fail the CRC check. A cut at byte 120
// falls inside the second record, which spans 100–150. A cut at strings + 4 keeps "one" plus its
// zero byte but not "two". The target keeps its item and its width of 80.
TEST(ReportImage, AWrongCrcOrACutImageIsRefusedAndChangesNothing)
{
    CReport report;
    report.endWithFormFeed = 0;
    report.insertItem(userText(0, 0, "one"));
    report.insertItem(userText(1, 0, "two"));
    const Bytes image = imageOf(report);
    CReport target;
    target.insertItem(userText(9, 9, "mine"));
    Bytes broken = image;
    broken[60] ^= 1;
    EXPECT_EQ(ReportImage::read(broken, target), "CRC of returned report does not match expected value.");
    EXPECT_EQ(ReportImage::read(Bytes{1, 2}, target), "CRC of returned report does not match expected value.");
    // Ends inside the second item record, before its terminator.
    const Bytes cut = withCrc(Bytes(image.begin(), image.begin() + 120));
    EXPECT_EQ(ReportImage::read(cut, target), "The returned report ends before its last item.");
    // The records are whole, the second text is not there.
    const std::size_t strings = recordAt(3);
    const Bytes noText = withCrc(Bytes(image.begin(), image.begin() + static_cast<long>(strings + 4)));
    EXPECT_EQ(ReportImage::read(noText, target), "The returned report ends before the texts of its items.");
    EXPECT_EQ(textsOf(target), (std::vector<std::string>{"mine"}));
    EXPECT_EQ(target.width, 80);
}

// Cancelling at the second progress check stops the write there, with Cancelled and no further
// checks.
TEST(ReportImage, CancellingWhileWritingGivesNoImage)
{
    CReport report;
    report.insertItem(userText(0, 0, "one"));
    FakeProgress progress;
    progress.cancelAtCheck = 2;
    EXPECT_EQ(ReportImage::write(report, progress).status, ImageResult::Status::Cancelled);
    EXPECT_EQ(progress.checks, 2);
}

// deviceKey lowers a nonzero element by one and leaves element 0 as it is. This holds for single
// entries too, where element 1 becomes 0. A key with no catalogue entry is returned unchanged.
TEST(ReportImage, DeviceKeysCountElementsFromZero)
{
    const catalog::CodeDescriptor& array = entryWhere([](const auto& e) { return e.instanceCount > 1; });
    const catalog::CodeDescriptor& single = entryWhere([](const auto& e) { return e.instanceCount == 1; });
    EXPECT_EQ(ReportImage::deviceKey(catalog::CatalogueKey(array, 3)), catalog::CatalogueKey(array, 2));
    EXPECT_EQ(ReportImage::deviceKey(catalog::CatalogueKey(array, 0)), catalog::CatalogueKey(array, 0));
    EXPECT_EQ(ReportImage::deviceKey(catalog::CatalogueKey(single, 1)), catalog::CatalogueKey(single, 0));
    EXPECT_EQ(ReportImage::deviceKey(catalog::CatalogueKey(single, 0)), catalog::CatalogueKey(single, 0));
    EXPECT_EQ(ReportImage::deviceKey(kNoSuchKey + 5), kNoSuchKey + 5);
}

} // namespace
