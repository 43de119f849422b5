/*
 * Takes the pictures of the terminal emulator, its busy window, the transfer dialog, the firmware
 * wizard and a message box, each saved or noted as failed through the ScreenRecorder.
 * recordSystemWindows runs them in a fixed order against the open configuration frame. The
 * terminal part types real key events into the entry box and waits on the app's ExchangeGuard
 * until each answer lands in the transcript. It works from a scratch current folder that holds a
 * macro, and the previous folder is restored afterwards. The transfer dialog is driven only
 * through its model, with made-up progress values. pointUpdatesAtLoopback is separate and edits
 * the profile before the app starts.
 */
#include "SystemScreens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "ScreenRecorder.h"
#include "comm/FirmwareRevision.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/ManualResetEvent.h"
#include "transfer/TransferDialogModel.h"
#include "ui/config/CConfigFrame.h"
#include "ui/terminal/CEmulatorFrame.h"
#include "ui/terminal/CEmulatorView.h"
#include "ui/transfer/CTransferDialog.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/TerminalUi.h"
#include "ui/transfer/UpdateCheckUi.h"
#include "util/Format.h"

namespace rt::screens {
namespace {

using ui::TerminalUi;

// Upper bound for every wait in this file: 30 000 ms, so 30 seconds.
constexpr int kExchangeTimeoutMs = 30000;
// Lines typed into the terminal, one exchange each.
const char* const kTerminalLines[] = {"PV SY 121", "EQ"};
// A macro that waits long enough for its busy window to be pictured; it is cancelled.
constexpr char kMacroFile[] = "SETTLE.MAC";
// Written byte for byte into SETTLE.MAC by writeMacro; its DELAY step is what keeps the busy
// window open long enough to be pictured.
constexpr char kMacroText[] = "ECHO Waiting for the meter to settle\nDELAY 30\nGD\n";
// The command typed into the entry box to start the macro written to kMacroFile.
constexpr char kPlayLine[] = "PLAY SETTLE";
// recordBusyWindow takes its picture only once the busy window's label begins with this text.
constexpr char kDelayAnswer[] = "Delaying";

// Where the job of the pictured transfer stands: 45% of the file.
constexpr int kTransferPercent = 45;
// Total bytes shown in the dialog; with kTransferPercent the first line reads 4000 * 45 / 100 =
// 1800 of 4000 bytes.
constexpr long long kTransferSize = 4000;
constexpr char kRemotePath[] = "CONFIG/EQUATION.CFG";
constexpr char kRemoteName[] = "EQUATION.CFG";
constexpr char kLocalPath[] = "/home/tech/Rack 7/EQUATION.CFG";

// Printed with %.2f, so the message box shows "Rev 0.07".
constexpr double kOlderRevision = 0.07;

const char* const kUpdateAddresses[] = {"Server", "WebSite", "UpgradeAddress"};
// Profile keys in kUpdateSection that take the bare port number.
const char* const kUpdatePorts[] = {"UpgradeWebPort", "ControllerFtpPort"};

// Asks the system for a free loopback port by listening on port 0. The server is destroyed on
// return, which leaves nobody listening there. If listening fails, the fixed port below is used
// instead.
unsigned short unusedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 9;
    return server.serverPort();
}

// Key presses as the keyboard sends them; a line feed is the Enter key.
void typeInto(QWidget* box, const QString& keys)
{
    // Each character becomes a press and a release sent straight to the widget. A letter's key
    // code is its upper-case code point, the same value Qt uses for letter keys, while the text
    // keeps the original case.
    for (const QChar c : keys) {
        const bool enter = c == QLatin1Char('\n');
        const int key = enter ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        const QString text = enter ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &release);
    }
}

// Types a line and Enter, then waits until its answer is in the transcript.
bool enterLine(TerminalUi& terminals, ui::CEmulatorView& view, const QString& line)
{
    QPlainTextEdit* transcript = view.transcriptBox();
    // Block count before typing. Any later growth shows the answer, or at least the echo, has
    // reached the transcript.
    const int before = transcript->blockCount();
    typeInto(view.entryBox(), line + QLatin1Char('\n'));
    const ExchangeGuard& exchanges = terminals.app().exchanges();
    // Both conditions are needed: a new block may appear while the exchange is still running, so
    // the wait also requires the guard to be idle.
    return waitUntil([&] { return transcript->blockCount() > before && !exchanges.busy(); }, kExchangeTimeoutMs);
}

bool writeMacro(const QDir& folder)
{
    QFile file(folder.filePath(QString::fromLatin1(kMacroFile)));
    // sizeof counts the terminating NUL, hence the minus one. The write succeeds only if every
    // byte of the text was written.
    return file.open(QIODevice::WriteOnly) && file.write(kMacroText) == qint64(sizeof kMacroText - 1);
}

// Plays the macro, pictures the busy window once the DELAY shows in it, and
// cancels the macro there.
void recordBusyWindow(ScreenRecorder& recorder, TerminalUi& terminals, ui::CEmulatorView& view)
{
    const QString name = QStringLiteral("terminal-busy");
    ui::QtProgress& busy = terminals.busyWindow();
    typeInto(view.entryBox(), QString::fromLatin1(kPlayLine) + QLatin1Char('\n'));
    // The window alone is not enough. Its label must already show the DELAY answer so the picture
    // catches the macro mid-wait.
    const bool delaying = waitUntil(
        [&] { return busy.window() != nullptr && busy.window()->textLabel()->text().startsWith(QLatin1String(kDelayAnswer)); },
        kExchangeTimeoutMs);
    if (!delaying) {
        recorder.noteFailure(name);
        return;
    }
    recorder.save(busy.window(), name);
    // Cancels the macro while it is delaying, so it never reaches its last line.
    busy.window()->cancelButton()->click();
    const ExchangeGuard& exchanges = terminals.app().exchanges();
    // The picture is already saved at this point, so a window that fails to close is reported
    // under its own name with the suffix.
    if (!waitUntil([&] { return busy.window() == nullptr && !exchanges.busy(); }, kExchangeTimeoutMs))
        recorder.noteFailure(name + QStringLiteral(" (closing)"));
}

// The terminal works in the current folder (macros, REPORT.TXT): a scratch one.
void recordTerminal(ScreenRecorder& recorder, ui::RigTenderApp& app, ui::CConfigFrame& frame)
{
    const QString name = QStringLiteral("terminal");
    // QTemporaryDir removes the folder and the macro when it goes out of scope at the end of this
    // function.
    QTemporaryDir scratch;
    const QString previous = QDir::currentPath();
    // The current folder is switched last, so an early failure leaves it unchanged and nothing
    // needs restoring.
    if (!scratch.isValid() || !writeMacro(QDir(scratch.path())) || !QDir::setCurrent(scratch.path())) {
        recorder.noteFailure(name);
        return;
    }
    TerminalUi& terminals = TerminalUi::of(app);
    frame.action(ui::CConfigFrame::kCmdTerminal)->trigger();
    ui::CEmulatorFrame* terminal = terminals.frameFor(frame);
    const ExchangeGuard& exchanges = app.exchanges();
    // With the && chain, terminal is dereferenced only when it is non-null. After the first failed
    // exchange, no further lines are typed.
    bool answered = terminal != nullptr && waitUntil([&] { return !exchanges.busy(); }, kExchangeTimeoutMs);
    for (const char* line : kTerminalLines)
        answered = answered && enterLine(terminals, *terminal->view(), QString::fromLatin1(line));
    if (answered) {
        recorder.save(terminal, name);
        recordBusyWindow(recorder, terminals, *terminal->view());
    } else {
        recorder.noteFailure(name);
    }
    // Restored on the success path and on the failure-after-setup path alike.
    QDir::setCurrent(previous);
}

// The dialog follows the model a receiving job drives, without any job or server.
void recordTransferDialog(ScreenRecorder& recorder, QWidget* owner)
{
    // The model gets its own ManualResetEvent, so no transfer job is involved.
    auto model = std::make_shared<TransferDialogModel>(std::make_shared<ManualResetEvent>());
    ui::CTransferDialog* dialog = ui::CTransferDialog::attach(model, owner);
    model->open(ui::CTransferDialog::kReceiveAnimation);
    model->setTitleBase(std::string("Receiving ") + kRemotePath);
    // Formats to "EQUATION.CFG (1800 of 4000  bytes transferred)".
    model->setLine1(format("%s (%lld of %lld  bytes transferred)", kRemoteName, kTransferSize * kTransferPercent / 100,
                           kTransferSize));
    model->setLine2(std::string("to: ") + kLocalPath);
    model->setProgress(kTransferPercent);
    recorder.save(dialog, QStringLiteral("transfer-dialog"));
    // The dialog deletes itself when the job closes it.
    model->close();
}

// UpdateCheckUi::of can return null. That case is noted as a failure instead of opening the
// wizard.
void recordFirmwareWizard(ScreenRecorder& recorder, ui::RigTenderApp& app, ui::CConfigFrame& frame)
{
    const QString name = QStringLiteral("firmware-wizard");
    ui::UpdateCheckUi* updates = ui::UpdateCheckUi::of(app);
    if (updates == nullptr) {
        recorder.noteFailure(name);
        return;
    }
    // Cancelled on the warning page: the upgrade never starts.
    recorder.saveModal(name, [&] { updates->upgradeFirmware(frame); });
}

void recordMessageBox(ScreenRecorder& recorder, ui::RigTenderApp& app)
{
    recorder.saveModal(QStringLiteral("message-box"), [&] {
        // With kOlderRevision, the first line reads "Rev 0.07". The second revision comes from
        // kCatalogRevision.
        app.platform().prompt.message(format("The rackPilot.net online is an older revision (Rev %.2f). \n"
                                             "Not all Rev %.2f program codes may be supported.",
                                             kOlderRevision, kCatalogRevision),
                                      {}, kMsgOk | kMsgIconWarning);
    });
}

} // namespace

void pointUpdatesAtLoopback(Profile& profile)
{
    // One port is shared by every address and port key, so all of them point at the same unused
    // loopback port.
    const unsigned short port = unusedLoopbackPort();
    for (const char* key : kUpdateAddresses)
        profile.setString(kUpdateSection, key, "127.0.0.1:" + std::to_string(port));
    for (const char* key : kUpdatePorts)
        profile.setInt(kUpdateSection, key, port);
}

void recordSystemWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, ui::CConfigFrame& frame)
{
    recordTerminal(recorder, app, frame);
    // Brings the configuration frame back in front after the terminal frame was opened from it,
    // before the dialogs owned by it are pictured.
    frame.activateWindow();
    recordTransferDialog(recorder, &frame);
    recordFirmwareWizard(recorder, app, frame);
    recordMessageBox(recorder, app);
}

} // namespace rt::screens
