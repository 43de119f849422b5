// Files that replace their target only when whole: through symbolic links, onto
// devices and pipes, and after failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TestFiles.h"
#include "util/AtomicFile.h"
#include "util/PendingFile.h"

using namespace rt;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::size_t entriesIn(const std::string& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

bool isLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

TEST(PendingFile, SavingThroughLinksReplacesTheFinalTargetAndKeepsTheLinks)
{
    const test::TempFolder folder("links");
    const std::string target = folder.write("real.ml", "old");
    const std::string sub = folder.file("sub");
    std::filesystem::create_directory(sub);
    // A relative link in another folder, and a link to that link.
    ASSERT_EQ(::symlink("../real.ml", (sub + "/near.ml").c_str()), 0);
    ASSERT_EQ(::symlink((sub + "/near.ml").c_str(), folder.file("far.ml").c_str()), 0);
    const struct {
        std::string through;
        std::string text;
    } cases[] = {{sub + "/near.ml", "via near"}, {folder.file("far.ml"), "via far"}};
    for (const auto& c : cases) {
        EXPECT_EQ(followLinks(c.through), sub + "/../real.ml");
        ASSERT_TRUE(writeFileAtomically(c.through, bytesOf(c.text)));
        EXPECT_EQ(test::fileText(target), c.text);
        EXPECT_TRUE(isLink(c.through)) << c.through << " stays a link";
    }
    EXPECT_EQ(entriesIn(folder.path()), 3u) << "no temporary file stays behind";
    EXPECT_EQ(entriesIn(sub), 1u);
}

TEST(PendingFile, ADanglingLinkCreatesItsTarget)
{
    const test::TempFolder folder("dangling");
    ASSERT_EQ(::symlink("made.ml", folder.file("link.ml").c_str()), 0);
    ASSERT_TRUE(writeFileAtomically(folder.file("link.ml"), bytesOf("new")));
    EXPECT_EQ(test::fileText(folder.file("made.ml")), "new");
    EXPECT_TRUE(isLink(folder.file("link.ml")));
}

TEST(PendingFile, UncommittedOrFailedWritesLeaveTheTargetAlone)
{
    const test::TempFolder folder("pending");
    const std::string target = folder.write("doc.ml", "complete");
    {
        PendingFile file;
        ASSERT_EQ(file.open(target), 0);
        ASSERT_EQ(file.write("half", 4), 0);
    }
    EXPECT_EQ(test::fileText(target), "complete");
    EXPECT_EQ(entriesIn(folder.path()), 1u);

    PendingFile file;
    ASSERT_EQ(file.open(target), 0);
    ASSERT_EQ(file.write("whole", 5), 0);
    ::chmod(target.c_str(), 0600);
    EXPECT_EQ(file.commit(), 0);
    EXPECT_EQ(test::fileText(target), "whole");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "the target's permissions stay";
    EXPECT_EQ(file.commit(), EBADF) << "a second commit has nothing to put in place";
}

TEST(PendingFile, APipeIsWrittenAsItIsNotReplaced)
{
    const test::TempFolder folder("pipe");
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(writeFileAtomically(pipe, bytesOf("through")));
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 7);
    EXPECT_EQ(std::string(buffer), "through");
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe was not replaced by a plain file";
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}
