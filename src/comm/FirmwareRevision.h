#pragma once
// Controller revisions, looked up from the firmware signature in the "GP" answer.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// The revision of the program-code catalogue this program carries.
inline constexpr double kCatalogRevision = 0.09;

// The revision a firmware signature stands for; nothing for an unknown one.
std::optional<float> RevisionOfSignature(std::uint32_t signature);

// The signature in a "GP" answer: hexadecimal from its 4th character, after the
// echo "GP" and a blank. Nothing when no hexadecimal digit is there.
std::optional<std::uint32_t> SignatureOfAnswer(const std::string& answer);

} // namespace rt
