#pragma once
// Everything the core asks of the desktop, handed to it as one bundle of
// references. The front end (or a test) owns the implementations.
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/Poster.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "platform/Pump.h"
#include "platform/Shell.h"
#include "platform/StatusLine.h"

namespace rt {

struct Platform {
    Prompt& prompt;
    Progress& progress;
    FileChooser& files;
    Profile& profile;
    Shell& shell;
    StatusLine& status;
    Clock& clock;
    Pump& pump;
    Poster& poster;
};

} // namespace rt
