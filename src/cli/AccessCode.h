#pragma once
// Where a command that needs the controller's access code gets it, first found
// first used:
//   --access-code CODE          (visible to every user in the process list)
//   --access-code-file FILE     its first line
//   RIGTENDER_ACCESS_CODE       the environment variable
//   a prompt without echo       when standard input is a terminal
#include <optional>
#include <set>
#include <string>

#include "cli/CliArguments.h"

namespace rt::cli {

inline constexpr const char* kAccessCodeVariable = "RIGTENDER_ACCESS_CODE";

// The option names, added to a command's own value options.
std::set<std::string> withAccessCodeOptions(std::set<std::string> valueOptions);

// The access code, or nothing with `error` set when none was given or the file
// could not be read.
std::optional<std::string> takeAccessCode(const CliArguments& arguments, std::string& error);

} // namespace rt::cli
