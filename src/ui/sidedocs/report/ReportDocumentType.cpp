/*
 * Fills a DocumentType record from ReportDocumentType's constants and gives it a factory that
 * builds a CReportFrame for each new frame.
 */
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
    type.newMenuText = QStringLiteral("&Report Configuration");
    type.newStatusTip = QStringLiteral("Create a new rigTender.net report configuration");
    type.commandId = kNewCommand;
    // The lambda holds app by reference, so the application must outlive this document type.
    type.makeFramesWith<CReportFrame>([&app] { return new CReportFrame(app, app.platform().platform()); });
    return type;
}

} // namespace rt::ui
