/*
 * Builds the registration of the display definition document type from the header's resource
 * constants, the File > New menu text and its status tip. It also supplies a frame factory that
 * creates a `CDisplayFrame` for the application and its platform.
 */
#include "ui/sidedocs/display/DisplayDocumentType.h"

#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/display/CDisplayFrame.h"

namespace rt::ui {

DocumentType DisplayDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("Display &Configuration");
    type.newStatusTip = QStringLiteral("Create a new rigTender.net display definition");
    type.commandId = kNewCommand;
    // The factory captures the application by reference, so the returned type must not outlive
    // `app`.
    type.makeFramesWith<CDisplayFrame>([&app] { return new CDisplayFrame(app, app.platform().platform()); });
    return type;
}

} // namespace rt::ui
