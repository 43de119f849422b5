/*
 * Tests the byte-level helpers: CRC-32 computed in one pass and across several updates,
 * printf-style and numbered-placeholder formatting, a little-endian archive writer and reader with
 * variable-length prefixes and class tags, a big-endian image writer and reader ending in a CRC,
 * and atomic whole-file writes. Each reader is checked on the bytes its writer produced, so both
 * sides must keep the same layout. The readers keep a failed state: once a read fails, ok() stays
 * false and later reads fail too. The atomic-write tests also check that a failed write leaves the
 * earlier file and no extra entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/AtomicFile.h"
#include "util/Crc32.h"
#include "util/Format.h"
#include "util/ImageReader.h"
#include "util/ImageWriter.h"

using namespace rt;

namespace {
// Copies each character into one byte, in order, which is the input form that Crc32,
// writeFileAtomically and readWholeFile use.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
} // namespace

TEST(Crc32, KnownValues)
{
    // The CRC of nothing is zero, and two updates of "1234" and "56789" must give the same value
    // as one pass over "123456789".
    EXPECT_EQ(Crc32::of(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32::of({}), 0x00000000u);
    EXPECT_EQ(Crc32::of(bytesOf("a")), 0xE8B7BE43u);
    Crc32 running;
    running.update(bytesOf("1234"));
    running.update(bytesOf("56789"));
    EXPECT_EQ(running.value(), 0xCBF43926u);
}

TEST(Format, PrintfStyleAndPlaceholders)
{
    EXPECT_EQ(format("NO%.2d - %s", 5, "Flow Active"), "NO05 - Flow Active");
    // 3000 characters is a long result, and the test checks that none of them are cut off.
    EXPECT_EQ(format("%s", std::string(3000, 'x').c_str()).size(), 3000u);
    EXPECT_EQ(formatMessage("%1 - %2", {"Heading", "Timeout"}), "Heading - Timeout");
    // A "%" inside an argument is never read as a placeholder.
    EXPECT_EQ(formatMessage("%1 - %2", {"50%2", "x"}), "50%2 - x");
    // A placeholder with no matching argument stays in the text as written: "%3" with one argument
    // remains "%3".
    EXPECT_EQ(formatMessage("%1 and %3", {"a"}), "a and %3");
}

TEST(ArchiveWriter, FieldsAreLittleEndian)
{
    ArchiveWriter w;
    w.writeU16(0x1234);
    w.writeU32(0xA1B2C3D4);
    w.writeF32(1.0f);
    w.writeF64(-2.0);
    // Each value is written low byte first: 0x1234 becomes 0x34, 0x12, and 0xA1B2C3D4 becomes
    // 0xD4, 0xC3, 0xB2, 0xA1. After those come the four bytes of the float and the eight bytes of
    // the double.
    const std::vector<std::uint8_t> expected = {0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0x00, 0x00, 0x80, 0x3F,
                                                0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    EXPECT_EQ(w.bytes(), expected);
}

TEST(ArchiveWriter, CountAndStringPrefixes)
{
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Lengths up to 254 take one byte. Length 255 takes 0xFF and then a 16-bit length, so its
    // prefix is 0xFF, 0xFF, 0x00. From 0xFFFE on, 0xFF 0xFF is followed by a 32-bit length, so
    // 0xFFFE needs seven prefix bytes.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ArchiveWriter w;
        w.writeString(std::string(c.length, 'q'));
        // The total size is the prefix plus one byte per character, so each case also checks that
        // nothing extra was written.
        ASSERT_EQ(w.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.bytes().begin())) << c.length;
        ArchiveReader r(w.bytes());
        std::string back;
        ASSERT_TRUE(r.readString(back)) << c.length;
        EXPECT_EQ(back.size(), c.length);
        EXPECT_TRUE(r.atEnd());
    }
    ArchiveWriter counts;
    counts.writeCount(0xFFFE);
    counts.writeCount(0xFFFF);
    // A count takes two bytes unless it is 0xFFFF or more. 0xFFFE is FE FF, and 0xFFFF becomes FF
    // FF followed by the 32-bit FF FF 00 00.
    EXPECT_EQ(counts.bytes(), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    ArchiveReader r(counts.bytes());
    std::uint32_t a = 0, b = 0;
    EXPECT_TRUE(r.readCount(a) && r.readCount(b));
    EXPECT_EQ(a, 0xFFFEu);
    EXPECT_EQ(b, 0xFFFFu);
}

TEST(ArchiveWriter, ClassTagsOfAnObjectList)
{
    ArchiveWriter w;
    w.writeClassTag("ReportItem");
    w.writeU8(0xAA);
    w.writeClassTag("ReportItem");
    w.writeU8(0xBB);
    w.writeClassTag("ReportItem");
    // The first tag of a class writes 0xFF 0xFF, two zero bytes, a 16-bit name length (10) and the
    // name. Each later tag of the same class is only the two bytes 0x01, 0x80.
    const std::vector<std::uint8_t> expected = {0xFF, 0xFF, 0x00, 0x00, 0x0A, 0x00, 'R', 'e', 'p', 'o', 'r', 't', 'I',
                                                't', 'e', 'm', 0xAA, 0x01, 0x80, 0xBB, 0x01, 0x80};
    EXPECT_EQ(w.bytes(), expected);

    ArchiveReader r(w.bytes());
    std::string name;
    std::uint8_t body = 0;
    ASSERT_TRUE(r.readClassTag(name));
    EXPECT_EQ(name, "ReportItem");
    ASSERT_TRUE(r.readU8(body));
    name.clear();
    // The short second tag must read back as the name that the first tag gave in full.
    ASSERT_TRUE(r.readClassTag(name));
    EXPECT_EQ(name, "ReportItem");
}

TEST(ArchiveReader, UnknownClassReferenceFails)
{
    // A two-byte tag that points at a class never introduced in this stream; the read fails and
    // puts the reader into its failed state.
    const std::vector<std::uint8_t> data = {0x05, 0x80};
    ArchiveReader r(data);
    std::string name;
    EXPECT_FALSE(r.readClassTag(name));
    EXPECT_FALSE(r.ok());
}

TEST(ArchiveReader, EveryTruncationFailsWithoutReadingPast)
{
    ArchiveWriter w;
    w.writeU32(7);
    w.writeString("hello world");
    w.writeStringArray({"a", "bb", std::string(300, 'c')});
    w.writeF64(3.5);
    const auto& full = w.bytes();
    // Each strict prefix of the full stream, from zero bytes up to one short, must make the chain
    // of reads fail. The reader's position must also never move past the bytes it was given.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        const std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
        ArchiveReader r(part);
        std::uint32_t n = 0;
        std::string s;
        std::vector<std::string> array;
        double d = 0;
        // The && chain stops at the first failed read, so the reads after it are not attempted.
        const bool all = r.readU32(n) && r.readString(s) && r.readStringArray(array) && r.readF64(d);
        EXPECT_FALSE(all) << "cut at " << cut;
        EXPECT_FALSE(r.ok());
        EXPECT_LE(r.position(), part.size());
    }
    ArchiveReader whole(full);
    std::uint32_t n = 0;
    std::string s;
    std::vector<std::string> array;
    double d = 0;
    ASSERT_TRUE(whole.readU32(n) && whole.readString(s) && whole.readStringArray(array) && whole.readF64(d));
    EXPECT_EQ(s, "hello world");
    EXPECT_EQ(array.size(), 3u);
    // The third string is 300 bytes long, over 254, so reading it goes through the longer length
    // prefix.
    EXPECT_EQ(array[2].size(), 300u);
    EXPECT_EQ(d, 3.5);
}

TEST(ArchiveReader, HugeArrayCountFailsCleanly)
{
    // A 0xFFFF escape followed by the 32-bit count 0x7FFFFFFF, while only three bytes follow. The
    // read must return false for this input.
    const std::vector<std::uint8_t> data = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 'x'};
    ArchiveReader r(data);
    std::vector<std::string> texts;
    EXPECT_FALSE(r.readStringArray(texts));
}

TEST(ImageWriter, BigEndianWithTrailingCrc)
{
    ImageWriter w;
    w.writeU16(0x1234);
    w.writeU32(0xA1B2C3D4);
    w.writeFixedText("AB", 4, ' ');
    w.appendCrc();
    const auto& bytes = w.bytes();
    // 2 + 4 + 4 bytes of fields plus a 4-byte CRC make 14. Byte 0 is the high byte of 0x1234, byte
    // 2 the high byte of 0xA1B2C3D4, and byte 9 the second pad space after "AB".
    ASSERT_EQ(bytes.size(), 14u);
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[2], 0xA1);
    EXPECT_EQ(bytes[9], ' ');
    EXPECT_TRUE(ImageReader::hasValidCrc(bytes));

    ImageReader r(bytes);
    std::uint16_t a = 0;
    std::uint32_t b = 0;
    std::string text;
    ASSERT_TRUE(r.readU16(a) && r.readU32(b) && r.readFixedText(text, 4));
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, 0xA1B2C3D4u);
    EXPECT_EQ(text, "AB  ");

    auto damaged = bytes;
    // Flipping one bit of a field must break the CRC check. Three bytes with no valid trailing CRC
    // fail as well.
    damaged[3] ^= 0x01;
    EXPECT_FALSE(ImageReader::hasValidCrc(damaged));
    EXPECT_FALSE(ImageReader::hasValidCrc(std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(ImageReader, ReadPastEndFailsAndStaysFailed)
{
    const std::vector<std::uint8_t> data = {1, 2, 3};
    ImageReader r(data);
    std::uint32_t v = 0;
    std::uint8_t b = 0;
    // Three bytes cannot supply a U32. The next U8 fails even though bytes are present, because
    // the failed state persists.
    EXPECT_FALSE(r.readU32(v));
    EXPECT_FALSE(r.readU8(b));
    EXPECT_FALSE(r.ok());
}

// A write that fails half-way, after the temporary file has taken part of the
// new content, leaves the previous file as it was and no temporary file behind.
TEST(AtomicFile, APreviousFileSurvivesAWriteThatFailsHalfWay)
{
    const test::TempFolder folder("atomic-fail");
    const std::string path = folder.file("doc.ml");
    const std::vector<std::uint8_t> previous = bytesOf("the previous document");
    ASSERT_TRUE(writeFileAtomically(path, previous));
    const std::vector<std::uint8_t> larger(4096, 0x5A);
    std::string error;
    {
        // The size limit lasts only for this block. With 1024 bytes allowed, the 4096-byte write
        // stops partway, and the error text is the path followed by the system's message.
        const test::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(writeFileAtomically(path, larger, &error));
    }
    EXPECT_EQ(error, path + ": File too large");
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, previous);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Only doc.ml is listed, so the half-written temporary file did not stay behind.
    EXPECT_EQ(names, std::vector<std::string>{"doc.ml"});
    // Once the space is there again the same write goes through.
    EXPECT_TRUE(writeFileAtomically(path, larger));
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, larger);
}

TEST(AtomicFile, ReplacesContentAndKeepsOldFileOnFailure)
{
    const test::TempFolder folder("atomic");
    const std::filesystem::path dir = folder.path();
    const std::string path = (dir / "doc.ml").string();
    ASSERT_TRUE(writeFileAtomically(path, bytesOf("first")));
    ASSERT_TRUE(writeFileAtomically(path, bytesOf("second")));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, bytesOf("second"));

    std::string error;
    // The folder "missing" does not exist, so the write fails and the error text names the path.
    EXPECT_FALSE(writeFileAtomically((dir / "missing" / "x.ml").string(), bytesOf("x"), &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(readWholeFile((dir / "nothing.ml").string(), back));

    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    // Two successful writes and one failed write leave exactly one entry, doc.ml.
    EXPECT_EQ(files, 1u) << "no temporary file may stay behind";
}
