#pragma once
// How equation lines name controller registers: the keys of line targets and of
// the named registers (USERBOOL n, USERFLOAT n, TIMER n), the document's and
// the controller's form of a catalogue key, and a key's description.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt::equations {

struct NamedRegister {
    std::string_view name;
    int lineType;  // the type × 256 + number of the operand value
    int maxNumber;
};

struct LineTarget {
    int lineType;
    int registerNumber;
};

class EquationRegisters {
public:
    // The controller key a line of this type and number stores into; 0 for
    // lines without a target.
    static std::uint32_t targetKey(int lineType, int registerNumber);
    static std::optional<LineTarget> targetOfKey(std::uint32_t controllerKey);

    static std::optional<NamedRegister> namedRegister(std::string_view name);
    static double namedValue(const NamedRegister& named, int number);
    // "USERBOOL3" for a named operand value; empty for a value naming none.
    static std::string namedText(double value);
    static std::optional<std::uint32_t> namedKey(double value);
    static std::optional<double> namedValueOfKey(std::uint32_t controllerKey);

    // A key from the "@" picker or an expression: a catalogue entry, with an
    // element index (from 1) exactly when the entry has elements.
    static bool isValidKey(std::uint32_t documentKey);
    // The controller counts elements from 0, the document from 1.
    static std::uint32_t deviceKey(std::uint32_t documentKey);
    static std::uint32_t documentKey(std::uint32_t deviceKey);
    static bool hasElements(std::uint32_t key);

    // "%s(%0.0d) %s" (group name, element, description), "%s %s" for an entry
    // without elements, "???" for a key the catalogue does not know.
    static std::string description(std::uint32_t documentKey);
};

} // namespace rt::equations
