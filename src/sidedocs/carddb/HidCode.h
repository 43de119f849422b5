#pragma once
// HID card data: a card ID made of an extended code, a facility code and a card
// number, as three, two and four hexadecimal digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::carddb {

struct HidParts {
    std::uint32_t extended = 0;
    std::uint32_t facility = 0;
    std::uint32_t card = 0;

    bool operator==(const HidParts&) const = default;
};

// The HID fields as typed, and the ID they make or why they make none.
struct HidTyped {
    std::string extended;
    std::string facility;
    std::string card;
};

class HidCode {
public:
    static constexpr int kMaxExtended = 4095;
    static constexpr int kMaxFacility = 255;
    static constexpr int kMaxCard = 65535;
    // What the HID dialog starts from when the card ID is empty.
    static constexpr const char* kEmptyIdDefault = "002070000";

    // Three, two and four capital hexadecimal digits: "002070000" for 2, 7, 0.
    static std::string encode(const HidParts& parts);
    // An ID of more than four characters: its first three characters, the next
    // two and the rest, each read as hexadecimal up to its first other
    // character; a shorter one gives all zeros. Leading white space is skipped.
    static HidParts decode(std::string_view id);
    // The parts the HID dialog opens with for the ID in the record dialog.
    static HidParts forDialog(std::string_view id);
    // The typed parts checked in the dialog's order (their range messages);
    // the nine digits in `id` when they pass, else the message.
    static std::string encodeTyped(const HidTyped& typed, std::string& id);
};

} // namespace rt::carddb
