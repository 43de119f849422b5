/*
 * Builds the translation document type the shell registers: its resource string and id, the File >
 * New entry and command, and a factory for its frames.
 */
#include "ui/sidedocs/translation/TranslationDocumentType.h"

#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/translation/TranslationFrame.h"

namespace rt::ui {

DocumentType TranslationDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("&Translation ");
    type.newStatusTip = QStringLiteral("Create a new translation of the rackPilot.net's texts");
    type.commandId = kNewCommand;
    // The factory captures the application by reference, so the application must outlive the type;
    // each new frame gets the application's platform.
    type.makeFramesWith<TranslationFrame>([&app] { return new TranslationFrame(app, app.platform().platform()); });
    return type;
}

} // namespace rt::ui
