/*
 * Simulates a controller's command protocol for testing the host. handle first applies the
 * configured overrides, rejectAll and then the command rules. It then dispatches on the two-letter
 * mnemonic through commandTable to a member handler. Handlers read and write program memory
 * (values and levels), flags and the logs. Each answers with an echo of the command or with "NO"
 * and a two-digit code. readOnly refuses writes, and start must load memory from the state file
 * before any command is handled.
 */
#include "sim/Controller.h"

#include <cstdio>
#include <optional>

#include "util/Format.h"

namespace rt::sim {

namespace {

// Rejection codes, sent as "NO" plus two digits by rejection().
constexpr long kInvalidCommand = 0;
constexpr long kValueOutOfRange = 3;
constexpr long kNoTransactionEverDone = 5;
constexpr long kStorageFull = 10;
constexpr long kMustBeInProgramMode = 24;
constexpr long kDataNotAvailable = 37;

// Where the host reads the entry text of a log answer: the echo is padded to it.
constexpr std::size_t kEventEchoWidth = 7;
// Transaction, user-data and batch recalls are padded to this width.
constexpr std::size_t kTransactionEchoWidth = 14;

Reply accepted(std::string text) { return Reply{std::move(text), {}}; }
Reply rejected(long code) { return Reply{Controller::rejection(code), {}}; }

// Runs of blanks separate words, so "  A  B " gives {"A","B"} and a blank text gives none.
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Nine digits at most keeps n below 10^9, so it cannot overflow. Signs are refused; "0042" with a
// max of 999 gives 42.
bool parseUnsigned(const std::string& text, unsigned max, unsigned& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    unsigned long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > max)
        return false;
    value = static_cast<unsigned>(n);
    return true;
}

// "XX MN NNN[ rest]": the mnemonic is two characters, the number up to three digits.
struct CodeArgs {
    std::string mnemonic;
    unsigned number = 0;
    std::string rest;
    bool hasRest = false;
};

// The blanks at positions 2 and 5 are fixed. "PV AB 12 x" gives mnemonic "AB", number 12 and rest
// "x". An empty number, as in "PV AB  x", fails.
bool parseCodeArgs(const std::string& command, CodeArgs& args)
{
    if (command.size() < 6 || command[2] != ' ' || command[5] != ' ')
        return false;
    args.mnemonic = command.substr(3, 2);
    if (args.mnemonic.find(' ') != std::string::npos)
        return false;
    std::size_t end = command.find(' ', 6);
    if (end == std::string::npos)
        end = command.size();
    // The length check also refuses a padded number such as "0001", even though its value is in
    // range.
    if (!parseUnsigned(command.substr(6, end - 6), 999, args.number) || end - 6 > 3)
        return false;
    args.hasRest = end < command.size();
    // The rest keeps its inner blanks: "PC AB 1 a b" gives "a b". "PC AB 1 " has a rest, but it is
    // empty.
    args.rest = args.hasRest ? command.substr(end + 1) : std::string();
    return true;
}

// Pads only; an echo longer than the width is kept whole.
std::string padded(std::string echo, std::size_t width)
{
    if (echo.size() < width)
        echo.append(width - echo.size(), ' ');
    return echo;
}

using EntryOf = std::optional<std::string> (ControllerLogs::*)(unsigned) const;
using BatchEntryOf = std::optional<std::string> (ControllerLogs::*)(unsigned, unsigned) const;

// "XX n": the echo padded to the width where the host starts reading the entry.
Reply recallOne(const ControllerLogs& logs, const std::string& command, std::size_t width, EntryOf entry)
{
    const auto words = splitWords(command);
    unsigned sequence = 0;
    if (words.size() != 2 || !parseUnsigned(words[1], 0xFFFFFFFFu, sequence))
        return rejected(kInvalidCommand);
    const auto text = (logs.*entry)(sequence);
    if (!text)
        return rejected(kDataNotAvailable);
    // The echo uses the parsed number, so "ER 005" echoes "ER 5" padded to seven characters before
    // the entry text.
    return accepted(padded(rt::format("%s %u", words[0].c_str(), sequence), width) + *text);
}

// "XX b n": batch b of transaction n.
Reply recallTwo(const ControllerLogs& logs, const std::string& command, BatchEntryOf entry)
{
    const auto words = splitWords(command);
    unsigned batch = 0;
    unsigned sequence = 0;
    if (words.size() != 3 || !parseUnsigned(words[1], 0xFFFFFFFFu, batch)
        || !parseUnsigned(words[2], 0xFFFFFFFFu, sequence))
        return rejected(kInvalidCommand);
    const auto text = (logs.*entry)(batch, sequence);
    if (!text)
        return rejected(kDataNotAvailable);
    return accepted(padded(rt::format("%s %u %u", words[0].c_str(), batch, sequence), kTransactionEchoWidth)
                    + *text);
}

// A two-character rule matches every command starting with it; a longer rule must match exactly.
bool ruleMatches(const CommandRule& rule, const std::string& command)
{
    if (rule.command.size() == 2)
        return command.compare(0, 2, rule.command) == 0;
    return command == rule.command;
}

} // namespace

Controller::Controller(const SimOptions& options)
    : m_options(options), m_memory(options.stateFile), m_flags(options.flagChanges),
      m_logs(options.events, options.audits, options.transactions, options.batches)
{
}

bool Controller::start(std::string& error) { return m_memory.load(error); }

// A code of 3 gives "NO03", and 37 gives "NO37".
std::string Controller::rejection(long code) { return rt::format("NO%02ld", code); }

const std::vector<Controller::CommandEntry>& Controller::commandTable()
{
    static const std::vector<CommandEntry> table = {
        {"PV", &Controller::readValue},         {"PC", &Controller::writeValue},
        {"XV", &Controller::readLevel},         {"XC", &Controller::writeLevel},
        {"LO", &Controller::leaveProgramMode},  {"GP", &Controller::signature},
        {"EQ", &Controller::status},            {"RE", &Controller::resetFlag},
        {"PT", &Controller::printTransaction},  {"UF", &Controller::upgradeFirmware},
        {"ES", &Controller::newestEvent},       {"ER", &Controller::recallEvent},
        {"PS", &Controller::newestAudit},       {"PR", &Controller::recallAudit},
        {"TS", &Controller::newestTransaction}, {"TR", &Controller::recallTransaction},
        {"TU", &Controller::recallUserData},    {"TB", &Controller::recallBatch},
    };
    return table;
}

const CommandRule* Controller::matchingRule(const std::string& command) const
{
    for (const CommandRule& rule : m_options.rules) {
        if (ruleMatches(rule, command))
            return &rule;
    }
    return nullptr;
}

const CodeRejection* Controller::codeRejection(const std::string& mnemonic, unsigned number) const
{
    for (const CodeRejection& r : m_options.codeRejections) {
        if (r.mnemonic == mnemonic && r.number == number)
            return &r;
    }
    return nullptr;
}

Reply Controller::handle(const std::string& command)
{
    // A non-negative rejectAll refuses every command, ahead of the rules.
    if (m_options.rejectAll >= 0)
        return rejected(m_options.rejectAll);
    // A negative rule code means the rule's answer is sent as it stands.
    if (const CommandRule* rule = matchingRule(command))
        return rule->code >= 0 ? rejected(rule->code) : accepted(rule->answer);
    // A command is its two letters alone or followed by a blank.
    if (command.size() < 2 || (command.size() > 2 && command[2] != ' '))
        return rejected(kInvalidCommand);
    for (const CommandEntry& entry : commandTable()) {
        if (command.compare(0, 2, entry.mnemonic) == 0)
            return (this->*entry.handler)(command);
    }
    return rejected(kInvalidCommand);
}

Reply Controller::readValue(const std::string& command)
{
    CodeArgs args;
    // Any words after the number are refused, but trailing blanks alone are accepted.
    if (!parseCodeArgs(command, args) || !splitWords(args.rest).empty())
        return rejected(kInvalidCommand);
    // A configured rejection is checked before memory. In writeValue it is also checked before
    // readOnly, so it wins over both.
    if (const CodeRejection* r = codeRejection(args.mnemonic, args.number))
        return rejected(r->code);
    const std::string key = ProgramMemory::keyOf(args.mnemonic, args.number);
    return accepted("PV " + key + " " + m_memory.value(key));
}

Reply Controller::writeValue(const std::string& command)
{
    CodeArgs args;
    if (!parseCodeArgs(command, args))
        return rejected(kInvalidCommand);
    if (const CodeRejection* r = codeRejection(args.mnemonic, args.number))
        return rejected(r->code);
    if (m_options.readOnly)
        return rejected(kMustBeInProgramMode);
    const std::string key = ProgramMemory::keyOf(args.mnemonic, args.number);
    // setValue fails only when memory has no room, and that is reported as storage full.
    if (!m_memory.setValue(key, args.rest))
        return rejected(kStorageFull);
    return accepted("PC " + key + " " + args.rest);
}

Reply Controller::readLevel(const std::string& command)
{
    CodeArgs args;
    if (!parseCodeArgs(command, args) || !splitWords(args.rest).empty())
        return rejected(kInvalidCommand);
    const std::string key = ProgramMemory::keyOf(args.mnemonic, args.number);
    return accepted(rt::format("XV %s %d", key.c_str(), m_memory.level(key)));
}

Reply Controller::writeLevel(const std::string& command)
{
    CodeArgs args;
    if (!parseCodeArgs(command, args) || !args.hasRest)
        return rejected(kInvalidCommand);
    unsigned level = 0;
    // "0", "4" and "12" are all out of range. The value is checked before readOnly.
    if (!parseUnsigned(args.rest, 9, level) || level < 1 || level > 3)
        return rejected(kValueOutOfRange);
    if (m_options.readOnly)
        return rejected(kMustBeInProgramMode);
    const std::string key = ProgramMemory::keyOf(args.mnemonic, args.number);
    if (!m_memory.setLevel(key, static_cast<int>(level)))
        return rejected(kStorageFull);
    return accepted(rt::format("XC %s %u", key.c_str(), level));
}

Reply Controller::leaveProgramMode(const std::string& command)
{
    return command == "LO" ? accepted("LO") : rejected(kInvalidCommand);
}

Reply Controller::signature(const std::string& command)
{
    // The signature is sent as eight uppercase hexadecimal digits, zero-padded.
    return command == "GP" ? accepted(rt::format("GP %08X", m_options.signature)) : rejected(kInvalidCommand);
}

Reply Controller::status(const std::string& command)
{
    return command == "EQ" ? accepted(m_flags.answerEq()) : rejected(kInvalidCommand);
}

Reply Controller::resetFlag(const std::string& command)
{
    const auto words = splitWords(command);
    // A wrong word count and an unknown flag both give kValueOutOfRange.
    if (words.size() != 2 || !m_flags.set(words[1], false))
        return rejected(kValueOutOfRange);
    return accepted("RE " + words[1]);
}

Reply Controller::printTransaction(const std::string& command)
{
    const auto words = splitWords(command);
    // Without a number, the newest transaction, counted by transactions(), is printed.
    unsigned sequence = m_logs.transactions();
    if (words.size() > 2 || (words.size() == 2 && !parseUnsigned(words[1], 0xFFFFFFFFu, sequence)))
        return rejected(kInvalidCommand);
    // This runs after parsing, so a malformed command is reported as invalid first.
    if (m_logs.transactions() == 0)
        return rejected(kNoTransactionEverDone);
    const auto report = m_logs.report(sequence);
    if (!report)
        return rejected(kDataNotAvailable);
    // The report travels in the reply's second part; the echo names the number only when one was
    // given.
    return Reply{words.size() == 2 ? rt::format("PT %u", sequence) : std::string("PT"), *report};
}

Reply Controller::upgradeFirmware(const std::string& command)
{
    return command == "UF" ? accepted("UF") : rejected(kInvalidCommand);
}

Reply Controller::newestEvent(const std::string& command)
{
    return command == "ES" ? accepted(rt::format("ES %u", m_logs.events())) : rejected(kInvalidCommand);
}

Reply Controller::recallEvent(const std::string& command)
{
    return recallOne(m_logs, command, kEventEchoWidth, &ControllerLogs::event);
}

Reply Controller::newestAudit(const std::string& command)
{
    return command == "PS" ? accepted(rt::format("PS %u", m_logs.audits())) : rejected(kInvalidCommand);
}

Reply Controller::recallAudit(const std::string& command)
{
    return recallOne(m_logs, command, kEventEchoWidth, &ControllerLogs::audit);
}

Reply Controller::newestTransaction(const std::string& command)
{
    if (command != "TS")
        return rejected(kInvalidCommand);
    if (m_logs.transactions() == 0)
        return rejected(kNoTransactionEverDone);
    return accepted(rt::format("TS %u", m_logs.transactions()));
}

Reply Controller::recallTransaction(const std::string& command)
{
    return recallOne(m_logs, command, kTransactionEchoWidth, &ControllerLogs::transaction);
}

// "TU n" is the transaction's user data, "TU b n" the user data after batch b.
Reply Controller::recallUserData(const std::string& command)
{
    // Three words select the batch form.
    if (splitWords(command).size() == 3)
        return recallTwo(m_logs, command, &ControllerLogs::batchUserData);
    return recallOne(m_logs, command, kTransactionEchoWidth, &ControllerLogs::userData);
}

Reply Controller::recallBatch(const std::string& command)
{
    return recallTwo(m_logs, command, &ControllerLogs::batch);
}

} // namespace rt::sim
