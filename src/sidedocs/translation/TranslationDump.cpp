#include "sidedocs/translation/TranslationDump.h"

#include <cmath>

#include "catalog/LiteralRevisions.h"
#include "sidedocs/translation/CTranslation.h"

namespace rt {
namespace {

constexpr const char* kNoEntries = "No entries defined... nothing to download";
constexpr const char* kWrongRevision =
    "Translation read/dump requires rigTender and rackPilot.net be the same type/revision.";
constexpr float kRevisionTolerance = 0.001f;

} // namespace

bool TranslationDump::checkHasEntries(const CTranslation& translation, Prompt& prompt)
{
    if (!translation.hasNoEntries())
        return true;
    prompt.message(kNoEntries, {}, kMsgOk | kMsgIconInformation);
    return false;
}

bool TranslationDump::checkControllerRevision(float controllerRevision, Prompt& prompt)
{
    if (std::fabs(controllerRevision - catalog::kCurrentLiteralRevision) <= kRevisionTolerance)
        return true;
    prompt.message(kWrongRevision, {}, kMsgOk | kMsgIconWarning);
    return false;
}

} // namespace rt
