/*
 * Builds the document type for the card database: its resource string, File > New text and
 * command, and the factory for new frames.
 */
#include "ui/sidedocs/carddb/DatabaseDocumentType.h"

#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/carddb/CDatabaseFrame.h"

namespace rt::ui {

DocumentType DatabaseDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("rackPilot.net &Database File");
    type.newStatusTip = QStringLiteral("Create a new rigTender.net driver card database");
    type.commandId = kNewCommand;
    // The lambda captures app by reference, so app must outlive the type.
    type.makeFramesWith<CDatabaseFrame>([&app] { return new CDatabaseFrame(app, app.platform().platform()); });
    return type;
}

} // namespace rt::ui
