#include "ui/sidedocs/equations/EquationDocumentType.h"

#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/equations/CEquationFrame.h"

namespace rt::ui {

DocumentType EquationDocumentType::make(RigTenderApp& app)
{
    DocumentType type;
    type.resourceId = kResourceId;
    type.resource = QString::fromLatin1(kResource);
    type.newMenuText = QStringLiteral("&Equation Set");
    type.newStatusTip = QStringLiteral("Create a new rigTender.net equation set");
    type.commandId = kNewCommand;
    type.makeFramesWith<CEquationFrame>([&app] { return new CEquationFrame(app, app.platform().platform()); });
    return type;
}

} // namespace rt::ui
