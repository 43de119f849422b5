#pragma once
// What a validation rule sees of a configuration: the stored values of the
// other program codes in the configuration image, their security levels, and
// the access level at which the change is made.
#include <cstdint>
#include <span>
#include <string>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog {

class RuleContext {
public:
    // The highest access level; a technician editing a configuration on the PC
    // holds it.
    static constexpr int kHighestAccessLevel = 3;

    explicit RuleContext(std::span<const std::uint8_t> configurationImage,
                         int accessLevel = kHighestAccessLevel);

    // Numeric values of codes of the "SY" directory, of the "CF" directory, and
    // of one recipe (0 to 11); 0 for a code that does not exist or lies outside
    // the image.
    double system(int code) const;
    double io(int code) const;
    double recipe(int code, int recipeIndex) const;

    // The text of an "SY" text code without its padding.
    std::string systemText(int code) const;

    // The security-level byte of an "SY" code; 0 when it has none.
    int systemLevel(int code) const;

    int accessLevel() const { return m_accessLevel; }
    std::span<const std::uint8_t> image() const { return m_image; }

    // The stored value of one instance of a code in its storage form's number.
    double number(const CodeDescriptor& descriptor, int instance) const;

private:
    std::span<const std::uint8_t> m_image;
    int m_accessLevel;
};

} // namespace rt::catalog
