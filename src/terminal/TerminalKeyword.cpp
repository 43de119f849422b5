/*
 * Classifies a line by the first rule in kRules that matches, ignoring case: most words need only
 * be a prefix, while CLS and EXIT must be the whole line. So "PLAYBACK" is Play, "LOGIN" is Log,
 * and "CLS X" is a host command.
 */
#include "terminal/TerminalKeyword.h"

#include <string>

#include "terminal/LineText.h"

namespace rt {

namespace {

struct KeywordRule {
    const char* word;
    bool wholeLine;
    TerminalKeyword keyword;
};

constexpr KeywordRule kRules[] = {
    {"PLAY", false, TerminalKeyword::Play},       {"CLS", true, TerminalKeyword::Cls},
    {"ECHO", false, TerminalKeyword::Echo},       {"PROMPT", false, TerminalKeyword::Prompt},
    {"ADDRESS", false, TerminalKeyword::Address}, {"DELAY", false, TerminalKeyword::Delay},
    {"WAITFOR", false, TerminalKeyword::WaitFor}, {"LOG", false, TerminalKeyword::Log},
    {"EXIT", true, TerminalKeyword::Exit},
};

} // namespace

TerminalKeyword ClassifyLine(std::string_view line)
{
    for (const KeywordRule& rule : kRules) {
        // Order decides overlaps, since the first match returns.
        if (rule.wholeLine ? EqualsNoCase(line, rule.word) : StartsWithNoCase(line, rule.word))
            return rule.keyword;
    }
    return TerminalKeyword::HostCommand;
}

// The length of the rule's word, e.g. 7 for WaitFor; 0 for HostCommand, which has no rule.
std::size_t KeywordLength(TerminalKeyword keyword)
{
    for (const KeywordRule& rule : kRules) {
        if (rule.keyword == keyword)
            return std::char_traits<char>::length(rule.word);
    }
    return 0;
}

} // namespace rt
