#pragma once
// The controller link of the configuration document chosen for a side-document
// transfer (ConfigDocumentChoice picks the document): TCP/IP when its port is 0.
#include <optional>

#include "transfer/TransferStarter.h"

namespace rt {

class Connection;

// Nothing without a connection (no configuration document open).
std::optional<ControllerLink> controllerLinkOf(const Connection* connection);

} // namespace rt
