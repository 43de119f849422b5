#pragma once
// The side-document kinds that convert, send and fetch know. A kind adds itself
// with one row in SideDocKinds.cpp.
#include <span>

#include "sidedocs/common/SideDocKind.h"

namespace rt::cli {

std::span<const SideDocKind* const> sideDocKinds();

// The kind and file a word of send/fetch names ("report", "prove"); false when none.
bool findSideDocTarget(const std::string& word, const SideDocKind*& kind, std::size_t& target);

} // namespace rt::cli
