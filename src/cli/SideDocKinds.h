#pragma once
// The side-document kinds that convert, send and fetch know. A kind adds itself
// with one row in SideDocKinds.cpp.
#include <span>

#include "cli/ConsolePlatform.h"
#include "cli/LinkOptions.h"
#include "sidedocs/common/SideDocKind.h"

namespace rt::cli {

std::span<const SideDocKind* const> sideDocKinds();

// The kind and file a word of send/fetch names ("report", "prove"); false when none.
bool findSideDocTarget(const std::string& word, const SideDocKind*& kind, std::size_t& target);

// What a kind asks of the controller itself before its file is sent (a
// translation: the controller's revision, through the host link); false after
// saying why. True for kinds that ask nothing.
bool controllerAcceptsSend(const SideDocKind& kind, const LinkOptions& link, ConsolePlatform& console);

} // namespace rt::cli
