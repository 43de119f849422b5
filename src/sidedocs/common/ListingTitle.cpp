/*
 * Builds a printout title from the document's title and a local time.
 */
#include "sidedocs/common/ListingTitle.h"

#include "util/Format.h"

namespace rt {

std::string listingTitle(const std::string& title, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char date[64] = {};
    // Month names follow the C locale; the format's trailing space stays at the title's end.
    std::strftime(date, sizeof date, "%B %d, %Y %H:%M ", &local);
    return format("%s - %s", title.c_str(), date);
}

} // namespace rt
