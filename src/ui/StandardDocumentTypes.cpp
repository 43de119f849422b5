#include "ui/StandardDocumentTypes.h"

#include "ui/RigTenderApp.h"

namespace rt::ui {

void registerStandardDocumentTypes(RigTenderApp& app)
{
    // No document type is built yet; until one registers, the program starts with
    // an empty frame.
    static_cast<void>(app);
}

} // namespace rt::ui
