/*
 * Holds the checks a translation must pass before it is sent. The send is refused when no text has
 * a translation. The controller's revision must equal the current literal revision within 0.001,
 * or a warning is shown. The Connection overload first asks the connection to check itself when
 * the revision is still negative, which means it is not known yet.
 */
#include "sidedocs/translation/TranslationDump.h"

#include <cmath>

#include "catalog/LiteralRevisions.h"
#include "comm/Connection.h"
#include "sidedocs/translation/CTranslation.h"

namespace rt {
namespace {

constexpr const char* kNoEntries = "No entries defined... nothing to download";
constexpr const char* kWrongRevision =
    "Translation read/dump requires rigTender and rackPilot.net be the same type/revision.";
constexpr float kRevisionTolerance = 0.001f;

} // namespace

std::string TranslationDump::sendRefusal(const CTranslation& translation)
{
    return translation.hasNoEntries() ? kNoEntries : std::string();
}

bool TranslationDump::checkControllerRevision(float controllerRevision, Prompt& prompt)
{
    if (std::fabs(controllerRevision - catalog::kCurrentLiteralRevision) <= kRevisionTolerance)
        return true;
    prompt.message(kWrongRevision, {}, kMsgOk | kMsgIconWarning);
    return false;
}

bool TranslationDump::checkControllerRevision(Connection& connection, Prompt& prompt)
{
    // A negative revision means the device has not reported one yet.
    if (connection.deviceRevision() < 0.0f)
        connection.CheckConnection(true);
    return checkControllerRevision(connection.deviceRevision(), prompt);
}

} // namespace rt
