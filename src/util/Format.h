#pragma once
// printf-style formatting into a std::string. The format must be a literal of the
// program's own (the compiler checks it); controller and file text only ever goes
// in as an argument.
#include <cstdarg>
#include <string>

namespace rt {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatV(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

// Replaces "%1", "%2", ... in a message template by the given texts, as the
// program's message boxes do ("%1 - %2"). Placeholders without an argument stay.
std::string formatMessage(const std::string& pattern, std::initializer_list<std::string> args);

} // namespace rt
