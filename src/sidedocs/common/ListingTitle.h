#pragma once
// The title line of a side document's printout: "%s - %s" with the document's
// title and the local date and time of printing.
#include <ctime>
#include <string>

namespace rt {

std::string listingTitle(const std::string& title, std::time_t when);

} // namespace rt
