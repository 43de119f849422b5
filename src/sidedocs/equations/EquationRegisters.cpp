/*
 * Converts between the ways equation lines name controller registers. Line targets map to
 * controller keys. Named operands (USERBOOL n, USERFLOAT n, TIMER n) are held as the value type ×
 * 256 + number, and are turned into text and keys. Catalogue keys are checked, shifted between the
 * document's element numbering and the controller's, and described. The reverse lookups search
 * every valid type and number for a match.
 */
#include "sidedocs/equations/EquationRegisters.h"

#include <array>
#include <cmath>

#include "catalog/Catalogue.h"
#include "sidedocs/equations/EquationTables.h"
#include "util/Format.h"

namespace rt::equations {
namespace {

// Each name's line type becomes the high part of its operand value; TIMER uses kTimer1 and numbers
// 1 to 8.
constexpr std::array<NamedRegister, 3> kNamed = {{
    {"USERBOOL", kUserBool, 50},
    {"USERFLOAT", kUserFloat, 50},
    {"TIMER", kTimer1, 8},
}};

// Keys below this are always refused by isValidKey.
constexpr std::uint32_t kLowestKey = 0x1000000;

// Registers numbered within one line type take the type's key plus the number - 1.
bool isNumberedTarget(int lineType) { return lineType == kUserBool || lineType == kUserFloat; }

const NamedRegister* namedOfValue(double value, int& number)
{
    // The value must be a whole number from 0 to 65535. kUserFloat × 256 + 7 decodes to
    // USERFLOAT7, while number 0 or one above maxNumber decodes to nothing.
    if (!(value >= 0.0 && value < 65536.0) || value != std::floor(value))
        return nullptr;
    const int whole = static_cast<int>(value);
    number = whole % 256;
    for (const NamedRegister& named : kNamed)
        if (named.lineType == whole / 256 && number >= 1 && number <= named.maxNumber)
            return &named;
    return nullptr;
}

std::uint32_t namedRegisterKey(const NamedRegister& named, int number)
{
    // TIMER n is the register that the line type of timer n sets.
    if (named.lineType == kTimer1)
        return lineTypeRow(kTimer1 + number - 1).key;
    return lineTypeRow(named.lineType).key + static_cast<std::uint32_t>(number - 1);
}

} // namespace

std::uint32_t EquationRegisters::targetKey(int lineType, int registerNumber)
{
    // Lines that set no register get key 0; only USERBOOL and USERFLOAT add the register number
    // minus one.
    if (!setsRegister(lineType))
        return 0;
    const std::uint32_t key = lineTypeRow(lineType).key;
    return isNumberedTarget(lineType) ? key + static_cast<std::uint32_t>(registerNumber - 1) : key;
}

std::optional<LineTarget> EquationRegisters::targetOfKey(std::uint32_t controllerKey)
{
    // Brute-force inverse of targetKey over every type that sets a register; the first match wins.
    for (int type = 0; type < kLineTypeCount; ++type) {
        if (!setsRegister(type))
            continue;
        const int count = isNumberedTarget(type) ? lineTypeRow(type).maxRegister : 1;
        for (int number = 1; number <= count; ++number)
            if (targetKey(type, number) == controllerKey)
                return LineTarget{type, number};
    }
    return std::nullopt;
}

std::optional<NamedRegister> EquationRegisters::namedRegister(std::string_view name)
{
    for (const NamedRegister& named : kNamed)
        if (named.name == name)
            return named;
    return std::nullopt;
}

double EquationRegisters::namedValue(const NamedRegister& named, int number)
{
    return named.lineType * 256.0 + number;
}

std::string EquationRegisters::namedText(double value)
{
    int number = 0;
    const NamedRegister* named = namedOfValue(value, number);
    return named ? format("%.*s%d", static_cast<int>(named->name.size()), named->name.data(), number) : std::string{};
}

std::optional<std::uint32_t> EquationRegisters::namedKey(double value)
{
    int number = 0;
    const NamedRegister* named = namedOfValue(value, number);
    if (!named)
        return std::nullopt;
    return namedRegisterKey(*named, number);
}

std::optional<double> EquationRegisters::namedValueOfKey(std::uint32_t controllerKey)
{
    // Inverse of namedRegisterKey; a timer key found here gives the matching TIMER n value.
    for (const NamedRegister& named : kNamed)
        for (int number = 1; number <= named.maxNumber; ++number)
            if (namedRegisterKey(named, number) == controllerKey)
                return namedValue(named, number);
    return std::nullopt;
}

bool EquationRegisters::hasElements(std::uint32_t key)
{
    const catalog::CodeDescriptor* descriptor = catalog::descriptorOfKey(key);
    // Unknown keys count as having no elements.
    return descriptor != nullptr && descriptor->instanceCount > 1;
}

bool EquationRegisters::isValidKey(std::uint32_t documentKey)
{
    if (documentKey < kLowestKey)
        return false;
    const catalog::CodeDescriptor* descriptor = catalog::descriptorOfKey(documentKey);
    if (descriptor == nullptr)
        return false;
    const unsigned element = catalog::elementOfKey(documentKey);
    // Entries with elements need an element from 1 to instanceCount; all other entries need
    // element 0.
    if (descriptor->instanceCount > 1)
        return element >= 1 && element <= descriptor->instanceCount;
    return element == 0;
}

std::uint32_t EquationRegisters::deviceKey(std::uint32_t documentKey)
{
    // A key with a nonzero element becomes the key minus one; keys of entries without elements, or
    // with element 0, pass unchanged.
    return hasElements(documentKey) && catalog::elementOfKey(documentKey) != 0 ? documentKey - 1 : documentKey;
}

std::uint32_t EquationRegisters::documentKey(std::uint32_t deviceKey)
{
    // Element 255 has no document form; such a key is left for the caller to refuse.
    return hasElements(deviceKey) && catalog::elementOfKey(deviceKey) != 0xFF ? deviceKey + 1 : deviceKey;
}

std::string EquationRegisters::description(std::uint32_t documentKey)
{
    const catalog::CodeDescriptor* descriptor = catalog::descriptorOfKey(documentKey);
    if (descriptor == nullptr)
        return "???";
    const std::string_view group = catalog::groupName(descriptor->group);
    const std::string_view text = descriptor->description;
    // A precision of 0 in "%.0d" prints no digits when the element is 0.
    if (descriptor->instanceCount > 1)
        return format("%.*s(%.0d) %.*s", static_cast<int>(group.size()), group.data(),
                      catalog::elementOfKey(documentKey), static_cast<int>(text.size()), text.data());
    return format("%.*s %.*s", static_cast<int>(group.size()), group.data(), static_cast<int>(text.size()),
                  text.data());
}

} // namespace rt::equations
