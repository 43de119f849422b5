#pragma once
// Load and save of each document kind at half and at its largest size, beside
// plain reads and writes of the same number of bytes. Prints one line per kind
// and size: "file<TAB>KIND<TAB>RECORDS<TAB>BYTES<TAB>LOAD<TAB>READ<TAB>SAVE<TAB>WRITE"
// (median seconds of one call each), or "file<TAB>KIND<TAB>not built yet".
#include <string>

namespace rt {
struct Platform;
}

namespace rt::bench {

// False when a document could not be saved or loaded.
bool timeFiles(const Platform& platform, const std::string& folder, int rounds);

} // namespace rt::bench
