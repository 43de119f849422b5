#pragma once
// Runs rigtender-cli as a program, without a shell in between, and keeps what
// it printed and how it ended.
#include <string>
#include <vector>

namespace rt::test {

struct CliRun {
    int exitCode = -1;  // -1: it could not be started or did not exit by itself
    std::string out;    // standard output
    std::string err;    // standard error
    long elapsedMs = 0; // from start to end (or to the kill at the time limit)

    std::vector<std::string> outLines() const;
    std::vector<std::string> errLines() const;
};

// Runs the program with these arguments and waits for it to end. Its standard
// input is `input` (empty: nothing to read); it runs in `folder` when one is given.
CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = {},
              const std::string& folder = {});

// The same, with "NAME=VALUE" entries added to its environment (a bare "NAME"
// takes the variable away), killed (exit code -1) when it has not ended within
// `limitMs`.
CliRun runCliWithin(const std::vector<std::string>& arguments, long limitMs,
                    const std::vector<std::string>& environment = {});

} // namespace rt::test
