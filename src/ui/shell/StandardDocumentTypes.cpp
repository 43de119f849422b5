#include "ui/shell/StandardDocumentTypes.h"

#include "ui/config/ConfigDocumentType.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui {

void registerStandardDocumentTypes(RigTenderApp& app)
{
    app.documentTypes().add(ConfigDocumentType::make(app));
}

} // namespace rt::ui
