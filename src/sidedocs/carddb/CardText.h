#pragma once
// Card records keep the controller's bytes (its default character set, 1252);
// what shows or takes their text converts here.
#include <optional>
#include <string>
#include <string_view>

namespace rt::carddb {

class CardText {
public:
    // The bytes as UTF-8.
    static std::string shown(std::string_view bytes);
    // UTF-8 text as the controller's bytes; nothing with `refusal` set to the
    // message when a character cannot be held.
    static std::optional<std::string> stored(std::string_view text, std::string& refusal);
};

} // namespace rt::carddb
