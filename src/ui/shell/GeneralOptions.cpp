/*
 * Maps each general option to its profile section and key through one table. Loading and saving
 * walk the same rows, so the two cannot disagree about where a value lives.
 */
#include "ui/shell/GeneralOptions.h"

namespace rt::ui {
namespace {

// One profile entry and the GeneralOptions field it fills.
struct OptionPlace {
    const char* section;
    const char* name;
    // A pointer to an int member, applied to any GeneralOptions object with ->* or .*.
    int GeneralOptions::*field;
};

// Two rows share the key "ShowSecLvl" but sit in different sections, so they stay separate values.
const OptionPlace kPlaces[] = {
    {"General", "MRUFileCount", &GeneralOptions::mruFileCount},
    {"ParamView", "ShowSecLvl", &GeneralOptions::showSecurityLevel},
    {"ParamView", "ShowUnused", &GeneralOptions::showUnused},
    {"ParamPrint", "ShowSecLvl", &GeneralOptions::printSecurityLevel},
    {"ParamPrint", "SuppressUnused", &GeneralOptions::suppressUnused},
    {"ParamPrint", "SuppressBelowLvl", &GeneralOptions::printLevelLimit},
    {"General", "CheckBeforeDump", &GeneralOptions::checkBeforeDump},
};

} // namespace

void GeneralOptions::load(const Profile& profile)
{
    // A default-constructed object supplies each field's fallback, so a missing key gives, for
    // example, mruFileCount 8.
    const GeneralOptions defaults;
    for (const OptionPlace& place : kPlaces)
        this->*place.field = profile.getInt(place.section, place.name, defaults.*place.field);
}

void GeneralOptions::save(Profile& profile) const
{
    // Every field is written on each save, whether or not it changed.
    for (const OptionPlace& place : kPlaces)
        profile.setInt(place.section, place.name, this->*place.field);
}

} // namespace rt::ui
