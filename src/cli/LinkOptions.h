#pragma once
// The link options every command that talks to a controller shares:
//   --tcp HOST[:PORT]              TCP/IP to HOST (IPv4 dotted), port 7734 by default
//   --serial DEVICE                a serial device, used as COM1
//   --settings "38400,N,8,1"       its line settings
//   --protocol 0|1                 its framing: 0 terminal, 1 minicomputer (default)
//   --address N                    its unit address, 0 to 99 (default 1)
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "cli/CliArguments.h"
#include "comm/Connection.h"
#include "platform/Profile.h"

namespace rt::cli {

struct LinkOptions {
    bool tcp = true;
    std::uint32_t ipAddress = 0;
    int tcpPort = 0;
    std::string device;
    std::string settings;
    int protocol = 1;
    int address = 1;
};

// The names of the link options that take a value, added to a command's own.
std::set<std::string> withLinkOptions(std::set<std::string> valueOptions);

// Reads the link options from parsed arguments; false with `error` set when they
// are missing, contradictory or malformed.
bool parseLinkOptions(CliArguments& arguments, LinkOptions& options, std::string& error);

// Reads --address as a serial unit address: false with `error` for a word that is
// no number, or with the setup dialog's refusal for a number out of range.
bool parseUnitAddress(CliArguments& arguments, std::optional<long>& address, std::string& error);

// Sets the connection's link from the options. A serial device becomes COM1 by
// its values in section "Comm" of `profile`.
void applyLinkOptions(const LinkOptions& options, Profile& profile, Connection& connection);

} // namespace rt::cli
