#pragma once
// Everything the simulator is told on its command line.
#include <cstdint>
#include <string>
#include <vector>

namespace rt::sim {

enum class Framing { Terminal, Minicomputer };

// A change of one status flag, due after some time or at some "EQ" answer.
struct FlagChange {
    std::string name;        // two letters of the WAITFOR flag table
    bool value = false;
    long atMs = -1;          // milliseconds after start; -1: not by time
    long atEq = -1;          // the n-th "EQ" answer shows it; -1: not by count
};

// Answer (or rejection) of a command chosen on the command line. A two-letter
// command matches every command with that mnemonic; a longer one matches only
// that exact command text.
struct CommandRule {
    std::string command;
    std::string answer;      // used when code < 0
    long code = -1;          // rejection code
};

// "NO" rejection of PV and PC for one program code.
struct CodeRejection {
    std::string mnemonic;
    unsigned number = 0;
    long code = 0;
};

struct SimOptions {
    bool tcp = false;
    std::string tcpAddress = "127.0.0.1:7734";
    bool pty = false;
    Framing tcpFraming = Framing::Terminal;
    Framing ptyFraming = Framing::Terminal;
    bool allowRemote = false;

    std::vector<int> addresses;          // empty: unit 1
    bool readOnly = false;
    std::uint32_t signature = 0xDB104AE8u;
    std::string stateFile;
    std::vector<CodeRejection> codeRejections;
    std::vector<CommandRule> rules;
    long rejectAll = -1;

    unsigned events = 5;
    unsigned audits = 5;
    unsigned transactions = 3;
    unsigned batches = 2;
    std::vector<FlagChange> flagChanges;

    long latencyMs = 0;
    bool noise = false;
    long dropAfter = -1;
    bool badLrc = false;
    bool noCr = false;
    bool overlong = false;
    long baud = 0;
    std::string logFile;
};

// Parses argv[1..]; on failure returns false with the reason in error.
bool parseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error);

// Parses one "NAME=0|1[@MS|#N]" flag change (also the lines of a flags script).
bool parseFlagChange(const std::string& text, FlagChange& change);

// Decimal, or hexadecimal with a leading 0x.
bool parseNumber(const std::string& text, long& value);

const char* simUsage();

} // namespace rt::sim
