/*
 * Builds a frame of the given type whose transfers reach an FTP test server serving a temporary
 * root, with the fake platform's recorders and a real QtPoster for the notices. The members are
 * built in declaration order, so root exists before the server is given its path, and poster
 * before platform. The constructor creates CONFIG, builds and shows the frame, and points the
 * frame's link at loopback; each transfer is then set to the server's port, a short retry delay
 * and the bench's own temporary and private folders. The destructor marks the document unchanged
 * and deletes the frame before the server and folders go.
 */
#pragma once
// A frame of the report family whose transfers go to a real FTP server on loopback,
// with the recording fakes of the platform and the notices posted through Qt.
#include <filesystem>
#include <optional>

#include "sidedocs/common/SideDocTransfer.h"
#include "support/FakePlatform.h"
#include "transfer/TransferTestSupport.h"
#include "ui/platform/QtPoster.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui::test {

// The server's password, which tests queue as the prompt's access code answer.
constexpr char kBenchAccessCode[] = "4711";

template <class Frame>
struct ReportFtpBench {
    // 0x7F000001 is 127.0.0.1.
    static constexpr std::uint32_t kLoopbackAddress = 0x7F000001;

    // The server serves root and accepts kBenchAccessCode; every platform part is the fake's
    // except the poster.
    ReportFtpBench(RigTenderApp& app, rt::test::FakePlatform& fake)
        : server(root.path(), rt::test::FtpTestServer::Options{.password = kBenchAccessCode}),
          platform{fake.prompt, fake.progress, fake.files, fake.profile, fake.shell,
                   fake.status, fake.clock,    fake.pump,  poster}
    {
        // Transfers read and write their files under CONFIG, so it has to exist before any dump or
        // read.
        std::filesystem::create_directory(root.path() / "CONFIG");
        frame = new Frame(app, platform);
        // A link whose first field is true; a false one makes the dump refuse to connect.
        frame->setLinkSource([] { return std::optional<rt::ControllerLink>(rt::ControllerLink{true, kLoopbackAddress}); });
        // Runs for each transfer the frame makes; it captures this, which holds because the frame
        // is deleted first in the destructor.
        frame->setTransferSetup([this](rt::SideDocTransfer& transfer) {
            transfer.starter().jobDefaults().port = server.port();
            // A retry delay of 1 keeps failing reads short.
            transfer.starter().jobDefaults().retryDelay = 1;
            transfer.starter().setTemporaryFolder(temp.path().string());
            transfer.setPrivateBase(privateBase.path().string());
        });
        frame->show();
    }
    ~ReportFtpBench()
    {
        // Marked unchanged, so the frame is deleted without a changed document.
        frame->document().modified = false;
        delete frame;
    }

    rt::test::TempFolder root;
    rt::test::TempFolder temp;
    rt::test::TempFolder privateBase;
    rt::test::FtpTestServer server;
    QtPoster poster;
    Platform platform;
    Frame* frame = nullptr;
};

} // namespace rt::ui::test
