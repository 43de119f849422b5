#pragma once
// The five character sets a translation can be written in. Texts are kept as the
// controller's bytes; everything that shows or takes text converts at the edge
// with the system's converter (iconv), so a text goes back byte-identical.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class CodePage {
public:
    static constexpr int kCount = 5;

    struct Info {
        const char* caption;   // as the "Character Set:" list shows it
        const char* converter; // the converter's name for it
        const char* fontFace;  // the face of the list and the edit fields
        const char* number;    // how messages name it
    };

    // The set's description; nullptr for an index out of range.
    static const Info* info(int charSet);

    // The bytes as UTF-8; a byte the set leaves undefined shows as U+FFFD.
    static std::string toUtf8(std::string_view bytes, int charSet);
    // The UTF-8 text in the set's bytes, or nothing when one of its characters
    // cannot be held (that character, as UTF-8, goes to `refused`) or the text is
    // not valid UTF-8.
    static std::optional<std::string> fromUtf8(std::string_view text, int charSet, std::string* refused = nullptr);

    // Why a typed text cannot go into the set: names the first character it
    // cannot hold (as fromUtf8 gives it) and the set.
    static std::string cannotHoldText(const std::string& character, int charSet);

    // Capital letters of a UTF-8 text.
    static std::string upperUtf8(std::string_view text);
    // Capital letters of the set's bytes; a letter whose capital the set cannot
    // hold stays as it is.
    static std::string upper(std::string_view bytes, int charSet);
};

} // namespace rt
