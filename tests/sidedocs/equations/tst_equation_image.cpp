// The controller's equation image: the exact bytes of the header, the records
// and the constant tables, the size rules, and reading images back, including
// cut and damaged ones.
#include <gtest/gtest.h>

#include "EquationSets.h"
#include "catalog/TextSlots.h"
#include "sidedocs/equations/EquationImageReader.h"
#include "sidedocs/equations/EquationImageWriter.h"
#include "sidedocs/equations/EquationText.h"
#include "util/Crc32.h"
#include "util/ImageReader.h"

namespace rt::equations {
namespace {

using test::buildSet;
using test::LineShape;

// Register keys as the writer puts them into value slots. The tests compare against these
// constants.
constexpr std::uint32_t kUserFloat1Key = 0x041F0000;
constexpr std::uint32_t kUserFloat2Key = 0x041F0001;
constexpr std::uint32_t kUserBool1Key = 0x061F0000;

class EquationImageTest : public ::testing::Test {
protected:
    void SetUp() override { catalog::prepareTextSlots(); }
};

// Writes the image and fails the current test, with the writer's message, when the set is refused.
std::vector<std::uint8_t> image(const CEquationDoc& doc)
{
    const EquationImageResult result = EquationImageWriter::write(doc);
    EXPECT_TRUE(result.ok) << result.message;
    return result.bytes;
}

struct Tables {
    std::vector<float> floats;
    std::vector<std::uint8_t> bytes;
};

// Reads the records and tables back with the plain image reader.
std::vector<EquationRecord> records(const std::vector<std::uint8_t>& bytes, Tables* tables = nullptr)
{
    // Skips the 30-byte header. Records are then read until the terminator record.
    ImageReader reader(bytes);
    reader.skip(30);
    std::vector<EquationRecord> out;
    for (;;) {
        EquationRecord record;
        EXPECT_TRUE(record.read(reader));
        if (record.isTerminator() || !reader.ok())
            break;
        out.push_back(record);
    }
    // Then the constant tables, each a (type, count) head followed by its entries. Type 20 holds
    // four-byte floats and any other type one-byte values. A head of type 0 ends the list.
    for (;;) {
        std::uint16_t type = 0, count = 0;
        EXPECT_TRUE(reader.readU16(type) && reader.readU16(count));
        if (type == 0 || !reader.ok())
            break;
        for (std::uint16_t i = 0; i < count; ++i) {
            if (type == 20) {
                float value = 0;
                reader.readF32(value);
                if (tables)
                    tables->floats.push_back(value);
            } else {
                std::uint8_t value = 0;
                reader.readU8(value);
                if (tables)
                    tables->bytes.push_back(value);
            }
        }
    }
    // One zero byte follows the tables, and exactly the four CRC bytes must remain after it.
    std::uint8_t zero = 1;
    EXPECT_TRUE(reader.readU8(zero));
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(reader.remaining(), 4u);
    return out;
}

// Image words are big-endian: the byte at `at` is the high byte.
std::uint16_t word(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes.at(at) << 8 | bytes.at(at + 1));
}

// Replaces the last four bytes with the CRC32 of everything before them, high byte first. A
// deliberately damaged image then passes the CRC check, so the reader reports the damage's own
// reason.
std::vector<std::uint8_t> withCrc(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() - 4);
    const std::uint32_t crc = Crc32::of(bytes);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
    return bytes;
}

// The condition's operands come first (USERFLOAT1, USERFLOAT2), then the value 5 as byte constant
// 25, and the target USERBOOL1 is appended last.
TEST_F(EquationImageTest, ConditionMovedInFrontAndTargetAppended)
{
    const CEquationDoc doc = buildSet({{kUserBool, 1, "5 IF USERFLOAT1 > USERFLOAT2"}});
    const std::vector<std::uint8_t> bytes = image(doc);
    ASSERT_EQ(bytes.size(), 145u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), std::string("EQUATIONS") + std::string(11, '\0'));
    EXPECT_EQ(bytes[20], 1); // 1 - disable all
    EXPECT_EQ(bytes[21], 5);
    // The size word counts everything but the 4-byte CRC: 141 + 4 = 145. The 80 covers the 30-byte
    // header plus the 50-byte terminator record that follows the one 50-byte record.
    EXPECT_EQ(word(bytes, 22), 141); // 80 + 50 + constant bytes 10 + 1
    EXPECT_EQ(word(bytes, 24), 1);
    EXPECT_EQ(word(bytes, 26), 500);
    EXPECT_EQ(word(bytes, 28), 0);
    EXPECT_TRUE(ImageReader::hasValidCrc(bytes));
    Tables tables;
    const std::vector<EquationRecord> written = records(bytes, &tables);
    ASSERT_EQ(written.size(), 1u);
    const EquationRecord& r = written[0];
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.numberAgain, 1);
    EXPECT_EQ(r.enabled, 1);
    EXPECT_EQ(r.types, (std::array<std::uint8_t, 5>{253, 253, 25, 253, 0}));
    EXPECT_EQ(r.values, (std::array<std::uint32_t, 5>{kUserFloat1Key, kUserFloat2Key, 0, kUserBool1Key, 0}));
    EXPECT_EQ(r.operatorCodes, (std::array<std::uint32_t, 4>{0x12B, 0x10C, 0x102, 0x100}));
    EXPECT_TRUE(tables.floats.empty());
    // The single byte constant 5 is padded with one zero, as an odd count needs.
    EXPECT_EQ(tables.bytes, (std::vector<std::uint8_t>{5, 0}));
}

TEST_F(EquationImageTest, ByteAndFloatConstants)
{
    // 5 is a byte constant, 5.0 and 300 float constants; TRUE a byte, PI a float.
    const CEquationDoc doc = buildSet({
        {kTempFloat, 1, "5 + 5.0 + 300"},
        {kTempBool, 1, "TRUE AND NOT FALSE", true},
        {kTempFloat, 2, "PI * 7"},
    });
    Tables tables;
    const std::vector<EquationRecord> written = records(image(doc), &tables);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].types, (std::array<std::uint8_t, 5>{25, 20, 20, 0, 0}));
    EXPECT_EQ(written[0].values, (std::array<std::uint32_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(written[0].operatorCodes, (std::array<std::uint32_t, 4>{0x13D, 0x13D, 0x100, 0x100}));
    EXPECT_EQ(written[1].enabled, 0);                                   // a disabled line
    EXPECT_EQ(written[1].types, (std::array<std::uint8_t, 5>{25, 25, 0, 0, 0}));
    EXPECT_EQ(written[1].values, (std::array<std::uint32_t, 5>{1, 2, 0, 0, 0}));
    EXPECT_EQ(written[1].operatorCodes[0], 0x119u);                     // AND with NOT
    EXPECT_EQ(written[2].types, (std::array<std::uint8_t, 5>{20, 25, 0, 0, 0}));
    EXPECT_EQ(written[2].values, (std::array<std::uint32_t, 5>{2, 3, 0, 0, 0}));
    EXPECT_EQ(tables.floats, (std::vector<float>{5.0f, 300.0f, 3.14159265359f}));
    // 5, TRUE, FALSE, 7: an even count needs no padding.
    EXPECT_EQ(tables.bytes, (std::vector<std::uint8_t>{5, 1, 0, 7}));
}

TEST_F(EquationImageTest, OddByteConstantsArePaddedWithOneZero)
{
    Tables tables;
    records(image(buildSet({{kTempFloat, 1, "1 + 2 + 3"}})), &tables);
    EXPECT_EQ(tables.bytes, (std::vector<std::uint8_t>{1, 2, 3, 0}));
}

// The comment counts in the header's line count but gets no record, so the three records are
// numbered from 0 without it.
TEST_F(EquationImageTest, SingleOperandTemporariesAndTemporaryReferences)
{
    const CEquationDoc doc = buildSet({
        {kComment, 1, "first"},
        {kTempBool, 3, "USERBOOL1"},
        {kTempFloat, 2, "2.5"},
        {kUserFloat, 1, "TEMPFLOAT2 IF TEMPBOOL3"},
    });
    const std::vector<std::uint8_t> bytes = image(doc);
    EXPECT_EQ(word(bytes, 24), 4); // comments count among the lines
    const std::vector<EquationRecord> written = records(bytes);
    ASSERT_EQ(written.size(), 3u);
    // A lone TEMPBOOL value gets IF, a lone TEMPFLOAT value ANOP.
    EXPECT_EQ(written[0].types, (std::array<std::uint8_t, 5>{0, 253, 0, 0, 0}));
    EXPECT_EQ(written[0].operatorCodes, (std::array<std::uint32_t, 4>{0x10C, 0x10C, 0x100, 0x100}));
    EXPECT_EQ(written[1].operatorCodes, (std::array<std::uint32_t, 4>{0x157, 0x100, 0x100, 0x100}));
    // References name the defining line's place among the records, from 0.
    // A condition without operator: IF twice, then the target.
    EXPECT_EQ(written[2].types, (std::array<std::uint8_t, 5>{10, 12, 253, 0, 0}));
    EXPECT_EQ(written[2].values, (std::array<std::uint32_t, 5>{0, 1, kUserFloat1Key, 0, 0}));
    EXPECT_EQ(written[2].operatorCodes, (std::array<std::uint32_t, 4>{0x10C, 0x10C, 0x102, 0x100}));
}

// The keys written differ from the source text. The typed key @0x091E0004 is stored as 0x091E0003.
// USERBOOL50 becomes low word 0x31, which is 49, just as USERBOOL1 is low word 0 in kUserBool1Key.
TEST_F(EquationImageTest, RegisterKeysTakeTheControllersElementCount)
{
    const std::string digitalOutput4 = "@" + std::to_string(0x091E0004);
    const CEquationDoc doc = buildSet({{kTimer1 + 2, 1, digitalOutput4 + " OR TIMER2"}, {kDigOut1 + 5, 1, "NOT USERBOOL50"}});
    const std::vector<EquationRecord> written = records(image(doc));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].values, (std::array<std::uint32_t, 5>{0x091E0003, 0x071D0100, 0x071D0200, 0, 0}));
    EXPECT_EQ(written[1].types, (std::array<std::uint8_t, 5>{0, 253, 253, 0, 0}));
    EXPECT_EQ(written[1].values, (std::array<std::uint32_t, 5>{0, 0x061F0031, 0x091E0008, 0, 0}));
    EXPECT_EQ(written[1].operatorCodes, (std::array<std::uint32_t, 4>{0x10B, 0x102, 0x100, 0x100}));
}

TEST_F(EquationImageTest, SetsThatCannotBeSent)
{
    // An empty set and an all-comment set are both refused with their own message, and no bytes
    // are returned.
    EXPECT_EQ(EquationImageWriter::write(CEquationDoc{}).message, "No Entries Defined. Nothing to download.");
    const CEquationDoc comments = buildSet({{kComment, 1, "a"}, {kComment, 1, "b"}});
    const EquationImageResult result = EquationImageWriter::write(comments);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_EQ(result.message, "All lines contain comments. Nothing to download.");
}

// buildSet checks each line against the whole set, whatever the order, so these lines pass it. The
// writer must refuse them itself, naming the line from 1.
TEST_F(EquationImageTest, LinesTheDialogWouldRefuseAreNotSent)
{
    // As a file from elsewhere or a damaged read may hold them.
    CEquationDoc doc = buildSet({{kUserBool, 50, "TRUE"}, {kUserBool, 2, "TEMPBOOL1 AND TRUE"}, {kTempBool, 1, "FALSE"}});
    std::vector<CEquation> lines = doc.lines();
    lines[0].registerNumber = 60; // would name element 60 of a 50-element register
    doc.assign("", false, lines);
    EXPECT_EQ(EquationImageWriter::write(doc).message,
              "Equation line 1: Error 4 - INDEX OUT OF RANGE (Max range for USERBOOL is 50)");
    lines[0].registerNumber = 50;
    lines.pop_back();
    doc.assign("", false, lines);
    EXPECT_EQ(EquationImageWriter::write(doc).message, "Equation line 2: Error 9 - TEMP USED BEFORE DEFINITION");
    lines.pop_back();
    // Only the first line is left. Its TRUE operand is relabelled as a controller register, so its
    // value is read as register key 0.
    lines[0].operandKind[0] = kControllerRegister; // a register read back as key 0
    doc.assign("", false, lines);
    const EquationImageResult refused = EquationImageWriter::write(doc);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_EQ(refused.message, "Equation line 1: Error 3 - INVALID REGISTER ID");
}

std::vector<LineShape> floatLines(int count)
{
    return std::vector<LineShape>(static_cast<std::size_t>(count), LineShape{kTempFloat, 1, "1.5 + 2.5 + 3.5 + 4.5 + 5.5"});
}

// 49 lines of five float constants make 245 floats × 4 = 980 bytes, plus 8 more. The size word is
// the header part, the records and constants, and one, and the image adds the 4 CRC bytes. A 50th
// line pushes the constants over their limit.
TEST_F(EquationImageTest, SizeLimits)
{
    // 49 lines of five float constants: 980 + 4 + 4 bytes of constants.
    const CEquationDoc fits = buildSet(floatLines(49));
    EXPECT_EQ(EquationImageWriter::estimate(fits).constantBytes, 988u);
    const std::vector<std::uint8_t> bytes = image(fits);
    EXPECT_EQ(word(bytes, 22), 80 + 49 * 50 + 988 + 1);
    EXPECT_EQ(bytes.size(), 80u + 49 * 50 + 988 + 1 + 4);
    const EquationImageResult constants = EquationImageWriter::write(buildSet(floatLines(50)));
    EXPECT_FALSE(constants.ok);
    EXPECT_EQ(constants.message, "Constant data exceeds allowable size... reduce number of constants");
    // More lines than the window allows, as a file from elsewhere may hold.
    CEquationDoc large;
    // 233 default new lines still fit the output buffer, and 234 do not. The check applies
    // whatever line count the document holds.
    large.assign("big", false, std::vector<CEquation>(233, CEquation::newLine()));
    EXPECT_TRUE(EquationImageWriter::write(large).ok);
    large.assign("big", false, std::vector<CEquation>(234, CEquation::newLine()));
    const EquationImageResult tooLarge = EquationImageWriter::write(large);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(tooLarge.message, "Equation set too large for destination buffer - reduce size/simplify");
}

TEST_F(EquationImageTest, HeaderSizeNeverCountsShort)
{
    // One line with four byte constants and one with a float: the buffer rules
    // count 80 + 100 + 8 + 4 + 4 + 1, the image holds 4 more (two table heads).
    const CEquationDoc doc = buildSet({{kTempFloat, 1, "1 + 2 + 3 + 4"}, {kTempFloat, 2, "2.5"}});
    // estimate gives 197, while the size word and image are 4 larger: 201, then 205 with the CRC.
    EXPECT_EQ(EquationImageWriter::estimate(doc).total, 197u);
    const std::vector<std::uint8_t> bytes = image(doc);
    EXPECT_EQ(word(bytes, 22), 201);
    EXPECT_EQ(bytes.size(), 201u + 4);
}

struct RoundTrip {
    const char* name;
    std::vector<LineShape> lines;
    bool disableAll;
};

// Each set is written, read back and compared line by line on text, type, register number and
// disabled flag. It is then rewritten from the lines read back, and that must give the identical
// image bytes.
TEST_F(EquationImageTest, ImagesReadBackIntoTheSameLines)
{
    const std::string outputKey = "@" + std::to_string(0x091E0004);
    const std::string alarmKey = "@" + std::to_string(0x061D0000);
    const std::vector<RoundTrip> sets = {
        {"condition", {{kUserBool, 1, "5 IF USERFLOAT1 > USERFLOAT2"}}, false},
        {"temporaries",
         {{kTempBool, 1, "USERBOOL1 AND NOT USERBOOL2"},
          {kTempFloat, 1, "2.5 * USERFLOAT3"},
          {kUserFloat, 4, "TEMPFLOAT1 IF TEMPBOOL1"},
          {kTempBool, 2, "USERBOOL9"},
          {kTempFloat, 2, "0.5"},
          {kUserBool, 50, "TEMPBOOL2 OR 1"},
          {kUserFloat, 50, "TEMPFLOAT2 - 1"}},
         true},
        {"targets",
         {{kDigOut1, 1, "NOT USERBOOL1", true},
          {kDigOut6, 1, "USERBOOL2 XOR NOT USERBOOL3"},
          {kTimer1 + 2, 1, "10 IF USERBOOL2"},
          {kTimer8, 1, "TIMER1 / 60"},
          {kUserAlarm, 1, "3 IF USERBOOL5"}},
         false},
        {"unary and keys",
         {{kUserBool, 2, "ABS USERFLOAT1 + 3.5"},
          {kTempFloat, 1, "SQRT " + outputKey + " POW 2 + " + alarmKey + " - 1"},
          {kUserFloat, 1, "LN TEMPFLOAT1"},
          {kUserBool, 3, "5 IF NOT USERBOOL1"},
          {kUserBool, 4, "7 IF USERBOOL1"}},
         false},
    };
    for (const RoundTrip& set : sets) {
        const CEquationDoc doc = buildSet(set.lines, "", set.disableAll);
        const std::vector<std::uint8_t> bytes = image(doc);
        const ImageReadResult read = EquationImageReader::read(bytes);
        ASSERT_TRUE(read.ok) << set.name << ": " << read.error;
        EXPECT_TRUE(read.warnings.empty()) << set.name;
        EXPECT_EQ(read.disableAll, set.disableAll) << set.name;
        ASSERT_EQ(read.lines.size(), doc.size()) << set.name;
        for (std::size_t i = 0; i < doc.size(); ++i) {
            EXPECT_EQ(read.lines[i].text, doc.line(i).text) << set.name << " line " << i;
            EXPECT_EQ(read.lines[i].lineType, doc.line(i).lineType) << set.name << " line " << i;
            EXPECT_EQ(read.lines[i].registerNumber, doc.line(i).registerNumber) << set.name << " line " << i;
            EXPECT_EQ(read.lines[i].disabled, doc.line(i).disabled) << set.name << " line " << i;
        }
        CEquationDoc again;
        again.assign("", read.disableAll, read.lines);
        EXPECT_EQ(image(again), bytes) << set.name;
    }
}

TEST_F(EquationImageTest, KeywordsReadBackAsTheirValues)
{
    const ImageReadResult read = EquationImageReader::read(image(buildSet({{kUserFloat, 1, "PI * TRUE"}})));
    ASSERT_TRUE(read.ok);
    // PI and TRUE come back as their values, so the text shows 3.14159 and 1. The operand is the
    // float-rounded PI widened to double.
    EXPECT_EQ(read.lines[0].text, "USERFLOAT1 = 3.14159 * 1");
    EXPECT_EQ(read.lines[0].operandValue[0], static_cast<double>(3.14159265359f));
}

// The comment is not in the image, so only the USERBOOL line comes back.
TEST_F(EquationImageTest, CommentsAreNotInTheImage)
{
    const ImageReadResult read =
        EquationImageReader::read(image(buildSet({{kComment, 1, "note"}, {kUserBool, 1, "TRUE"}})));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].text, "USERBOOL1 = 1");
}

TEST_F(EquationImageTest, CutImagesAreRefusedWhole)
{
    const std::vector<std::uint8_t> bytes =
        image(buildSet({{kTempFloat, 1, "1.5 + 2"}, {kUserFloat, 1, "TEMPFLOAT1 * 2"}}));
    // Every prefix is refused with no lines. Below 34 bytes the reader reports kCutShort, and from
    // 34 bytes on the CRC fails first.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const ImageReadResult read = EquationImageReader::read({bytes.data(), cut});
        EXPECT_FALSE(read.ok) << cut;
        EXPECT_TRUE(read.lines.empty()) << cut;
        EXPECT_EQ(read.error, cut < 34 ? EquationImageReader::kCutShort : EquationImageReader::kCrcMismatch) << cut;
        // With a CRC made to fit, the walk still ends at the bytes received.
        if (cut >= 34) {
            std::vector<std::uint8_t> resealed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            resealed = withCrc(resealed);
            const ImageReadResult again = EquationImageReader::read(resealed);
            EXPECT_FALSE(again.ok) << cut;
            EXPECT_EQ(again.error, EquationImageReader::kCutShort) << cut;
        }
    }
}

TEST_F(EquationImageTest, DamagedImagesAreRefusedWithTheirReason)
{
    const std::vector<std::uint8_t> good =
        image(buildSet({{kTempFloat, 1, "1.5 + 2"}, {kUserFloat, 1, "TEMPFLOAT1 * 2"}}));
    ASSERT_TRUE(EquationImageReader::read(good).ok);
    // records at 30 and 80: value slots from offset 10, four bytes each
    const std::size_t floatIndex = 30 + 10 + 3;
    const std::size_t byteIndex = 30 + 14 + 3;
    const std::size_t temporary = 80 + 10 + 3;
    // The tables start at 180: the 30-byte header, two records and the terminator. +3 is the low
    // byte of the first table's count, and a count of 200 runs past the bytes received.
    const std::size_t floatCount = 30 + 150 + 3;
    struct Damage {
        std::size_t offset;
        std::uint8_t value;
        std::string error;
    };
    const std::string line1 = "1", line2 = "2";
    const std::vector<Damage> damages = {
        {floatIndex, 1, "Equation line 1 uses a constant that the set received does not hold; the set was not read."},
        {byteIndex, 2, "Equation line 1 uses a constant that the set received does not hold; the set was not read."},
        {temporary, 2, "Equation line 2 uses a temporary that no line of the set received defines; the set was not read."},
        {temporary, 1, "Equation line 2 uses a temporary that no line of the set received defines; the set was not read."},
        {floatCount, 200, EquationImageReader::kCutShort},
        {30 + 5, 99, "Equation line 1 of the set received is damaged; the set was not read."},
        {30 + 33, 0x99, "Equation line 1 of the set received is damaged; the set was not read."},
        {0, 'X', EquationImageReader::kNotEquations},
    };
    for (const Damage& damage : damages) {
        std::vector<std::uint8_t> bad = good;
        bad[damage.offset] = damage.value;
        const ImageReadResult read = EquationImageReader::read(withCrc(bad));
        EXPECT_FALSE(read.ok) << damage.offset;
        EXPECT_TRUE(read.lines.empty());
        EXPECT_EQ(read.error, damage.error) << damage.offset;
        // The same damage without resealing fails on the CRC instead, so the CRC is checked before
        // any other reason.
        bad[bad.size() - 1] ^= 1;
        EXPECT_EQ(EquationImageReader::read(bad).error, EquationImageReader::kCrcMismatch);
    }
    // An all-zero buffer of 65001 bytes with a fitting CRC is refused for its size alone.
    std::vector<std::uint8_t> huge(65001, 0);
    EXPECT_EQ(EquationImageReader::read(withCrc(huge)).error, EquationImageReader::kTooLarge);
}

TEST_F(EquationImageTest, UnknownRegisterReadsAsKeyZeroWithAWarning)
{
    std::vector<std::uint8_t> bytes = image(buildSet({{kUserBool, 1, "USERBOOL2 AND TRUE"}}));
    // Changes the second byte of the first value slot, so USERBOOL2's key 0x061F0001 becomes
    // 0x063F0001.
    bytes[30 + 10 + 1] = 0x3F; // 0x063F0001: group 63 does not exist
    const ImageReadResult read = EquationImageReader::read(withCrc(bytes));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.warnings, (std::vector<std::string>{"Register referenced by equation line not found"}));
    EXPECT_EQ(read.lines[0].operandValue[0], 0.0);
    EXPECT_EQ(read.lines[0].text, "USERBOOL1 = ??? AND 1");
}

} // namespace
} // namespace rt::equations
