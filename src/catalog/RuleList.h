#pragma once
// The validation rules that the catalogue carries with its program codes: how a
// rule is called, what it returns, and the rule list of every code. Nothing in
// the edit path runs them; RuleCheck.h evaluates them against a configuration.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog {

class RuleContext;

// A candidate value in the storage form of its descriptor's type: byte, 16-bit,
// 32-bit, float, double or text.
using RuleValue = std::variant<std::uint8_t, std::uint16_t, std::uint32_t, float, double, std::string>;

// The number a candidate holds (0 for text), and the text it holds (empty for a number).
double ruleNumber(const RuleValue& value);
const std::string& ruleText(const RuleValue& value);

// What a rule returns.
enum RuleResult : int {
    kRuleNotApplicable = 0, // an applicability rule: the code does not apply now
    kRuleAccepted = 1,
    kRuleWarning = 2,       // accepted with the consequence the message states
    kRuleRefused = 3,       // refused for the reason the message states
    kRuleOutOfRange = 4,    // refused as out of range
};

// A rule: the candidate, the load arm (0 for the single arm) and the zero-based
// instance (meter, port, injector, recipe), reading the other codes from the
// configuration through the context.
using RuleFunction = int (*)(const RuleContext& context, const RuleValue& candidate, int arm, int instance);

// One pair of a rule list; the list ends with a pair whose rule is empty.
struct RuleEntry {
    RuleFunction rule;
    std::int16_t message; // text slot of the rule's message
};

// The message slot that marks an applicability rule ("Noentry").
constexpr std::int16_t kApplicabilityMessage = 996;

// The rule list named by a descriptor, up to and including its empty end pair;
// just the end pair for kNone or an unknown id.
std::span<const RuleEntry> ruleList(RuleListId id);

} // namespace rt::catalog
