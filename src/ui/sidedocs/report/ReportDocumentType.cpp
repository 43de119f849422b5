#include "ui/sidedocs/report/ReportDocumentType.h"

#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/report/CReportFrame.h"

namespace rt::ui {

DocumentType ReportDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("&Report");
    type.newStatusTip = QStringLiteral("Create a new rigTender.net report definition");
    type.commandId = kNewCommand;
    type.createNew = [&app]() -> QMainWindow* { return new CReportFrame(app, app.platform().platform()); };
    type.open = [&app](const QString& path) -> QMainWindow* {
        auto* frame = new CReportFrame(app, app.platform().platform());
        if (!frame->loadFile(path)) {
            delete frame;
            return nullptr;
        }
        return frame;
    };
    return type;
}

} // namespace rt::ui
