#pragma once
// The translation image the controller keeps as "LANGUAGE.CFG": the name, the
// character set, the 1623 texts each ended by a zero byte, an end byte and the
// CRC-32 of everything before it, numbers big-endian.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Progress.h"

namespace rt {

class CTranslation;

class TranslationImage {
public:
    static constexpr const char* kLocalName = "LANGUAGE.CFG";
    static constexpr const char* kControllerPath = "CONFIG/LANGUAGE.CFG";
    static constexpr std::size_t kNameBytes = 30;
    // Room the controller has for the texts with their zero bytes.
    static constexpr std::size_t kTextBufferBytes = 65000;
    // The biggest image whose texts fit: name, character set, texts, end byte, CRC.
    static constexpr std::size_t kMaxImageBytes = kNameBytes + 2 + kTextBufferBytes + 1 + 4;

    // What a received image holds.
    struct Contents {
        std::string name;
        int charSet = 0;
        std::vector<std::string> texts; // the controller's 1623
    };

    // The image of the translation, one progress step per text; nothing when the
    // user cancelled.
    static std::optional<std::vector<std::uint8_t>> build(const CTranslation& translation, Progress& progress);

    // Reads an image's bytes; a damaged one (or a reading the user cancelled)
    // gives nothing and the message that says why in `failure`. The progress
    // window steps once per text and its Cancel stops the reading.
    static std::optional<Contents> parse(std::span<const std::uint8_t> bytes, Progress& progress,
                                         std::string& failure);

    // A received image in place of the translation's name, character set and
    // texts (the translation then marked modified); the message when it cannot
    // be taken, and the translation left as it was.
    static std::string take(CTranslation& translation, std::span<const std::uint8_t> bytes, Progress& progress);
};

} // namespace rt
