#pragma once
// The controller's condition flags as the "EQ" answer shows them: six characters,
// each 0x30 plus four flag bits, in the layout the terminal's WAITFOR reads.
#include <chrono>
#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace rt::sim {

struct FlagPlace {
    const char* name;
    int position;
    int mask;
};

class StatusFlags {
public:
    static constexpr int kCharacters = 6;

    explicit StatusFlags(std::vector<FlagChange> changes);

    // Index in the flag table, or -1 (names compare ignoring case).
    static int indexOf(const std::string& name);

    // The text of the next "EQ" answer; applies the changes that are due.
    std::string answerEq();
    bool set(const std::string& name, bool value);
    bool isSet(const std::string& name) const;

private:
    void applyDueChanges();

    std::vector<FlagChange> m_changes;
    std::vector<bool> m_applied;
    int m_bits[kCharacters] = {};
    long m_eqCount = 0;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace rt::sim
