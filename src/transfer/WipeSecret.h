#pragma once
// Access codes pass through the transfer code as FTP passwords; their bytes are cleared
// before the memory is given back.
#include <algorithm>
#include <string>

namespace rt {

inline void wipeSecret(std::string& secret)
{
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

} // namespace rt
