// The Internet client library is loaded at the first FTP session, not at start,
// and a library that cannot be loaded is a failure with its reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "transfer/CurlLibrary.h"
#include "transfer/FtpSession.h"
#include "transfer/ManualResetEvent.h"

namespace rt {
namespace {

bool processHasMapped(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(name) != std::string::npos;
}

TEST(CurlLibrary, IsLoadedByTheFirstSessionAndNotBefore)
{
    EXPECT_FALSE(CurlLibrary::loaded());
    EXPECT_FALSE(processHasMapped("libcurl"));

    ManualResetEvent cancel;
    FtpSession session(cancel);

    EXPECT_TRUE(session.isValid());
    EXPECT_TRUE(CurlLibrary::loaded());
    EXPECT_TRUE(processHasMapped("libcurl"));
    EXPECT_EQ(CurlLibrary::failure(), "");
    EXPECT_EQ(FtpSession::libraryText(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
}

TEST(CurlLibrary, AMissingFileIsRefusedWithItsName)
{
    std::string failure;
    EXPECT_EQ(CurlLibrary::open("librt-no-such-library.so.9", failure), nullptr);
    EXPECT_EQ(failure.rfind("the Internet client library could not be loaded: ", 0), 0u) << failure;
    EXPECT_NE(failure.find("librt-no-such-library.so.9"), std::string::npos) << failure;
}

TEST(CurlLibrary, ALibraryWithoutTheFunctionsIsRefusedNamingTheFirstMissing)
{
    // Any library of the process will do; the C library has none of them.
    std::string failure;
    EXPECT_EQ(CurlLibrary::open("libc.so.6", failure), nullptr);
    EXPECT_EQ(failure, "the Internet client library lacks curl_global_init");
}

TEST(CurlLibrary, TheSharedLibraryGivesWorkingFunctions)
{
    const CurlLibrary* library = CurlLibrary::shared();
    ASSERT_NE(library, nullptr) << CurlLibrary::failure();
    EXPECT_EQ(CurlLibrary::shared(), library);
    CURL* handle = library->easyInit();
    ASSERT_NE(handle, nullptr);
    char* escaped = library->easyEscape(handle, "a b/c", 5);
    ASSERT_NE(escaped, nullptr);
    EXPECT_STREQ(escaped, "a%20b%2Fc");
    library->freeMemory(escaped);
    library->easyCleanup(handle);
}

} // namespace
} // namespace rt
