#pragma once
// Conversion between a side-document file and the controller's image, in the
// direction the file names tell: the document's extension on one side, an image on
// the other. Used by `rigtender-cli convert`; a failed conversion leaves no output.
#include <optional>
#include <span>
#include <string>

#include "platform/Platform.h"
#include "sidedocs/common/SideDocKind.h"

namespace rt::SideDocConvert {

enum class Direction { ToImage, FromImage };

struct Plan {
    const SideDocKind* kind = nullptr;
    Direction direction = Direction::ToImage;
};

// The kind is the one whose extension one of the names has (case-insensitive), or
// `kindName` for an image on both sides; nothing with `error` set when it is unclear.
std::optional<Plan> plan(std::span<const SideDocKind* const> kinds, const std::string& in, const std::string& out,
                         const std::string& kindName, std::string& error);

// Converts; on failure the message is shown through the prompt, as the window shows it.
bool run(const Plan& plan, const std::string& in, const std::string& out, const Platform& platform);

// At most `limit` bytes of a file; false when it cannot be opened.
bool readAtMost(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes);

} // namespace rt::SideDocConvert
