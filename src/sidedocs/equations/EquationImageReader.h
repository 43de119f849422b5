#pragma once
// Reads the controller's equation image back into equation lines: targets back
// to line types, registers back to names and 1-based elements, the condition
// back behind IF, temporaries numbered. Damaged or cut images are refused
// whole, never read past or filled in.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sidedocs/equations/CEquation.h"

namespace rt::equations {

struct ImageReadResult {
    bool ok = false;
    std::string error;                 // why the image was refused
    std::vector<std::string> warnings; // lines read with a register the catalogue lacks
    bool disableAll = false;
    std::vector<CEquation> lines;
};

class EquationImageReader {
public:
    static constexpr std::size_t kMaxImageBytes = 65000;
    static constexpr const char* kCrcMismatch = "CRC of returned equation set does not match expected value.";
    static constexpr const char* kRegisterNotFound = "Register referenced by equation line not found";
    static constexpr const char* kTooLarge = "The equation set received is larger than 65000 bytes and was not read.";
    static constexpr const char* kCutShort = "The equation set received ends before its end marks and was not read.";
    static constexpr const char* kNotEquations = "The file received is not an equation set.";
    static constexpr const char* kBadLine = "Equation line %1 of the set received is damaged; the set was not read.";
    static constexpr const char* kConstantMissing =
        "Equation line %1 uses a constant that the set received does not hold; the set was not read.";
    static constexpr const char* kTemporaryMissing =
        "Equation line %1 uses a temporary that no line of the set received defines; the set was not read.";

    static ImageReadResult read(std::span<const std::uint8_t> bytes);
};

} // namespace rt::equations
