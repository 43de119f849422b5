#pragma once
// The ".ml" file of a configuration document: the common header, the link
// settings, one record per known program code in chain order, and an end marker.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

class CrigTenderDoc;

class MlFile {
public:
    static constexpr std::int32_t kIdentifier = 30521;
    // The older layout, whose records name a code by its position in the folder.
    static constexpr std::int32_t kOlderIdentifier = 30520;
    static constexpr std::int32_t kEndMarker = 53713;
    static constexpr const char* kDescription = "rackPilot.net Data File (.ml) ";

    // The file's bytes for the document as it is now.
    static std::vector<std::uint8_t> store(const CrigTenderDoc& document);

    // Loads the bytes into the document: link settings, saved word, values,
    // levels and known marks. Revision differences are shown as warnings; a
    // wrong identifier or truncated data is shown as an error and leaves the
    // document unchanged. `path` names the file in messages.
    static bool load(std::span<const std::uint8_t> bytes, CrigTenderDoc& document, const std::string& path);

    static std::string openFailedText(const std::string& path, const std::string& reason);
    static std::string saveFailedText(const std::string& path, const std::string& reason);
};

} // namespace rt
