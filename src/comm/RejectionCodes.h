#pragma once
// The controller's rejection codes ("NO" and a number) and their texts.
#include <string>

namespace rt {

inline constexpr const char* kUnknownRejectionText = "Unknown Rejection Code";

// The text of a rejection code, looked up by range: 0xC000 and above, 0x8000
// and above, above 89, else the general list. Codes no range defines read
// "Unknown Rejection Code".
std::string RejectionTextOf(int code);

} // namespace rt
