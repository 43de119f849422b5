#pragma once
// Where everything the tests talk to listens: the loopback address only.
#include <cstdint>
#include <string>

namespace rt::test {

// 127.0.0.1, first octet most significant, as a document keeps an address.
inline constexpr std::uint32_t kLoopback = 0x7F000001u;

// "127.0.0.1:PORT", as the command lines take a link.
std::string loopbackAddress(int port);

// A loopback port with nobody listening on it.
unsigned short unusedLoopbackPort();

} // namespace rt::test
