#pragma once
// Load and save of each document kind at half and at its largest size, beside
// plain reads and writes of the same number of bytes. Prints one line per kind
// and size, in seconds of one call:
//   file KIND RECORDS BYTES LOAD READ LOAD/READ SAVE WRITE SAVE/WRITE LOAD_CPU ENCODE_CPU LOAD_WARM READ_WARM
// LOAD and READ start with the file's pages dropped from the cache, as when a
// file is opened for the first time; WRITE synchronises as a save does; these
// are medians of calls made side by side, with the median ratio of the pairs.
// CPU: the least processor time of the thread (which other work on a shared
// machine does not stretch), for the comparison of sizes: the load, and the
// save's making of the bytes (its write is the system's); WARM: the least
// time with the file in the cache. Then, per kind, the growth from half to
// the largest size of the load's and the byte-making's processor time, sizes
// measured in turn (median ratio):
//   growth KIND HALF_RECORDS RECORDS LOAD_GROWTH ENCODE_GROWTH
// A kind not built yet prints
//   file KIND not built yet
#include <string>

namespace rt {
struct Platform;
}

namespace rt::bench {

// False when a document could not be saved or loaded.
bool timeFiles(const Platform& platform, const std::string& folder, int rounds);

} // namespace rt::bench
