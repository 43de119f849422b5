#pragma once
// Writes an equation set as the controller's equation image ("EQUATION.CFG"):
// a header, one record per non-comment line (its condition moved in front and
// its target appended), an empty record, the float and byte constant tables,
// an end mark and the CRC-32.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EquationRecord.h"

namespace rt::equations {

struct ImageSize {
    std::size_t constantBytes = 0; // as the controller's buffer rules count them
    std::size_t total = 0;         // line and constant bytes and the closing zero
};

struct EquationImageResult {
    bool ok = false;
    std::string message; // why the set was refused
    std::vector<std::uint8_t> bytes;
};

class EquationImageWriter {
public:
    static constexpr const char* kNoEntries = "No Entries Defined. Nothing to download.";
    static constexpr const char* kOnlyComments = "All lines contain comments. Nothing to download.";
    static constexpr const char* kTooManyConstants =
        "Constant data exceeds allowable size... reduce number of constants";
    static constexpr const char* kTooLarge = "Equation set too large for destination buffer - reduce size/simplify";
    static constexpr const char* kSignature = "EQUATIONS";
    static constexpr std::size_t kHeaderSize = 30;
    static constexpr std::size_t kMaxConstantBytes = 1000;
    static constexpr std::size_t kMaxTotal = 12000;

    // The size rules of the controller's buffers, from the set alone.
    static ImageSize estimate(const CEquationDoc& document);
    // The image, or the reason the set cannot be sent; nothing is half-made.
    static EquationImageResult write(const CEquationDoc& document);
    // The line in the order the controller evaluates it: the condition in front,
    // the target appended (its slot in `targetSlot`). Other operands stay in
    // document terms.
    static CEquation controllerOrder(const CEquation& line, std::optional<std::size_t>* targetSlot = nullptr);
};

} // namespace rt::equations
