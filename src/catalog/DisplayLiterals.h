#pragma once
// The controller's own display texts for its current revision, in the
// controller's numbering, ended by the marker "LAST LITERAL". Constant data.
#include <string_view>

namespace rt::catalog {

// Number of controller texts: also the number of texts of a translation image.
constexpr int kLiteralCount = 1623;
// The texts and the end marker.
constexpr int kLiteralSlotCount = kLiteralCount + 1;
constexpr std::string_view kEndMarker = "LAST LITERAL";

// The default text of a slot (0 .. kLiteralCount); an empty text out of range.
std::string_view defaultLiteral(int slot);

} // namespace rt::catalog
