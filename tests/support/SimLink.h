#pragma once
// A document's link pointed at a running simulator's TCP listener on loopback.
#include "comm/Connection.h"
#include "support/Loopback.h"
#include "support/SimProcess.h"

namespace rt::test {

inline void connectToSim(Connection& connection, const SimProcess& sim)
{
    connection.setLinkSettings(0, kLoopback);
    connection.setTcpPort(sim.tcpPort());
}

} // namespace rt::test
