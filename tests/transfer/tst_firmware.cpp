// Firmware image checks and the start-up reachability probe.
#include <gtest/gtest.h>

#include <fstream>

#include "TransferTestSupport.h"
#include "transfer/CPingThread.h"
#include "transfer/FirmwareImage.h"
#include "util/Crc32.h"

using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

// CRC-32 of the bytes, as Crc32 computes it, for comparison with what the code under test reports.
std::uint32_t crcOf(const std::string& data)
{
    return Crc32::of({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

TEST(FirmwareImage, InformationFileIsBigEndianLengthThenCrc)
{
    TempFolder folder;
    // 0x01020304 is written as bytes 01 02 03 04, highest first, and the CRC follows the same way.
    ASSERT_TRUE(writeImageInfo(folder.file("APPINFO.DAT"), {0x01020304u, 0xA1B2C3D4u}));
    EXPECT_EQ(fileText(folder.file("APPINFO.DAT")), std::string("\x01\x02\x03\x04\xA1\xB2\xC3\xD4", 8));
    EXPECT_EQ(readImageInfo(folder.file("APPINFO.DAT")), (ImageInfo{0x01020304u, 0xA1B2C3D4u}));
    std::ofstream(folder.file("SHORT.DAT")) << "1234567";
    // Seven bytes, one short of the eight needed, give no value.
    EXPECT_FALSE(readImageInfo(folder.file("SHORT.DAT")));
}

TEST(FirmwareImage, MeasuresLengthAndCrcOfTheWholeImage)
{
    TempFolder folder;
    const std::string data = writePatternFile(folder.file("PILOT.BIN"), 10000);
    EXPECT_EQ(measureImage(folder.file("PILOT.BIN")), (ImageInfo{10000u, crcOf(data)}));
    std::ofstream(folder.file("EMPTY.BIN")).flush();
    // An empty file measures length 0 and CRC 0; a missing one gives no value.
    EXPECT_EQ(measureImage(folder.file("EMPTY.BIN")), (ImageInfo{0u, 0u}));
    EXPECT_FALSE(measureImage(folder.file("NONE.BIN")));
}

struct VerifyCase {
    const char* name;
    bool image;
    // None means no information file; Short means one too short to read.
    enum { None, Matching, WrongCrc, Short } info;
    bool known;
    // The prompt texts expected; an empty list means verification succeeds.
    Strings messages;
};

class VerifyFirmwareImage : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyFirmwareImage, ChecksTheImageBeforeItMayGoOut)
{
    const VerifyCase& c = GetParam();
    TempFolder folder;
    std::string data;
    if (c.image)
        data = writePatternFile(folder.file("PILOT.BIN"), 3000);
    // Built even when no image is written, then with the CRC of empty data.
    const ImageInfo actual{3000u, crcOf(data)};
    if (c.info == VerifyCase::Matching)
        writeImageInfo(folder.file("APPINFO.DAT"), actual);
    else if (c.info == VerifyCase::WrongCrc)
        writeImageInfo(folder.file("APPINFO.DAT"), {3000u, actual.crc ^ 1u});
    else if (c.info == VerifyCase::Short)
        std::ofstream(folder.file("APPINFO.DAT")) << "abc";

    std::vector<std::uint32_t> looked;
    // Records each signature asked for; a known one gets revision 0.08.
    const SignatureLookup lookup = [&](std::uint32_t signature) -> std::optional<float> {
        looked.push_back(signature);
        return c.known ? std::optional<float>(0.08f) : std::nullopt;
    };
    FakePrompt prompt;
    const std::optional<VerifiedImage> verified = verifyFirmwareImage(folder.path().string(), prompt, lookup);

    EXPECT_EQ(prompt.texts(), c.messages);
    // Verification succeeds exactly when no message was shown.
    EXPECT_EQ(verified.has_value(), c.messages.empty());
    if (verified) {
        EXPECT_EQ(verified->info, actual);
        EXPECT_FLOAT_EQ(verified->revision, 0.08f);
        // The lookup is asked once, with the image's CRC.
        EXPECT_EQ(looked, (std::vector<std::uint32_t>{actual.crc}));
    }
    // Without an information file one is written from the image.
    if (c.image && c.info == VerifyCase::None) {
        EXPECT_EQ(readImageInfo(folder.file("APPINFO.DAT")), actual);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyFirmwareImage,
    ::testing::Values(
        VerifyCase{"Verified", true, VerifyCase::Matching, true, {}},
        VerifyCase{"InfoWrittenFromImage", true, VerifyCase::None, true, {}},
        VerifyCase{"NoImage", false, VerifyCase::None, true, {"No new application image found... aborting"}},
        VerifyCase{"WrongCrc", true, VerifyCase::WrongCrc, true,
                   {"Error verifying application image - upgrade cancelled."}},
        VerifyCase{"ShortInfo", true, VerifyCase::Short, true,
                   {"Error verifying application image - upgrade cancelled."}},
        VerifyCase{"UnknownSignature", true, VerifyCase::None, false,
                   {"This firmware image is unrecognized by rigTender. Verify you have the most recent version of "
                    "rigTender."}}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return std::string(info.param.name); });

TEST(CPingThread, ReportsWhetherTheWebSiteAnswered)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    // The listener's port answers because the kernel completes the connect without accept; the
    // unused port refuses it.
    const std::pair<unsigned short, int> cases[] = {{listener.port(), kWebSiteAnswered},
                                                    {unusedLoopbackPort(), kWebSiteSilent}};
    for (const auto& [port, expected] : cases) {
        LockedPoster poster;
        std::vector<int> reports;
        CPingThread probe(poster, "127.0.0.1", port, 3000, [&reports](int result) { reports.push_back(result); });
        ASSERT_TRUE(probe.start());
        // The report reaches the callback only as the test thread drains the poster.
        ASSERT_TRUE(pumpUntil(poster, [&reports] { return !reports.empty(); }));
        EXPECT_EQ(reports, (std::vector<int>{expected}));
        // result() agrees with the report that was posted.
        EXPECT_EQ(probe.result(), expected);
    }
}

TEST(CPingThread, AnUnconfiguredWebSiteNeverAnswers)
{
    // An empty host gives false.
    EXPECT_FALSE(CPingThread::answers("", 80, 100));
}

} // namespace
