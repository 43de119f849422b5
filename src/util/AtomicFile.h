#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the
// target and is renamed over it, so a failed save never destroys the old file;
// a target that is a symbolic link keeps the link and its target is replaced.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::string* error = nullptr);

} // namespace rt
