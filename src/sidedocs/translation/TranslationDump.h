#pragma once
// What a translation must pass before it is sent to a controller.
#include <string>

#include "platform/Prompt.h"

namespace rt {

class CTranslation;
class Connection;

class TranslationDump {
public:
    // Why the translation cannot be sent ("nothing to download" when no text has a
    // translation); empty when it can.
    static std::string sendRefusal(const CTranslation& translation);
    // The controller must number its texts as this program does: its revision
    // must be the current one. Says so when it is not.
    static bool checkControllerRevision(float controllerRevision, Prompt& prompt);
    // The same for the controller behind a connection, asked for its revision
    // ("GP", by the connection check) when it has not told it yet.
    static bool checkControllerRevision(Connection& connection, Prompt& prompt);
};

} // namespace rt
