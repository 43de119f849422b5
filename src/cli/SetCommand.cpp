// rigtender-cli set: changes one program code's value (and optionally its
// security level) in a ".ml" file, refusing what the edit dialogs refuse.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "catalog/Catalogue.h"
#include "comm/LinkAddress.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"

namespace rt::cli {
namespace {

// An option or alarm value is a whole number; anything else is out of range.
std::optional<long> wholeNumber(const std::string& text)
{
    CliArguments number;
    std::optional<long> value;
    if (!number.parse({"--n", text}, {"n"}, {}) || !number.intValue("n", -2147483647L, 2147483647L, value))
        return std::nullopt;
    return value;
}

// The value text the code's dialog would produce, or the message it would show.
std::optional<std::string> checkedValue(const CodeEntry& entry, std::string& value)
{
    const catalog::CodeDescriptor& descriptor = *entry.descriptor;
    switch (EditCheck::KindOf(descriptor)) {
    case EditKind::List: {
        const auto option = wholeNumber(value);
        if (!option)
            return EditCheck::NumberRangeMessage(descriptor);
        if (auto refused = EditCheck::CheckOption(descriptor, *option))
            return refused;
        value = std::to_string(*option);
        return std::nullopt;
    }
    case EditKind::Alarm: {
        const auto bits = wholeNumber(value);
        if (!bits || *bits < descriptor.low || *bits > descriptor.high)
            return EditCheck::NumberRangeMessage(descriptor);
        value = std::to_string(*bits);
        return std::nullopt;
    }
    case EditKind::IpAddress: {
        if (const std::optional<std::uint32_t> dotted = ParseIpv4(value))
            value = EditCheck::ValueOfAddress(*dotted);
        return EditCheck::CheckGeneral(entry, value);
    }
    case EditKind::General: break;
    }
    return EditCheck::CheckGeneral(entry, value);
}

int runSet(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(withLongOutputOption(words), {"level", "output"}, {}))
        return usageError(arguments.error());
    const auto& positional = arguments.positional();
    if (positional.size() != 4)
        return usageError("set takes a file, a directory mnemonic, a code number and a value");
    std::optional<long> level;
    if (!arguments.intValue("level", 1, 3, level))
        return usageError(arguments.error());

    CrigTenderDoc document(console.platform());
    if (!openDocumentForCommand(positional[0], std::nullopt, console, document))
        return kExitFailure;
    std::string error;
    CodeEntry* entry = findNamedEntry(document, positional[1], positional[2], error);
    if (entry == nullptr)
        return usageError(error);
    Prompt& prompt = console.prompt;
    if (catalog::IsReadOnly(*entry->descriptor)) {
        prompt.message(EditCheck::kReadOnlyMessage, {}, kMsgOk | kMsgIconInformation);
        return kExitFailure;
    }
    if (level && !entry->hasSecurityLevel())
        return usageError("program code " + positional[1] + " " + positional[2] + " has no security level");
    std::string value = positional[3];
    if (const auto refused = checkedValue(*entry, value)) {
        prompt.message(*refused, {}, kMsgOk | kMsgIconWarning);
        return kExitFailure;
    }
    if (!document.StoreEntryText(*entry, value))
        return kExitFailure;
    if (level)
        document.SetSecurityLevel(*entry, static_cast<int>(*level));
    entry->known = 1;
    document.SetModifiedFlag();
    return document.SaveFile(arguments.value("output").value_or(positional[0])) ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"set", runSet, "set IN.ml MNEMONIC CODE VALUE [--level 1|2|3] [-o OUT.ml]"});

} // namespace
} // namespace rt::cli
