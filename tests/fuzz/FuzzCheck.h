#pragma once
// A broken invariant stops the run the way a sanitizer does, so that libFuzzer
// and the replay driver both keep the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace rt::fuzz {

inline void check(bool condition, const char* what, std::source_location where = std::source_location::current())
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%u: fuzz check failed: %s\n", where.file_name(), static_cast<unsigned>(where.line()),
                 what);
    std::abort();
}

} // namespace rt::fuzz
