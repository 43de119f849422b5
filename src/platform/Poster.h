#pragma once
// Hands a call to the user-interface thread, to run later. Worker threads and the
// macro runner report only through it.
#include <functional>

namespace rt {

class Poster {
public:
    virtual ~Poster() = default;
    virtual void post(std::function<void()> call) = 0;
};

} // namespace rt
