#pragma once
// The text forms of program-code values: how a value held in a memory image is
// shown and sent, and how a text from the user, the controller or a file is
// stored back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog {

// The value of one instance as text: the form of the descriptor's type, applied
// at value + instanceStride * instance. "Bad data type" for a type outside 0 to
// 9; an empty text when the value does not lie inside the image. Numbers are
// written the same in every locale.
std::string ValueText(const CodeDescriptor& descriptor, int instance, std::span<const std::uint8_t> image);

// Stores a text as the value of one instance. Text values are cut to width
// characters and ended by a zero. Returns false, changing nothing, for a type
// outside 0 to 9 or a place outside the image.
bool StoreText(const CodeDescriptor& descriptor, int instance, std::span<std::uint8_t> image, std::string_view text);

// The byte offset of one instance's value; -1 when the descriptor has no value place.
long valueOffset(const CodeDescriptor& descriptor, int instance);

} // namespace rt::catalog
