/*
 * Builds every log entry on demand from its sequence number and the configured counts, so the same
 * sequence always gives the same text. A sequence outside 1 to the matching count gives no entry.
 * Batches and user data hang off an existing transaction, and report joins the transaction line
 * with each batch line. stamp and batchVolume depend only on their arguments, so the gross total
 * of a transaction always matches the sum of its batch lines.
 */
#include "sim/ControllerLogs.h"

#include <array>

#include "util/Format.h"

namespace rt::sim {

namespace {

// Indexed by sequence modulo six, so sequence 6 gives "Power Up" and sequence 7 gives "Program
// Mode Entered".
const std::array<const char*, 6> kEventTexts = {
    "Power Up", "Program Mode Entered", "Program Mode Exited",
    "Alarm Reset", "Power Fail", "Date/Time Changed",
};

const std::array<const char*, 4> kProducts = {"Regular", "Premium", "Diesel", "Ethanol"};

// Gross volume of one batch, from 1000 to 2750 in steps of 250; batch 1 of transaction 2 gives
// 1000 + 250 * 3 = 1750. Both transaction and batch use it, which keeps the totals consistent.
unsigned batchVolume(unsigned batch, unsigned sequence) { return 1000u + 250u * ((batch + sequence) % 8u); }

} // namespace

ControllerLogs::ControllerLogs(unsigned events, unsigned audits, unsigned transactions, unsigned batches)
    : m_events(events), m_audits(audits), m_transactions(transactions), m_batches(batches)
{
}

// A made-up but stable date and time, one entry every 37 minutes.
std::string ControllerLogs::stamp(unsigned sequence)
{
    // Example: sequence 40 is minute 1480, which gives day 2, hour 0 and minute 40, so "02/02/24
    // 00:40". Days wrap after 28 and hours after 24.
    const unsigned minutes = sequence * 37u;
    const unsigned day = 1u + (minutes / 1440u) % 28u;
    return rt::format("02/%02u/24 %02u:%02u", day, (minutes / 60u) % 24u, minutes % 60u);
}

bool ControllerLogs::hasTransaction(unsigned sequence) const
{
    return sequence >= 1 && sequence <= m_transactions;
}

std::optional<std::string> ControllerLogs::event(unsigned sequence) const
{
    if (sequence < 1 || sequence > m_events)
        return std::nullopt;
    return rt::format("%s Event %u %s", stamp(sequence).c_str(), sequence,
                      kEventTexts[sequence % kEventTexts.size()]);
}

std::optional<std::string> ControllerLogs::audit(unsigned sequence) const
{
    if (sequence < 1 || sequence > m_audits)
        return std::nullopt;
    // Sequence 7 gives code number 107 and "1 -> 0"; the code number always lies within 100 to
    // 199.
    return rt::format("%s Change %u SY %03u %u -> %u", stamp(sequence).c_str(), sequence,
                      100u + sequence % 100u, sequence % 2u, (sequence + 1u) % 2u);
}

std::optional<std::string> ControllerLogs::transaction(unsigned sequence) const
{
    if (!hasTransaction(sequence))
        return std::nullopt;
    unsigned total = 0;
    for (unsigned b = 1; b <= m_batches; ++b)
        total += batchVolume(b, sequence);
    return rt::format("%s Trans %u Batches %u Gross %u", stamp(sequence).c_str(), sequence, m_batches, total);
}

std::optional<std::string> ControllerLogs::userData(unsigned sequence) const
{
    if (!hasTransaction(sequence))
        return std::nullopt;
    return rt::format("Driver %u Carrier %u", 100u + sequence, 7u);
}

std::optional<std::string> ControllerLogs::batch(unsigned batch, unsigned sequence) const
{
    if (!hasTransaction(sequence) || batch < 1 || batch > m_batches)
        return std::nullopt;
    // The product index is batch modulo four, so batch 1 is Premium and batch 4 is Regular; net is
    // always 3 below gross.
    return rt::format("Batch %u %s Gross %u Net %u", batch, kProducts[batch % kProducts.size()],
                      batchVolume(batch, sequence), batchVolume(batch, sequence) - 3u);
}

// The host asks the batch user data with the batch number that ended its walk
// over the batches, one past the last.
std::optional<std::string> ControllerLogs::batchUserData(unsigned batch, unsigned sequence) const
{
    if (!hasTransaction(sequence) || batch < 1 || batch > m_batches + 1)
        return std::nullopt;
    return rt::format("Batch %u User data", batch);
}

std::optional<std::string> ControllerLogs::report(unsigned sequence) const
{
    const auto head = transaction(sequence);
    if (!head)
        return std::nullopt;
    std::string text = "TRANSACTION REPORT\r\n" + *head + "\r\n";
    for (unsigned b = 1; b <= m_batches; ++b)
        text += *batch(b, sequence) + "\r\n";
    text += "END OF REPORT\r\n\f\r\n";
    return text;
}

} // namespace rt::sim
