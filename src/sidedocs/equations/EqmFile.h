#pragma once
// The ".EQM" file of an equation set: the common header, the set name, the
// disable-all flag and the lines as a list of serialised CEquation objects.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt::equations {

class CEquationDoc;
struct CEquation;

class EqmFile {
public:
    static constexpr std::int32_t kIdentifier = 30568;
    static constexpr const char* kDescription = "RIGTENDER EquationSet(.EQM)";
    static constexpr const char* kClassName = "CEquation";
    static constexpr const char* kBadFormat = "Unexpected file format.";
    static constexpr const char* kTruncated = "Unable to read %1: the file ends before its last equation line.";

    static std::vector<std::uint8_t> store(const CEquationDoc& document);

    // One line's fields as the file holds them, for the private clipboard
    // format; a line read back has its text rebuilt. Nothing for damaged bytes.
    static std::vector<std::uint8_t> lineBytes(const CEquation& line);
    static std::optional<CEquation> lineFromBytes(std::span<const std::uint8_t> bytes);

    // Loads the bytes into the document; on failure the document is unchanged
    // and `error` says why (`path` names the file). `version` receives the
    // version the file was written with.
    static bool load(std::span<const std::uint8_t> bytes, CEquationDoc& document, const std::string& path,
                     std::string& error, float* version = nullptr);
};

} // namespace rt::equations
