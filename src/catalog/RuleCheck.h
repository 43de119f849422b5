#pragma once
// Evaluation of the catalogue's validation rules against a configuration image,
// for a check of a whole configuration or of one candidate value. The editing
// and transfer paths do not call it: values entered, read or loaded are taken
// as they come.
#include <cstdint>
#include <span>
#include <vector>

#include "catalog/CodeDescriptor.h"
#include "catalog/RuleContext.h"
#include "catalog/RuleList.h"

namespace rt::catalog {

// What a code's rule list says about one value.
struct RuleOutcome {
    int result = kRuleAccepted;  // a RuleResult
    std::int16_t message = -1;   // text slot of the deciding rule; -1 when all accepted
};

// Runs the code's list in order for a candidate of the given instance: an
// applicability rule that returns 0 ends the list (the code does not apply), a
// refusal (3 or 4) ends it with that rule's message, and a warning (2) is kept
// unless a later rule refuses.
RuleOutcome evaluateRules(const CodeDescriptor& descriptor, const RuleValue& candidate, int instance,
                          const RuleContext& context);

// The stored value of one instance in its storage form (a text up to its zero).
RuleValue storedValue(const CodeDescriptor& descriptor, int instance, std::span<const std::uint8_t> image);

// One stored value that its code's rules refuse.
struct RuleFinding {
    const CodeDescriptor* descriptor;
    int instance;
    RuleOutcome outcome;
};

// Checks the stored value of every program code of every folder against its
// rules; lists the refused ones (results 3 and 4) in folder order. An image of
// the wrong size is not looked at (no findings).
std::vector<RuleFinding> checkConfiguration(std::span<const std::uint8_t> image,
                                            int accessLevel = RuleContext::kHighestAccessLevel);

} // namespace rt::catalog
