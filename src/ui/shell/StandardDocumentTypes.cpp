/*
 * Fills the application's document type registry with one type each for configuration, report,
 * equation, translation and card database windows.
 */
#include "ui/shell/StandardDocumentTypes.h"

#include "ui/config/ConfigDocumentType.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/carddb/DatabaseDocumentType.h"
#include "ui/sidedocs/equations/EquationDocumentType.h"
#include "ui/sidedocs/report/ReportDocumentType.h"
#include "ui/sidedocs/translation/TranslationDocumentType.h"

namespace rt::ui {

void registerStandardDocumentTypes(RigTenderApp& app)
{
    // Each factory is given the application; the calls run once, in this order, with configuration
    // first.
    app.documentTypes().add(ConfigDocumentType::make(app));
    app.documentTypes().add(ReportDocumentType::make(app));
    app.documentTypes().add(EquationDocumentType::make(app));
    app.documentTypes().add(TranslationDocumentType::make(app));
    app.documentTypes().add(DatabaseDocumentType::make(app));
}

} // namespace rt::ui
