/*
 * Reads stored values out of a configuration image and runs each code's rule list over them.
 * storedValue fetches one instance's value at its offset: either a text cut at its first zero
 * byte, or a number read through RuleContext and put into the storage form of its type.
 * evaluateRules walks a code's rule list against such a candidate. checkConfiguration builds one
 * RuleContext for the whole image, feeds every entry of the folder chain through both functions
 * and keeps only refusals.
 */
#include "catalog/RuleCheck.h"

#include <algorithm>

#include "catalog/Folders.h"
#include "catalog/ValueText.h"

namespace rt::catalog {
namespace {

// The arm index handed to every rule; these checks always evaluate arm 0.
constexpr int kSingleArm = 0;

// The bytes that must lie inside the image for a value to be read.
std::size_t storedBytes(std::uint8_t type)
{
    // Only the fixed-size types have a width here. Text (type 0) and any type not listed ask for
    // one byte, so a text only has to start inside the image.
    switch (type) {
    case 2:
    case 7:
        return 2;
    case 3:
    case 4:
    case 8:
        return 4;
    case 5:
        return 8;
    default:
        return 1;
    }
}

} // namespace

RuleValue storedValue(const CodeDescriptor& descriptor, int instance, std::span<const std::uint8_t> image)
{
    const long offset = valueOffset(descriptor, instance);
    // An offset outside the image, or a value that would run past its end, gives an empty text or
    // a zero byte instead of a read beyond the span.
    if (offset < 0 || static_cast<std::size_t>(offset) + storedBytes(descriptor.type) > image.size())
        return descriptor.type == 0 ? RuleValue(std::string()) : RuleValue(std::uint8_t{0});
    if (descriptor.type == 0) {
        const std::uint8_t* at = image.data() + offset;
        // The text is cut at the descriptor width or at the image end, whichever comes first. A
        // text with no zero byte inside that room keeps all of it.
        const std::size_t room = std::min<std::size_t>(descriptor.width, image.size() - static_cast<std::size_t>(offset));
        std::size_t length = 0;
        while (length < room && at[length] != 0)
            ++length;
        return std::string(reinterpret_cast<const char*>(at), length);
    }
    // Numbers as the value text shows them, in the storage form of the type.
    const double number = RuleContext(image).number(descriptor, instance);
    // The casts truncate toward zero: for example, a shown 12.7 of type 2 becomes 12.
    switch (descriptor.type) {
    case 2:
    case 7:
        return static_cast<std::uint16_t>(number);
    case 3:
    case 8:
        return static_cast<std::uint32_t>(number);
    case 4:
        return static_cast<float>(number);
    case 5:
        return number;
    default:
        return static_cast<std::uint8_t>(number);
    }
}

RuleOutcome evaluateRules(const CodeDescriptor& descriptor, const RuleValue& candidate, int instance,
                          const RuleContext& context)
{
    RuleOutcome outcome;
    // The list is read only up to its first entry without a rule function.
    for (const RuleEntry& entry : ruleList(descriptor.rule)) {
        if (!entry.rule)
            break;
        const int result = entry.rule(context, candidate, kSingleArm, instance);
        if (result == kRuleAccepted)
            continue;
        // A warning is remembered and the walk goes on, so a later warning replaces it and a later
        // refusal overrides it. Any result other than accepted or warning, not-applicable
        // included, returns at once with that rule's message.
        if (result == kRuleWarning) {
            outcome = {result, entry.message};
            continue;
        }
        return {result, entry.message};
    }
    // With no warning on the way, this is the default: accepted, with message -1.
    return outcome;
}

std::vector<RuleFinding> checkConfiguration(std::span<const std::uint8_t> image, int accessLevel)
{
    std::vector<RuleFinding> findings;
    // The size test comes before a RuleContext is built over the image.
    if (image.size() != kConfigurationImageSize)
        return findings;
    const RuleContext context(image, accessLevel);
    // Each recipe instance is its own entry in the chain, so one recipe code can give one finding
    // per recipe.
    for (const EntryPlace& place : buildEntryChain()) {
        if (!place.descriptor || place.descriptor->rule == RuleListId::kNone)
            continue;
        const RuleValue value = storedValue(*place.descriptor, place.instance, image);
        const RuleOutcome outcome = evaluateRules(*place.descriptor, value, place.instance, context);
        // Warnings and not-applicable results are dropped here.
        if (outcome.result == kRuleRefused || outcome.result == kRuleOutOfRange)
            findings.push_back({place.descriptor, place.instance, outcome});
    }
    return findings;
}

} // namespace rt::catalog
