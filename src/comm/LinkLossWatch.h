#pragma once
// Tells a link that is gone from one that failed once, so that a long walk over
// program codes or log entries stops instead of waiting out every remaining one:
// the link counts as lost after kTimeoutsForLoss time-outs in a row, or at once
// when the other end closed the connection.
#include "comm/CCommLink.h"

namespace rt {

class LinkLossWatch {
public:
    static constexpr int kTimeoutsForLoss = 3;
    // What the user is told when a walk stops for a lost link.
    static constexpr const char* kNotResponding = "rackPilot.net not responding";

    // Notes how one exchange on `link` ended (its status); true once the link is lost.
    bool note(int status, const CCommLink& link);
    bool lost() const { return m_lost; }

private:
    int m_timeouts = 0;
    bool m_lost = false;
};

} // namespace rt
