// The transfer dialog's model, the jobs' result texts and the error numbers.
#include <gtest/gtest.h>

#include "support/Loopback.h"

#include <cerrno>

#include "transfer/InternetErrors.h"
#include "transfer/TransferDialogModel.h"
#include "transfer/TransferFailure.h"
#include "transfer/TransferStarter.h"

using namespace rt;

namespace {

// Each row pairs a progress value with the bar position and caption it must give. Values from 0 to
// 100 pass through unchanged. Larger ones wrap: 102 shows as 2 and 200 as 0. The caption is always
// the position, a percent sign and the title base.
TEST(TransferDialogModel, CaptionShowsThePercentAndWrapsPast100)
{
    struct Case {
        int progress;
        int position;
        const char* caption;
    };
    const Case cases[] = {
        {0, 0, "0% Receiving CONFIG/EQUATION.CFG"},    {45, 45, "45% Receiving CONFIG/EQUATION.CFG"},
        {99, 99, "99% Receiving CONFIG/EQUATION.CFG"}, {100, 100, "100% Receiving CONFIG/EQUATION.CFG"},
        {102, 2, "2% Receiving CONFIG/EQUATION.CFG"},  {200, 0, "0% Receiving CONFIG/EQUATION.CFG"},
    };
    for (const Case& c : cases) {
        // A new model per row keeps one row's caption from carrying into the next. A null cancel
        // event is enough because cancel() is never called here.
        TransferDialogModel dialog(nullptr);
        dialog.setTitleBase("Receiving CONFIG/EQUATION.CFG");
        dialog.setProgress(c.progress);
        // Streaming c.progress into the failure output names the row that failed.
        EXPECT_EQ(dialog.position(), c.position) << c.progress;
        EXPECT_EQ(dialog.caption(), c.caption) << c.progress;
    }
}

// captionWrites counts changes of the caption text, not calls to setProgress. The repeated 45 and
// 145, which wraps to 45, both leave it at 1. Only 46 makes it 2.
TEST(TransferDialogModel, CaptionIsRewrittenOnlyWhenItChanges)
{
    TransferDialogModel dialog(nullptr);
    dialog.setTitleBase("Sending EQUATION.CFG");
    dialog.setProgress(45);
    dialog.setProgress(45);
    dialog.setProgress(145); // the same caption again
    EXPECT_EQ(dialog.captionWrites(), 1);
    dialog.setProgress(46);
    EXPECT_EQ(dialog.captionWrites(), 2);
    EXPECT_EQ(dialog.caption(), "46% Sending EQUATION.CFG");
}

TEST(TransferDialogModel, CancelButtonSetsTheJobsCancelEventAndViewsHearOfChanges)
{
    // The event is shared between the test and the model so the test can see what cancel() does to
    // it.
    auto cancelEvent = std::make_shared<ManualResetEvent>();
    TransferDialogModel dialog(cancelEvent);
    std::vector<DialogChange> changes;
    dialog.setListener([&changes](DialogChange change) { changes.push_back(change); });
    dialog.open(159);
    EXPECT_TRUE(dialog.isAnimating());
    EXPECT_EQ(dialog.animation(), 159);
    dialog.setLine1("EQUATION.CFG");
    dialog.setLine2("to: /tmp/x");
    EXPECT_FALSE(cancelEvent->isSet());
    // cancel() only sets the shared event and sends the listener nothing: the expected change list
    // goes straight from Line2 to Closed.
    dialog.cancel();
    EXPECT_TRUE(cancelEvent->isSet());
    dialog.close();
    EXPECT_FALSE(dialog.isAnimating());
    EXPECT_EQ(changes, (std::vector<DialogChange>{DialogChange::Opened, DialogChange::Line1, DialogChange::Line2,
                                                  DialogChange::Closed}));
    EXPECT_EQ(dialog.line1(), "EQUATION.CFG");
    EXPECT_EQ(dialog.line2(), "to: /tmp/x");
}

// A default failure gives an empty text. Text failures keep their words but turn line breaks into
// spaces. File failures give the cause number and the path. Internet failures give the error
// number. The server reply is appended only for kInternetExtendedError: the timeout row drops its
// "421 Bye." reply. An empty reply adds no trailing space.
TEST(TransferFailureMessage, KindsGiveTheirTextsOnOneLine)
{
    struct Case {
        TransferFailure failure;
        std::string message;
    };
    const Case cases[] = {
        {TransferFailure{}, ""},
        {TransferFailure::ofText("Login denied"), "Login denied"},
        {TransferFailure::ofText("line one\r\nline two\n"), "line one line two "},
        {TransferFailure::ofFile(kFileDiskFull, "/tmp/x.tmp"), "File Error 13 /tmp/x.tmp"},
        {TransferFailure::ofInternet(kInternetTimeout, "421 Bye.\r\n"), "Internet Exception Error 12002"},
        {TransferFailure::ofInternet(kInternetExtendedError, "552 Disk full.\r\n"),
         "Internet Exception Error 12003 552 Disk full. "},
        {TransferFailure::ofInternet(kInternetExtendedError, "550-First\r\n550 Second\r\n"),
         "Internet Exception Error 12003 550-First 550 Second "},
        {TransferFailure::ofInternet(kInternetExtendedError, ""), "Internet Exception Error 12003"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transferFailureMessage(c.failure), c.message);
}

TEST(TransferFailureMessage, ServerReplyIsCutAt1024Characters)
{
    // The reply is "550 " plus 2000 characters, 2004 in all. Only its first 1024 characters ("550
    // " and 1020 x's) may follow the number.
    const std::string reply = "550 " + std::string(2000, 'x');
    const std::string message = transferFailureMessage(TransferFailure::ofInternet(kInternetExtendedError, reply));
    EXPECT_EQ(message, "Internet Exception Error 12003 " + reply.substr(0, 1024));
}

TEST(TransferFailureMessage, LineBreakHelpers)
{
    // "\r\n" and a lone "\n" each become one space, while a lone "\r" is dropped. So "a\r\nb\rc\n"
    // turns into "a bc ".
    EXPECT_EQ(flattenLineBreaks("a\r\nb\rc\n"), "a bc ");
    // stripLineBreaks removes the break instead of turning it into a space, so no trailing blank
    // is left.
    EXPECT_EQ(stripLineBreaks("550 No such file.\r\n"), "550 No such file.");
}

TEST(InternetErrors, LibraryResultsMapOntoTheErrorNumbers)
{
    // Several library results share one number: both timeouts give 12002, and remote access
    // denied, quote error and upload failed all give 12003.
    const std::pair<CURLcode, int> cases[] = {
        {CURLE_LOGIN_DENIED, 12014},       {CURLE_COULDNT_CONNECT, 12029},   {CURLE_OPERATION_TIMEDOUT, 12002},
        {CURLE_FTP_ACCEPT_TIMEOUT, 12002}, {CURLE_REMOTE_ACCESS_DENIED, 12003}, {CURLE_QUOTE_ERROR, 12003},
        {CURLE_UPLOAD_FAILED, 12003},      {CURLE_COULDNT_RESOLVE_HOST, 12007}, {CURLE_URL_MALFORMAT, 12005},
        {CURLE_ABORTED_BY_CALLBACK, 12017}, {CURLE_RECV_ERROR, 12030},        {CURLE_PARTIAL_FILE, 12111},
        {CURLE_OUT_OF_MEMORY, 12004},
    };
    for (const auto& [code, number] : cases)
        EXPECT_EQ(internetErrorNumber(code), number) << code;
}

TEST(FileErrorCause, ErrnoValuesMapOntoCauses)
{
    EXPECT_EQ(fileErrorCause(ENOSPC), 13);
    EXPECT_EQ(fileErrorCause(ENOENT), 2);
    EXPECT_EQ(fileErrorCause(ENOTDIR), 3);
    EXPECT_EQ(fileErrorCause(EACCES), 5);
    EXPECT_EQ(fileErrorCause(EIO), 10);
    // Any errno value without its own entry, such as 123456, falls back to cause 1.
    EXPECT_EQ(fileErrorCause(123456), 1);
}

} // namespace
