// The transfer dialog follows its job's dialog model on the interface thread: lines,
// bar, a caption rewritten only when it changes, and a Cancel that reaches the job.
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "transfer/CDownloadThread.h"
#include "transfer/TransferTestSupport.h"
#include "UiTestHelpers.h"
#include "ui/transfer/CTransferDialog.h"
#include "ui/platform/QtPoster.h"

using namespace rt;
using rt::ui::CTransferDialog;

using rt::ui::test::TitleChanges;

namespace {


// Stands in for the job's owner and keeps what the job reports, so cancelReachesARunningJob can
// check the outcome after the run.
class RecordingOwner : public TransferOwner {
public:
    void onTransferStatus(CTransferJob&, const std::string& word) override { words.push_back(word); }
    // The result text and the failed flag are copied before done is set, so a test that waits on
    // done finds both already filled.
    void onDownloadDone(CDownloadThread& job) override
    {
        message = job.resultText();
        failed = job.failed();
        done = true;
    }
    void onUploadDone(CUploadThread&, bool) override { done = true; }

    std::vector<std::string> words;
    std::string message;
    bool failed = false;
    bool done = false;
};

} // namespace

class TestTransferDialog : public QObject {
    Q_OBJECT
private slots:
    void followsTheModel();
    void captionIsRewrittenOnlyWhenItChanges();
    void escapeAndCancelAskTheJobToStop();
    void cancelReachesARunningJob();
};

void TestTransferDialog::followsTheModel()
{
    auto event = std::make_shared<ManualResetEvent>();
    auto model = std::make_shared<TransferDialogModel>(event);
    // attach ties the dialog's life to the model. A QPointer is used because the dialog is deleted
    // once the model closes, and the pointer turns null then.
    QPointer<CTransferDialog> dialog = CTransferDialog::attach(model);
    QVERIFY(!dialog->isVisible());

    model->open(CTransferDialog::kSendAnimation);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isAnimating());
    const QString first = dialog->animationLabel()->text();
    // While the dialog is open the animation label changes by itself, so the test waits for any
    // frame other than the first.
    QTRY_VERIFY(dialog->animationLabel()->text() != first);

    model->setLine1("Connecting to 127.0.0.1 (Attempt 1 of 3)");
    model->setLine2("to: CONFIG/EQUATION.CFG");
    QCOMPARE(dialog->line1()->text(), QStringLiteral("Connecting to 127.0.0.1 (Attempt 1 of 3)"));
    QCOMPARE(dialog->line2()->text(), QStringLiteral("to: CONFIG/EQUATION.CFG"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->bar()->minimum(), 0);
    QCOMPARE(dialog->bar()->maximum(), 100);

    // The job ends: the animation stops and the dialog goes away.
    model->close();
    // Right after close the dialog may already be gone or may only have stopped animating. Either
    // is accepted before the wait for its deletion.
    QVERIFY(dialog.isNull() || !dialog->isAnimating());
    QTRY_VERIFY(dialog.isNull());
}

// writes is a running total of caption writes. A repeated progress value must leave it unchanged,
// and it must match the title changes that TitleChanges counted.
void TestTransferDialog::captionIsRewrittenOnlyWhenItChanges()
{
    auto model = std::make_shared<TransferDialogModel>(std::make_shared<ManualResetEvent>());
    CTransferDialog dialog(model);
    TitleChanges changes(&dialog);
    model->open(CTransferDialog::kReceiveAnimation);
    model->setTitleBase("Receiving CONFIG/EQUATION.CFG");

    struct Step {
        int progress;
        const char* caption;
        int bar;
        int writes;
    };
    // Trace of the wrap: 100 gives "100%" (third write). 146 gives 46, which differs from the
    // caption at 100, so it is the fourth write. The second 146 repeats that caption and stays at
    // four.
    const Step steps[] = {
        {45, "45% Receiving CONFIG/EQUATION.CFG", 45, 1},
        {45, "45% Receiving CONFIG/EQUATION.CFG", 45, 1},
        {46, "46% Receiving CONFIG/EQUATION.CFG", 46, 2},
        {100, "100% Receiving CONFIG/EQUATION.CFG", 100, 3},
        // Beyond the expected size the percentage wraps through 0.
        {146, "46% Receiving CONFIG/EQUATION.CFG", 46, 4},
        {146, "46% Receiving CONFIG/EQUATION.CFG", 46, 4},
    };
    for (const Step& step : steps) {
        model->setProgress(step.progress);
        QCOMPARE(dialog.windowTitle(), QString::fromLatin1(step.caption));
        QCOMPARE(dialog.bar()->value(), step.bar);
        QCOMPARE(dialog.captionWrites(), step.writes);
        QCOMPARE(changes.count, step.writes);
    }
}

void TestTransferDialog::escapeAndCancelAskTheJobToStop()
{
    auto event = std::make_shared<ManualResetEvent>();
    auto model = std::make_shared<TransferDialogModel>(event);
    CTransferDialog dialog(model);
    model->open(CTransferDialog::kReceiveAnimation);
    // Escape only sets the job's stop event. The dialog stays up until the job itself closes the
    // model.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(event->isSet());
    // The job, not the key, decides when the dialog goes.
    QVERIFY(dialog.isVisible());

    auto second = std::make_shared<ManualResetEvent>();
    auto other = std::make_shared<TransferDialogModel>(second);
    CTransferDialog clicked(other);
    other->open(CTransferDialog::kReceiveAnimation);
    QTest::mouseClick(clicked.cancelButton(), Qt::LeftButton);
    QVERIFY(second->isSet());
}

// Nothing listens on the unused port, so the first attempt fails and the job shows its 10-second
// retry wait. Cancel during that wait must end the run in under 9 seconds, which shows the wait is
// cut short rather than slept out.
void TestTransferDialog::cancelReachesARunningJob()
{
    rt::test::TempFolder local;
    rt::ui::QtPoster poster;
    RecordingOwner owner;
    CDownloadThread job(poster, owner);
    FtpJobSettings& settings = job.settings();
    settings.host = "127.0.0.1";
    settings.port = rt::test::unusedLoopbackPort();
    settings.user = "rigTender";
    settings.password = "4711";
    settings.attempts = 3;
    settings.retryDelay = 10;
    settings.remotePath = "CONFIG/EQUATION.CFG";
    settings.localPath = local.file("EQUATION.CFG");
    settings.expectedSize = 0xffff;
    QPointer<CTransferDialog> dialog = CTransferDialog::attach(job.dialog());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(job.start());

    QTRY_VERIFY_WITH_TIMEOUT(dialog && dialog->line2()->text() == QStringLiteral("Retrying after 10 seconds..."),
                             20000);
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(owner.done, 20000);
    QVERIFY(clock.elapsed() < 9000);
    QVERIFY(owner.failed);
    // The last status line stays as the job's result text when it is cancelled during the retry
    // wait.
    QCOMPARE(owner.message, std::string("Retrying after 10 seconds..."));
    // finish is called only after the owner heard the end of the job. The dialog is deleted only
    // after that.
    job.finish();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestTransferDialog)
#include "tst_ctransferdialog.moc"
