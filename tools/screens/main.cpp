// rigtender-screens OUT_DIR --tcp HOST:PORT
// Opens a configuration document on the controller at HOST:PORT (the simulator),
// reads all its program codes, and saves the main window, every dialog of the
// configuration side, the terminal, the transfer, firmware and message windows,
// the equation set window with its line dialog, and the Compare and
// Configuration Check windows as PNG files in OUT_DIR. Settings live in a
// temporary folder, so the user's own are neither read nor changed, and every
// address of the update check points at loopback.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "DatabaseScreens.h"
#include "EquationScreens.h"
#include "ReportScreens.h"
#include "ReviewScreens.h"
#include "ScreenRecorder.h"
#include "SystemScreens.h"
#include "TranslationScreens.h"
#include "catalog/CodeDescriptor.h"
#include "config/ConfigDocumentChoice.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/CAboutDlg.h"
#include "ui/config/CCommSetupDialog.h"
#include "ui/config/CConfigFrame.h"
#include "ui/config/CGenParamEdit.h"
#include "ui/shell/CGeneralOptionsDlg.h"
#include "ui/platform/CPasswordDialog.h"
#include "ui/config/CPortSettings.h"
#include "ui/config/CSelectEntryDlg.h"
#include "ui/config/ProgramCodeEditor.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"

namespace {

using namespace rt;
using namespace rt::ui;

constexpr int kConnectTimeoutMs = 30000;
constexpr char kUsage[] = "usage: rigtender-screens OUT_DIR --tcp HOST:PORT\n";

struct EditShot {
    EditKind kind;
    const char* name;
};
const EditShot kEditShots[] = {
    {EditKind::General, "edit-general"},
    {EditKind::List, "edit-list"},
    {EditKind::IpAddress, "edit-ip-address"},
    {EditKind::Alarm, "edit-alarm"},
};

bool waitForFirstContact(const CrigTenderDoc& document)
{
    return screens::waitUntil([&document] { return document.onlineState() != kStateNotTried; }, kConnectTimeoutMs);
}

// The first code of each kind of edit dialog, preferring one with a security
// level and, for the general dialog, a number with a range.
std::map<EditKind, CodeEntry*> sampleEntries(CrigTenderDoc& document)
{
    std::map<EditKind, CodeEntry*> samples;
    for (CodeEntry& entry : document.entries()) {
        const EditKind kind = EditCheck::KindOf(*entry.descriptor);
        const bool wanted = entry.hasSecurityLevel() && (kind != EditKind::General || entry.descriptor->type != 0);
        CodeEntry*& sample = samples[kind];
        if (sample == nullptr || (wanted && !sample->hasSecurityLevel()))
            sample = &entry;
    }
    return samples;
}

void recordEditDialogs(screens::ScreenRecorder& recorder, CConfigFrame& frame, const Platform& platform)
{
    const std::map<EditKind, CodeEntry*> samples = sampleEntries(frame.document());
    const ProgramCodeEditor editor(frame.document(), platform, &frame);
    for (const EditShot& shot : kEditShots) {
        const auto found = samples.find(shot.kind);
        if (found == samples.end() || found->second == nullptr)
            continue;
        const std::unique_ptr<CGenParamEdit> dialog = editor.makeDialog(*found->second);
        recorder.saveModal(QString::fromLatin1(shot.name), [&dialog] { dialog->exec(); });
    }
}

void recordDialogs(screens::ScreenRecorder& recorder, RigTenderApp& app, CConfigFrame& frame)
{
    QtPlatform& qt = app.platform();
    const Connection& link = frame.document().connection();
    recorder.saveModal(QStringLiteral("comm-setup"), [&] {
        CCommSetupDialog dialog(qt.profile, link.commPort(), link.ipAddress(), &frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("port-settings"), [&] {
        CPortSettings dialog(qt.profile, 1, &frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("general-options"), [&] {
        CGeneralOptionsDlg dialog(app.options(), &frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("about"), [&] {
        CAboutDlg dialog(&frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("access-code"), [&] {
        CPasswordDialog dialog(&frame);
        dialog.exec();
    });
    // A second document on a serial line, so that the chooser has two lines.
    CrigTenderDoc other(qt.platform());
    other.setTitle("Rack 3 Bay 1");
    other.connection().setLinkSettings(1, 7);
    recorder.saveModal(QStringLiteral("select-entry"), [&] {
        CSelectEntryDlg::choose({ConfigDocumentChoice::line(frame.document()), ConfigDocumentChoice::line(other)},
                                &frame);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(kCompanyKey));
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 3 || arguments[1] != QStringLiteral("--tcp")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Absolute, as the terminal's pictures are taken from a scratch current folder.
    const QDir outDir{QDir(arguments[0]).absolutePath()};
    if (!QDir().mkpath(outDir.absolutePath())) {
        std::fprintf(stderr, "rigtender-screens: cannot create %s\n", qPrintable(arguments[0]));
        return 1;
    }

    QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    QtPlatform platform;
    screens::pointUpdatesAtLoopback(platform.profile);
    RigTenderApp app(platform);
    CommandLine commandLine;
    commandLine.tcpLink = arguments[2];
    if (!app.start(commandLine)) {
        std::fputs("rigtender-screens: the program did not start\n", stderr);
        return 1;
    }
    auto* frame = qobject_cast<CConfigFrame*>(app.activeFrame());
    if (frame == nullptr || !waitForFirstContact(frame->document())
        || frame->document().onlineState() < kStateReadOnly) {
        std::fprintf(stderr, "rigtender-screens: no controller answers at %s\n", qPrintable(arguments[2]));
        return 1;
    }

    screens::ScreenRecorder recorder(outDir);
    recorder.saveProgressMidway(QStringLiteral("progress-read-all"), [frame] { frame->readAll(); });
    recorder.save(frame, QStringLiteral("main-window"));
    recordEditDialogs(recorder, *frame, platform.platform());
    recordDialogs(recorder, app, *frame);
    screens::recordSystemWindows(recorder, app, *frame);
    screens::recordEquationWindows(recorder, app);
    screens::recordReviewWindows(recorder, *frame);
    screens::recordTranslationWindow(recorder, app);
    screens::recordReportWindows(recorder, app, platform.platform());
    screens::recordDatabaseWindows(recorder, app);

    for (const QString& picture : recorder.written())
        std::printf("%s\n", qPrintable(picture));
    for (const QString& name : recorder.failures())
        std::fprintf(stderr, "rigtender-screens: no picture of %s\n", qPrintable(name));
    return recorder.failures().isEmpty() ? 0 : 1;
}
