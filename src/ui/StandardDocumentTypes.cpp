/*
 * Adds the configuration document type to the application's list of document types.
 */
#include "ui/StandardDocumentTypes.h"

#include "ui/ConfigDocumentType.h"
#include "ui/RigTenderApp.h"

namespace rt::ui {

void registerStandardDocumentTypes(RigTenderApp& app)
{
    app.documentTypes().add(ConfigDocumentType::make(app));
}

} // namespace rt::ui
