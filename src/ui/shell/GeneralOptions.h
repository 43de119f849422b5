#pragma once
// The application-wide options, read from the profile at start-up and written back
// only when the General Options dialog is closed with OK.
#include "platform/Profile.h"

namespace rt::ui {

struct GeneralOptions {
    int mruFileCount = 8;
    int showSecurityLevel = 0;
    int showUnused = 0;
    int printSecurityLevel = 0;
    int suppressUnused = 0;
    int printLevelLimit = 0; // 0 print all, 1 level 2 and above, 2 level 3 only
    int checkBeforeDump = 0; // run the configuration check before "Dump All"

    void load(const Profile& profile);
    void save(Profile& profile) const;

    bool operator==(const GeneralOptions&) const = default;
};

} // namespace rt::ui
