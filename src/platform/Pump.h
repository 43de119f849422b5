#pragma once
// Lets the user interface handle pending events while the core waits on a link,
// a delay or a transfer, so the window stays alive.
namespace rt {

class Pump {
public:
    virtual ~Pump() = default;
    // Handles what is pending and returns at once; `maxWaitMs` lets an
    // implementation sleep up to that long when nothing is pending.
    virtual void pumpEvents(int maxWaitMs = 0) = 0;
};

} // namespace rt
