#include "comm/LinkLossWatch.h"

namespace rt {

bool LinkLossWatch::note(int status, const CCommLink& link)
{
    // Any answer at all, even a garbled one, shows that something is still there.
    m_timeouts = status == kCommTimeout ? m_timeouts + 1 : 0;
    if (link.PeerClosed() || m_timeouts >= kTimeoutsForLoss)
        m_lost = true;
    return m_lost;
}

} // namespace rt
