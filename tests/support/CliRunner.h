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

    std::vector<std::string> outLines() const;
    std::vector<std::string> errLines() const;
};

// Runs the program with these arguments and waits for it to end. Its standard
// input is `input` (empty: nothing to read); it runs in `folder` when one is given.
CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = {},
              const std::string& folder = {});

} // namespace rt::test
