#pragma once
// One-line text forms of byte strings for the state file and the command log:
// control bytes become \xHH and a backslash becomes \\.
#include <string>

namespace rt::sim {

std::string escapeText(const std::string& text);
bool unescapeText(const std::string& text, std::string& out);

} // namespace rt::sim
