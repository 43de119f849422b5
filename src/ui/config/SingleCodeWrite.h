#pragma once
// Puts one edited program code into the document and, when the controller
// answers, onto the controller first: "PC" with the value, then "XC" when the
// security level changed. Nothing is stored when the controller refuses the value.
#include <optional>
#include <string>

namespace rt {
class CrigTenderDoc;
struct CodeEntry;
} // namespace rt

namespace rt::ui {

class SingleCodeWrite {
public:
    // The value text and, for a code with a level, the chosen level 1 to 3.
    // True when the value was stored.
    static bool Write(CrigTenderDoc& document, const CodeEntry& entry, const std::string& value,
                      std::optional<int> level);

    // "PC %s %03.3d %s" and "XC %s %03.3d %d".
    static std::string ValueCommand(const CodeEntry& entry, const std::string& value);
    static std::string LevelCommand(const CodeEntry& entry, int level);

    // "XC" with the level; stored when accepted, else the user is told (false).
    static bool writeLevel(CrigTenderDoc& document, const CodeEntry& entry, int level);
};

} // namespace rt::ui
