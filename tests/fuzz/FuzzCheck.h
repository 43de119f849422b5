#pragma once
// A broken invariant stops the run the way a sanitizer does, so that libFuzzer
// and the replay driver both keep the input that broke it. Every check's text
// is its own, which names the place.
#include <cstdio>
#include <cstdlib>

namespace rt::fuzz {

inline void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace rt::fuzz
