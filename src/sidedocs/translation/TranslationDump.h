#pragma once
// What a translation must pass before it is sent to a controller.
#include "platform/Prompt.h"

namespace rt {

class CTranslation;

class TranslationDump {
public:
    static constexpr const char* kCaption = "Dumping Translation...";
    static constexpr const char* kTransferring = "Transferring translation image to rackPilot.net...";
    static constexpr const char* kComplete = "Translation transfer to rackPilot.net complete.";
    static constexpr const char* kSendErrorCaption = "Error sending translation";
    static constexpr const char* kReadErrorCaption = "Error retrieving translation";
    static constexpr const char* kReadCaption = "Reading Translation...";
    static constexpr const char* kOpening = "Opening FTP Connection to rackPilot ...";
    static constexpr const char* kStatusName = "translation file";

    // A translation with no text at all has nothing to send; says so.
    static bool checkHasEntries(const CTranslation& translation, Prompt& prompt);
    // The controller must number its texts as this program does: its revision
    // must be the current one. Says so when it is not.
    static bool checkControllerRevision(float controllerRevision, Prompt& prompt);
};

} // namespace rt
