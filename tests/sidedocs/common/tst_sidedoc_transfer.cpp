// The shared read and send flows of the side documents, against a real FTP server on
// loopback, with a small document kind whose image is its text and a CRC.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "util/Crc32.h"
#include "util/ImageReader.h"
#include "util/ImageWriter.h"

using namespace rt;
using namespace rt::test;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// The same code is the server's password and the answer queued for the access-code prompt. The FTP
// login succeeds only if the transfer passes on the code the prompt returned.
constexpr const char* kAccessCode = "62019";
using rt::test::kLoopback;

// The remote path decides where the upload lands under the server root. The second field is the
// name a failed read reports, and choiceText is what the chooser lists.
constexpr SideDocTarget kNoteTargets[] = {
    {"note", "NOTE.CFG", "CONFIG/NOTE.CFG", "Note - the everyday one"},
    {"memo", "MEMO.CFG", "CONFIG/MEMO.CFG", "Memo - the other one"},
};

// Declared ahead of kNoteKind because its create member refers to it before NoteDocument is
// defined.
std::unique_ptr<SideDocument> makeNote();

// Every caption and message the shared flows show comes from this kind. The tests compare these
// strings with the fake prompt, progress and status texts.
const SideDocKind kNoteKind{
    .name = "note",
    .extension = ".NTM",
    .fileWord = "note file",
    .targets = kNoteTargets,
    .readCaption = "Reading Note...",
    .processingText = "Processing note ...",
    .openFailure = "Unable to open temporary note file",
    .readErrorCaption = "Error Retrieving Note",
    .sendCaption = "Downloading Note...",
    .sendText = "Processing...",
    .sendComplete = "Note transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error Sending Note",
    .create = makeNote,
};

// The image is the text, big-endian CRC after it.
class NoteDocument : public SideDocument {
public:
    const SideDocKind& kind() const override { return kNoteKind; }
    // send checks this refusal before asking anything, so an empty note ends the flow at once.
    std::string sendRefusal() const override { return text.empty() ? "Nothing to say." : std::string(); }
    // The target's word is kept so a test can see which target was chosen. The progress range is
    // the text length, and a cancel seen at the one check returns Cancelled with no bytes.
    ImageResult makeImage(const SideDocTarget& target, Progress& progress) override
    {
        madeFor = std::string(target.word);
        progress.setRange(0, static_cast<int>(text.size()));
        if (progress.checkCancelled())
            return {ImageResult::Status::Cancelled, {}, {}};
        ImageWriter writer;
        writer.writeFixedText(text, text.size());
        writer.appendCrc();
        return {ImageResult::Status::Made, writer.bytes(), {}};
    }
    // A bad CRC is refused before text is touched, so the document keeps its old text. Otherwise
    // the text is the image without its last four CRC bytes.
    std::string takeImage(std::span<const std::uint8_t> image, Progress&) override
    {
        if (!ImageReader::hasValidCrc(image))
            return "CRC of returned note does not match expected value.";
        text.assign(image.begin(), image.end() - 4);
        return {};
    }
    // The transfer flows never load or save a note, so both always fail.
    bool load(const std::string&, std::string&) override { return false; }
    bool save(const std::string&, std::string&) const override { return false; }

    std::string text;
    std::string madeFor;
};

std::unique_ptr<SideDocument> makeNote()
{
    return std::make_unique<NoteDocument>();
}

// Builds the same bytes makeImage builds for text. Tests use it to compare an upload or to plant a
// file for a read.
std::string imageOf(const std::string& text)
{
    ImageWriter writer;
    writer.writeFixedText(text, text.size());
    writer.appendCrc();
    return std::string(writer.bytes().begin(), writer.bytes().end());
}

// Binary mode keeps the CRC bytes exactly as written.
void writeText(const fs::path& path, const std::string& data)
{
    std::ofstream(path, std::ios::binary) << data;
}

// Each test gets fresh folders and its own loopback FTP server rooted at root, with the access
// code as its password.
class SideDocTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The targets' remote paths point into CONFIG, so the folder must exist before any upload
        // or download.
        fs::create_directory(root.path() / "CONFIG");
        transfer.starter().setTemporaryFolder(temp.path().string());
        // A retry delay of 1 keeps a failing job, like the read of a missing file, from waiting
        // long between attempts.
        transfer.starter().jobDefaults().retryDelay = 1;
        // send makes a folder for each upload under this base, so a test can watch it appear and
        // go.
        transfer.setPrivateBase(privateBase.path().string());
        // Both callbacks only record the outcome; waitFor pumps until one is set.
        transfer.onReadFinished = [this](bool converted) { readOutcome = converted; };
        transfer.onSendFinished = [this](bool succeeded) { sendOutcome = succeeded; };
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kAccessCode});
        ASSERT_TRUE(server->isRunning());
        // The job connects to whatever port the server reports once it has started.
        transfer.starter().jobDefaults().port = server->port();
    }

    // The finish callbacks arrive through poster, which waitFor drains; the other services are the
    // fakes the tests inspect.
    Platform platform()
    {
        return Platform{fake.prompt, fake.progress, fake.files, fake.profile, fake.shell,
                        fake.status, fake.clock,    fake.pump,  poster};
    }

    static std::optional<ControllerLink> tcpLink() { return ControllerLink{true, kLoopback}; }
    // The chooser records the choice text of every offered target. It then returns answer, where
    // nullopt stands for a cancelled choice.
    SideDocTransfer::TargetChooser choose(std::optional<std::size_t> answer)
    {
        return [this, answer](std::span<const SideDocTarget> targets) {
            for (const SideDocTarget& target : targets)
                choiceLines.emplace_back(target.choiceText);
            return answer;
        };
    }

    // Returns what pumpUntil returns; the tests assert it is true before reading the outcome.
    bool waitFor(const std::optional<bool>& outcome)
    {
        return pumpUntil(poster, [&outcome] { return outcome.has_value(); });
    }

    static std::size_t filesIn(const fs::path& folder)
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    TempFolder root;
    TempFolder temp;
    TempFolder privateBase;
    std::unique_ptr<FtpTestServer> server;
    FakePlatform fake;
    LockedPoster poster;
    // Members are built in declaration order. fake and poster must come before m_platform, and
    // m_platform and document before transfer, which is built from both.
    Platform m_platform = platform();
    NoteDocument document;
    SideDocTransfer transfer{m_platform, document};
    Strings choiceLines;
    std::optional<bool> readOutcome;
    std::optional<bool> sendOutcome;
};

TEST_F(SideDocTransferTest, ASendUploadsTheImageFromAPrivateFolderAndRemovesIt)
{
    document.text = "Tank 4 is empty";
    fake.prompt.accessCodes.push_back(kAccessCode);
    // send returns true once the upload job has started. The outcome only arrives later through
    // onSendFinished.
    ASSERT_TRUE(transfer.send(tcpLink, choose(1)));
    EXPECT_EQ(choiceLines, (Strings{"Note - the everyday one", "Memo - the other one"}));
    EXPECT_EQ(document.madeFor, "memo");
    // While the job runs the image waits in a folder of its own that only this user enters.
    ASSERT_EQ(filesIn(privateBase.path()), 1u);
    const fs::path folder = fs::directory_iterator(privateBase.path())->path();
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask keeps only the permission bits of st_mode.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ASSERT_TRUE(waitFor(sendOutcome));
    EXPECT_TRUE(*sendOutcome);
    // The uploaded file is byte for byte the image makeImage built for the chosen target.
    EXPECT_EQ(fileText((root.path() / "CONFIG" / "MEMO.CFG").string()), imageOf("Tank 4 is empty"));
    EXPECT_EQ(filesIn(privateBase.path()), 0u) << "the image and its folder go after the upload";
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Note transfer to rackPilot.net complete."}));
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Downloading Note..."}));
    // The first text is the kind's sendText; the second is the flow's own upload text.
    EXPECT_EQ(fake.progress.texts, (Strings{"Processing...", "Downloading image to rackPilot.net..."}));
    EXPECT_FALSE(fake.progress.open);
    // Every status line is prefixed with the kind's fileWord.
    EXPECT_EQ(fake.status.texts.front(), "note file transfer status: Initializing");
    EXPECT_EQ(fake.status.texts.back(), "note file transfer status: Finished");
}

// The first send is refused by the document, which has no text. The second is refused because the
// link is not TCP/IP, and the third because there is no link. None of them reaches the choice, the
// access code or the private folder.
TEST_F(SideDocTransferTest, ASendEndsBeforeAnyQuestionWhenThereIsNothingToSendOrNoTcpLink)
{
    fake.prompt.accessCodes.push_back(kAccessCode);
    EXPECT_FALSE(transfer.send(tcpLink, choose(0)));
    document.text = "x";
    EXPECT_FALSE(transfer.send([] { return std::optional<ControllerLink>(ControllerLink{false, kLoopback}); }, choose(0)));
    EXPECT_FALSE(transfer.send([] { return std::optional<ControllerLink>(); }, choose(0)));
    ASSERT_EQ(fake.prompt.shown.size(), 3u);
    EXPECT_EQ(fake.prompt.shown[0].text, "Nothing to say.");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(fake.prompt.shown[i].text, "Either an Ethernet or a SLIP connection is required for this function");
        EXPECT_EQ(fake.prompt.shown[i].caption, "Cannot perform requested operation");
    }
    EXPECT_TRUE(choiceLines.empty());
    // The one queued code is still there, so no send asked for it.
    EXPECT_EQ(fake.prompt.accessCodes.size(), 1u) << "no access code asked";
    EXPECT_EQ(filesIn(privateBase.path()), 0u);
}

// The three sends cancel at the choice, at the access code (no code is queued), and inside
// makeImage. None shows a prompt, leaves a file or opens a server connection.
TEST_F(SideDocTransferTest, CancellingTheChoiceTheAccessCodeOrTheImageLeavesNoFile)
{
    document.text = "x";
    EXPECT_FALSE(transfer.send(tcpLink, choose(std::nullopt)));
    EXPECT_FALSE(transfer.send(tcpLink, choose(0))); // no access code queued: cancelled
    fake.prompt.accessCodes.push_back(kAccessCode);
    fake.progress.cancelAtCheck = 1;
    EXPECT_FALSE(transfer.send(tcpLink, choose(0)));
    EXPECT_TRUE(fake.prompt.shown.empty());
    // Only the third send got far enough to create a progress dialog, and it closed it again.
    EXPECT_EQ(fake.progress.createCount, 1);
    EXPECT_FALSE(fake.progress.open);
    EXPECT_EQ(filesIn(privateBase.path()), 0u);
    EXPECT_EQ(server->count("CONNECT"), 0);
}

// A read downloads into the temporary folder, hands the bytes to takeImage and deletes the
// temporary file. The two progress dialogs are one for the download and one for the processing.
TEST_F(SideDocTransferTest, AReadConvertsTheDownloadedImageAndRemovesTheTemporaryFile)
{
    writeText(root.path() / "CONFIG" / "NOTE.CFG", imageOf("Bay 2 closed"));
    fake.prompt.accessCodes.push_back(kAccessCode);
    ASSERT_TRUE(transfer.read(tcpLink, choose(0)));
    ASSERT_TRUE(waitFor(readOutcome));
    EXPECT_TRUE(*readOutcome);
    EXPECT_EQ(document.text, "Bay 2 closed");
    EXPECT_TRUE(fake.prompt.shown.empty());
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Reading Note...", "Reading Note..."}));
    EXPECT_EQ(fake.progress.texts, (Strings{"Opening FTP Connection to rackPilot ...", "Processing note ..."}));
    EXPECT_FALSE(fake.progress.open);
    EXPECT_EQ(filesIn(temp.path()), 0u);
}

// MEMO.CFG does not exist on the server, so the job fails. Its message is shown under the kind's
// readErrorCaption and the document keeps its text.
TEST_F(SideDocTransferTest, AFailedReadShowsTheJobsMessageUnderTheKindsCaption)
{
    fake.prompt.accessCodes.push_back(kAccessCode);
    document.text = "kept";
    ASSERT_TRUE(transfer.read(tcpLink, choose(1)));
    ASSERT_TRUE(waitFor(readOutcome));
    EXPECT_FALSE(*readOutcome);
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].caption, "Error Retrieving Note");
    EXPECT_EQ(fake.prompt.shown[0].text, "Unable to open remote file MEMO.CFG");
    EXPECT_EQ(document.text, "kept");
    EXPECT_EQ(filesIn(temp.path()), 0u);
}

// Changing the first byte breaks the CRC, so takeImage refuses. Its message is shown and the
// temporary file is still removed.
TEST_F(SideDocTransferTest, AnImageTheKindRefusesLeavesTheDocumentAsItWas)
{
    std::string image = imageOf("Bay 2 closed");
    image[0] = 'C';
    writeText(root.path() / "CONFIG" / "NOTE.CFG", image);
    fake.prompt.accessCodes.push_back(kAccessCode);
    document.text = "kept";
    ASSERT_TRUE(transfer.read(tcpLink, choose(0)));
    ASSERT_TRUE(waitFor(readOutcome));
    EXPECT_FALSE(*readOutcome);
    EXPECT_EQ(fake.prompt.texts(), (Strings{"CRC of returned note does not match expected value."}));
    EXPECT_EQ(document.text, "kept");
    EXPECT_EQ(filesIn(temp.path()), 0u);
}

TEST_F(SideDocTransferTest, AReadTakesNoMoreThanItsLimit)
{
    // A file beyond the limit is cut, so its CRC no longer matches.
    const std::string text(SideDocTransfer::kMaxImageBytes, 'a');
    // imageOf adds four CRC bytes to a text already kMaxImageBytes long, so the file is over the
    // limit.
    writeText(root.path() / "CONFIG" / "NOTE.CFG", imageOf(text));
    fake.prompt.accessCodes.push_back(kAccessCode);
    ASSERT_TRUE(transfer.read(tcpLink, choose(0)));
    ASSERT_TRUE(waitFor(readOutcome));
    EXPECT_FALSE(*readOutcome);
    EXPECT_EQ(fake.prompt.texts(), (Strings{"CRC of returned note does not match expected value."}));
}

} // namespace
