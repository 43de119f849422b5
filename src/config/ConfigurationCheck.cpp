/*
 * Runs each known entry's rule list over the current configuration image and turns the results
 * into findings. A value the rules refuse becomes an error. Otherwise, when the entry changed
 * since the baseline, the rules are run again with a context built from the baseline image, and
 * the first one that warns gives a warning. run collects both kinds, errorCount and line present
 * them, and confirmDump uses the error count to decide whether a dump goes ahead.
 */
#include "config/ConfigurationCheck.h"

#include <algorithm>

#include "catalog/Folders.h"
#include "catalog/RuleCheck.h"
#include "catalog/TextSlots.h"
#include "util/Format.h"

namespace rt {
namespace {

// Indexed by FindingKind, so its order must follow the enum's: Error is 0, Warning is 1.
constexpr const char* kKindWords[] = {"error", "warning"};

// Both a refusal and an out-of-range result count as errors; every other result does not.
bool refused(int result) { return result == catalog::kRuleRefused || result == catalog::kRuleOutOfRange; }

// The message of the first rule that warns of a consequence when the value
// changes from what the baseline holds; -1 when none does.
std::int16_t warningAgainst(const catalog::CodeDescriptor& descriptor, const catalog::RuleValue& value, int instance,
                            const catalog::RuleContext& baseline)
{
    // The rule list ends at the first entry without a function, so the loop stops there instead of
    // skipping it.
    for (const catalog::RuleEntry& rule : catalog::ruleList(descriptor.rule)) {
        if (!rule.rule)
            break;
        // The rule sees the baseline image as context together with the new value, so a warning
        // describes the move from the old state to this value.
        if (rule.rule(baseline, value, 0, instance) == catalog::kRuleWarning)
            return rule.message;
    }
    return -1;
}

CheckFinding findingOf(const CrigTenderDoc& document, const CodeEntry& entry, FindingKind kind, int message)
{
    CheckFinding finding;
    finding.kind = kind;
    finding.entryIndex = document.indexOf(entry);
    const catalog::FolderInfo* folder = catalog::folderInfo(entry.shownFolder());
    // An entry whose shown folder has no folder info gets an empty folder name.
    finding.folder = folder != nullptr ? std::string(folder->name) : std::string();
    // The mnemonic, a blank, then the code number zero-padded to three digits, so code 7 ends in
    // "007".
    finding.code
        = format("%s %.3d", catalog::DirectoryMnemonic(entry.folder, entry.instance).c_str(), entry.codeNumber);
    finding.description = std::string(entry.descriptor->description);
    finding.value = document.EntryDisplayText(entry);
    finding.message = catalog::slotText(message);
    return finding;
}

} // namespace

std::vector<CheckFinding> ConfigurationCheck::run(const CrigTenderDoc& document)
{
    std::vector<CheckFinding> errors;
    std::vector<CheckFinding> warnings;
    const catalog::RuleContext context(document.configurationImage());
    const catalog::RuleContext baseline(document.baselineImage());
    for (const CodeEntry& entry : document.entries()) {
        if (!entry.known || entry.descriptor->rule == catalog::RuleListId::kNone)
            continue;
        const catalog::RuleValue value
            = catalog::storedValue(*entry.descriptor, entry.instance, document.configurationImage());
        const catalog::RuleOutcome outcome = catalog::evaluateRules(*entry.descriptor, value, entry.instance, context);
        if (refused(outcome.result)) {
            errors.push_back(findingOf(document, entry, FindingKind::Error, outcome.message));
            continue;
        }
        // A rule that does not apply, or a value still equal to the baseline, cannot warn of a
        // consequence, so no warning is looked for.
        if (outcome.result == catalog::kRuleNotApplicable || !document.IsChangedSinceBaseline(entry))
            continue;
        const std::int16_t warning = warningAgainst(*entry.descriptor, value, entry.instance, baseline);
        if (warning >= 0)
            warnings.push_back(findingOf(document, entry, FindingKind::Warning, warning));
    }
    errors.insert(errors.end(), warnings.begin(), warnings.end());
    return errors;
}

int ConfigurationCheck::errorCount(const std::vector<CheckFinding>& findings)
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const CheckFinding& f) { return f.kind == FindingKind::Error; }));
}

std::string ConfigurationCheck::line(const CheckFinding& finding)
{
    return std::string(kKindWords[static_cast<int>(finding.kind)]) + '\t' + finding.folder + '\t' + finding.code
        + '\t' + finding.description + '\t' + finding.value + '\t' + finding.message;
}

bool ConfigurationCheck::confirmDump(const CrigTenderDoc& document, Prompt& prompt)
{
    const int errors = errorCount(run(document));
    if (errors == 0)
        return true;
    return prompt.message(format(kDumpQuestion, errors), {}, kMsgYesNo | kMsgIconWarning) == Answer::Yes;
}

} // namespace rt
