/*
 * Turns a connection's settings into a controller link, or nothing without a connection.
 */
#include "sidedocs/common/ControllerLinkOf.h"

#include "comm/Connection.h"

namespace rt {

std::optional<ControllerLink> controllerLinkOf(const Connection* connection)
{
    if (!connection)
        return std::nullopt;
    return ControllerLink{connection->commPort() == 0, connection->ipAddress()};
}

} // namespace rt
