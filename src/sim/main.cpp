// rackpilot-sim: a rackPilot controller on loopback TCP and a pseudo-terminal,
// for tests, the demo and users without hardware.
#include <cstdio>
#include <string>

#include "sim/SimOptions.h"
#include "sim/SimServer.h"

int main(int argc, char** argv)
{
    rt::sim::SimOptions options;
    std::string error;
    if (!rt::sim::parseSimOptions(argc, argv, options, error)) {
        if (error.empty()) {
            std::fputs(rt::sim::simUsage(), stdout);
            return 0;
        }
        std::fprintf(stderr, "rackpilot-sim: %s (see --help)\n", error.c_str());
        return 2;
    }
    rt::sim::SimServer server(options);
    if (!server.open(error)) {
        std::fprintf(stderr, "rackpilot-sim: %s\n", error.c_str());
        return 1;
    }
    return server.run();
}
