#pragma once
// Keeps the windows alive while the core waits on the interface thread.
#include "platform/Pump.h"

namespace rt::ui {

class QtPump : public Pump {
public:
    void pumpEvents(int maxWaitMs = 0) override;
};

} // namespace rt::ui
