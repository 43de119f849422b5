#include "ui/config/ConfigDocumentType.h"

#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "comm/CTcpLink.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/FirstPaintWatch.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui {
namespace {

// The frame is on the screen before its controller is asked, so that the
// question's progress reaches its own status bar.
void connectOnceShown(CConfigFrame* frame)
{
    FirstPaintWatch::then(frame, [frame] { frame->connectToController(); }, frame);
}

// Carries out a print request of the command line on the file just opened:
// printing needs no controller, so the file is printed and closed unasked.
bool printIfAsked(RigTenderApp& app, CConfigFrame* frame, const QString& path)
{
    const CommandLine& command = app.request();
    const bool asked = command.action == CommandLine::Action::Print || command.action == CommandLine::Action::PrintTo;
    if (!asked || QFileInfo(command.file).absoluteFilePath() != path)
        return false;
    QTimer::singleShot(0, frame, [frame, printer = command.printer] {
        frame->printToPrinter(printer);
        frame->close();
    });
    return true;
}

} // namespace

DocumentType ConfigDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("&rackPilot.net Data File \tCtrl+N");
    type.newStatusTip = QStringLiteral("Create a new rackPilot.net configuration");
    type.commandId = kNewCommand;
    // A command line's link serves the new document made for it only.
    type.createNew = [&app]() -> QMainWindow* {
        auto* frame = new CConfigFrame(app, app.platform().platform());
        std::optional<TcpLinkRequest> link;
        const QString& tcpLink = app.request().tcpLink;
        if (!tcpLink.isEmpty()) {
            link = TcpLinkRequest::parse(tcpLink, kHostTcpPort);
            if (!link)
                std::fprintf(stderr, "rigtender: --tcp %s is not an IPv4 address and port\n", qPrintable(tcpLink));
        }
        frame->prepareNew(link);
        connectOnceShown(frame);
        return frame;
    };
    type.open = [&app](const QString& path) -> QMainWindow* {
        auto* frame = new CConfigFrame(app, app.platform().platform());
        if (!frame->loadFile(path)) {
            delete frame;
            return nullptr;
        }
        if (!printIfAsked(app, frame, path))
            connectOnceShown(frame);
        return frame;
    };
    return type;
}

} // namespace rt::ui
