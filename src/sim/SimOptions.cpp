/*
 * Parses the simulator's command line into SimOptions through a table of option rules. Each rule
 * pairs a name with whether it takes a value and a setter that checks and stores that value.
 * parseSimOptions walks argv once, takes a value either inline after '=' or from the next
 * argument, and stops at the first unknown option or bad value with a message. Numbers go through
 * parseNumber, which accepts decimal or 0x hex. List options append on each use, so they may
 * repeat. After the walk, TCP and address 1 are filled in when they were not given.
 */
#include "sim/SimOptions.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "sim/StatusFlags.h"

namespace rt::sim {

namespace {

using Setter = std::function<bool(SimOptions&, const std::string&)>;

// One command-line option: its exact name, whether a value must follow it, and the setter that
// validates and stores the value, returning false to reject it.
struct OptionRule {
    const char* name;
    bool takesValue;
    Setter apply;
};

// Bounds are inclusive: with 0 and 99, "99" passes and "100" fails.
bool parseRange(const std::string& text, long low, long high, long& value)
{
    return parseNumber(text, value) && value >= low && value <= high;
}

bool parseFraming(const std::string& text, Framing& framing)
{
    // Only these exact lowercase words are accepted.
    if (text == "terminal")
        framing = Framing::Terminal;
    else if (text == "minicomputer")
        framing = Framing::Minicomputer;
    else
        return false;
    return true;
}

Setter longOption(long SimOptions::*member, long low, long high)
{
    // The setter writes straight into the field through the pointer to member, so one helper
    // serves every long option.
    return [member, low, high](SimOptions& o, const std::string& v) {
        return parseRange(v, low, high, o.*member);
    };
}

Setter countOption(unsigned SimOptions::*member, long high)
{
    return [member, high](SimOptions& o, const std::string& v) {
        long n = 0;
        // Counts are parsed as long and stored only after the range check passes, so a rejected
        // value leaves the field as it was.
        if (!parseRange(v, 0, high, n))
            return false;
        o.*member = static_cast<unsigned>(n);
        return true;
    };
}

Setter switchOption(bool SimOptions::*member)
{
    // The value is ignored, because parseSimOptions has already refused any inline value for
    // options that take none.
    return [member](SimOptions& o, const std::string&) {
        o.*member = true;
        return true;
    };
}

// "CMD=CODE": the code follows the last "=", so a command may hold one.
bool parseRejectRule(const std::string& text, CommandRule& rule)
{
    // Example: "RS=X=12" gives command "RS=X" and code 12.
    const auto eq = text.rfind('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    rule.command = text.substr(0, eq);
    return parseRange(text.substr(eq + 1), 0, 0xFFFF, rule.code);
}

// "CMD=TEXT": the answer follows the first "=", so it may hold more.
bool parseAnswerRule(const std::string& text, CommandRule& rule)
{
    // Example: "RS=OK=1" gives command "RS" and answer "OK=1".
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    rule.command = text.substr(0, eq);
    rule.answer = text.substr(eq + 1);
    // A code of -1 sets this rule apart from --reject rules, whose codes are 0 or more, in the
    // rules list that both options share.
    rule.code = -1;
    return true;
}

// "MNEMONIC:CODE=N"
bool parseCodeRejection(const std::string& text, CodeRejection& rejection)
{
    const auto colon = text.find(':');
    const auto eq = text.find('=');
    // The colon must come before the first '=' and must not be first; "SY:111=5" gives mnemonic
    // "SY", number 111 and code 5.
    if (colon == std::string::npos || eq == std::string::npos || colon > eq || colon == 0)
        return false;
    long number = 0;
    if (!parseRange(text.substr(colon + 1, eq - colon - 1), 0, 999, number))
        return false;
    rejection.mnemonic = text.substr(0, colon);
    rejection.number = static_cast<unsigned>(number);
    return parseRange(text.substr(eq + 1), 0, 0xFFFF, rejection.code);
}

template <typename T>
Setter listOption(std::vector<T> SimOptions::*member, bool (*parse)(const std::string&, T&))
{
    return [member, parse](SimOptions& o, const std::string& v) {
        // Each use of the option appends one parsed item, so the option may be given many times
        // and the items keep command-line order.
        T item{};
        if (!parse(v, item))
            return false;
        (o.*member).push_back(item);
        return true;
    };
}

bool loadFlagsScript(SimOptions& o, const std::string& path)
{
    // An unreadable file makes the option fail.
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    // Lines use the --flag format and may end in CR LF; blank lines and '#' comments are skipped.
    // The first bad line fails the option, while changes read before it stay in the list.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        FlagChange change;
        if (!parseFlagChange(line, change))
            return false;
        o.flagChanges.push_back(change);
    }
    return true;
}

// Looked up by exact name; since each option writes when it is met, a later --tcp-protocol or
// --pty-protocol overrides one framing set by an earlier --protocol.
const std::array<OptionRule, 30> kOptions = {{
    {"--tcp", true, [](SimOptions& o, const std::string& v) { o.tcp = true; o.tcpAddress = v; return !v.empty(); }},
    {"--pty", false, switchOption(&SimOptions::pty)},
    {"--protocol", true, [](SimOptions& o, const std::string& v) {
         return parseFraming(v, o.tcpFraming) && parseFraming(v, o.ptyFraming); }},
    {"--tcp-protocol", true, [](SimOptions& o, const std::string& v) { return parseFraming(v, o.tcpFraming); }},
    {"--pty-protocol", true, [](SimOptions& o, const std::string& v) { return parseFraming(v, o.ptyFraming); }},
    {"--allow-remote", false, switchOption(&SimOptions::allowRemote)},
    {"--address", true, [](SimOptions& o, const std::string& v) {
         // Each --address adds one address from 0 to 99.
         long n = 0;
         if (!parseRange(v, 0, 99, n))
             return false;
         o.addresses.push_back(static_cast<int>(n));
         return true; }},
    {"--read-only", false, switchOption(&SimOptions::readOnly)},
    {"--signature", true, [](SimOptions& o, const std::string& v) {
         // Up to ten characters read as hex with strtoul; every character must be consumed and the
         // value must fit in 32 bits.
         if (v.empty() || v.size() > 10)
             return false;
         char* end = nullptr;
         errno = 0;
         const unsigned long n = std::strtoul(v.c_str(), &end, 16);
         o.signature = static_cast<std::uint32_t>(n);
         return errno == 0 && *end == '\0' && n <= 0xFFFFFFFFul; }},
    {"--state", true, [](SimOptions& o, const std::string& v) { o.stateFile = v; return !v.empty(); }},
    {"--reject-code", true, listOption(&SimOptions::codeRejections, parseCodeRejection)},
    {"--reject", true, listOption(&SimOptions::rules, parseRejectRule)},
    {"--answer", true, listOption(&SimOptions::rules, parseAnswerRule)},
    {"--reject-all", true, longOption(&SimOptions::rejectAll, 0, 0xFFFF)},
    {"--events", true, countOption(&SimOptions::events, 9999)},
    {"--audits", true, countOption(&SimOptions::audits, 9999)},
    {"--transactions", true, countOption(&SimOptions::transactions, 99999)},
    {"--batches", true, countOption(&SimOptions::batches, 99)},
    {"--flag", true, listOption(&SimOptions::flagChanges, parseFlagChange)},
    {"--flags-script", true, loadFlagsScript},
    {"--latency", true, longOption(&SimOptions::latencyMs, 0, 600000)},
    {"--noise", false, switchOption(&SimOptions::noise)},
    {"--drop-after", true, longOption(&SimOptions::dropAfter, 0, 0x7FFFFFFF)},
    {"--bad-lrc", false, switchOption(&SimOptions::badLrc)},
    {"--no-cr", false, switchOption(&SimOptions::noCr)},
    {"--overlong", false, switchOption(&SimOptions::overlong)},
    {"--baud", true, longOption(&SimOptions::baud, 1, 10000000)},
    {"--log", true, [](SimOptions& o, const std::string& v) { o.logFile = v; return !v.empty(); }},
    {"--help", false, [](SimOptions&, const std::string&) { return false; }},
    {"-h", false, [](SimOptions&, const std::string&) { return false; }},
}};

// Linear search by exact name; returns null for any name not in kOptions.
const OptionRule* findOption(const std::string& name)
{
    for (const OptionRule& option : kOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

} // namespace

// Accepts plain decimal, or hex after "0x" or "0X": "0x1F" gives 31. A sign or a leading space is
// refused, and "0x" alone is read as decimal and fails on the 'x'.
bool parseNumber(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    if (*digits == '-' || *digits == '+' || *digits == ' ')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(digits, &end, hex ? 16 : 10);
    // The whole text must be consumed and must fit in a long; overflow sets errno and fails.
    return errno == 0 && end != digits && *end == '\0';
}

// For a known two-letter name NN, "NN=1" sets only the value, "NN=1@500" also sets atMs to 500,
// and "NN=0#3" sets atEq to 3. The name must be found by StatusFlags::indexOf.
bool parseFlagChange(const std::string& text, FlagChange& change)
{
    // NAME=0|1, then optionally @MS or #N
    if (text.size() < 4 || text[2] != '=' || (text[3] != '0' && text[3] != '1'))
        return false;
    // The struct is reset first so that fields from an earlier parse do not carry over.
    change = FlagChange{};
    change.name = text.substr(0, 2);
    if (StatusFlags::indexOf(change.name) < 0)
        return false;
    change.value = text[3] == '1';
    if (text.size() == 4)
        return true;
    long when = 0;
    // The number starts after the single marker character; a marker with nothing after it fails in
    // parseNumber.
    if (!parseRange(text.substr(5), 0, 0x7FFFFFFF, when))
        return false;
    if (text[4] == '@')
        change.atMs = when;
    else if (text[4] == '#')
        change.atEq = when;
    else
        return false;
    return true;
}

bool parseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool inlineValue = false;
        const auto eq = name.find('=');
        // Only options starting with "--" can carry an inline value, so "--events=5" equals
        // "--events 5", while "-h=1" is an unknown option.
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const OptionRule* option = findOption(name);
        if (option == nullptr) {
            error = "unknown option " + name;
            return false;
        }
        if (option->takesValue && !inlineValue) {
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = argv[++i];
        } else if (!option->takesValue && inlineValue) {
            error = "option " + name + " takes no value";
            return false;
        }
        if (!option->apply(options, value)) {
            // --help and -h always fail, and because they take no value the error is left empty.
            error = option->takesValue ? "bad value for " + name + ": " + value : std::string();
            return false;
        }
    }
    // With neither --tcp nor --pty, TCP is turned on; with no --address, address 1 is used.
    if (!options.tcp && !options.pty)
        options.tcp = true;
    if (options.addresses.empty())
        options.addresses.push_back(1);
    return true;
}

const char* simUsage()
{
    return "usage: rackpilot-sim [--tcp ADDR:PORT] [--pty] [--protocol terminal|minicomputer]\n"
           "       [--tcp-protocol F] [--pty-protocol F] [--allow-remote] [--address N]...\n"
           "       [--read-only] [--signature HEX] [--state FILE] [--reject-code MN:CODE=N]...\n"
           "       [--reject CMD=CODE]... [--answer CMD=TEXT]... [--reject-all CODE]\n"
           "       [--events N] [--audits N] [--transactions N] [--batches N]\n"
           "       [--flag NAME=0|1[@MS|#N]]... [--flags-script FILE]\n"
           "       [--latency MS] [--noise] [--drop-after N] [--bad-lrc] [--no-cr] [--overlong]\n"
           "       [--baud N] [--log FILE]\n"
           "See src/sim/README.md for the answers and the file formats.\n";
}

} // namespace rt::sim
