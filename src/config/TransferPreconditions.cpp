/*
 * Decides from the document's online state alone whether a read or a dump may run. CheckNow first
 * refreshes that state through the connection check, then reuses Refusal, so a window and a script
 * give the same message.
 */
#include "config/TransferPreconditions.h"

#include "config/CrigTenderDoc.h"

namespace rt {

std::optional<std::string> TransferPreconditions::Refusal(const CrigTenderDoc& document, TransferKind kind)
{
    const int state = document.onlineState();
    if (state < kStateReadOnly)
        return std::string(kNotResponding);
    if (kind == TransferKind::Dump && state < kStateOnline)
        return std::string(kNoProgramMode);
    return std::nullopt;
}

bool TransferPreconditions::CheckNow(CrigTenderDoc& document, TransferKind kind)
{
    document.connection().CheckConnection(kind == TransferKind::Read);
    const auto refusal = Refusal(document, kind);
    if (refusal)
        document.platform().prompt.message(*refusal, {}, kMsgOk | kMsgIconError);
    return !refusal;
}

} // namespace rt
