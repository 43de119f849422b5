#pragma once
// The event, audit and transaction logs, made up from their sizes so that
// every entry is known without storing it.
#include <optional>
#include <string>

namespace rt::sim {

class ControllerLogs {
public:
    ControllerLogs(unsigned events, unsigned audits, unsigned transactions, unsigned batches);

    unsigned events() const { return m_events; }
    unsigned audits() const { return m_audits; }
    unsigned transactions() const { return m_transactions; }
    unsigned batches() const { return m_batches; }

    // Entry texts; none when the entry does not exist.
    std::optional<std::string> event(unsigned sequence) const;
    std::optional<std::string> audit(unsigned sequence) const;
    std::optional<std::string> transaction(unsigned sequence) const;
    std::optional<std::string> userData(unsigned sequence) const;
    std::optional<std::string> batch(unsigned batch, unsigned sequence) const;
    std::optional<std::string> batchUserData(unsigned batch, unsigned sequence) const;

    // The printed report of a transaction, lines ending in CR LF, closed by a
    // form feed and CR LF.
    std::optional<std::string> report(unsigned sequence) const;

private:
    static std::string stamp(unsigned sequence);
    bool hasTransaction(unsigned sequence) const;

    unsigned m_events;
    unsigned m_audits;
    unsigned m_transactions;
    unsigned m_batches;
};

} // namespace rt::sim
