#pragma once
// The controller's side of one exchange: takes a command text and gives the
// answer text (and, for a printed report, the bytes that follow the answer).
#include <string>
#include <vector>

#include "sim/ControllerLogs.h"
#include "sim/ProgramMemory.h"
#include "sim/SimOptions.h"
#include "sim/StatusFlags.h"

namespace rt::sim {

struct Reply {
    std::string text;
    std::string trailer;   // raw bytes sent after the framed answer
};

class Controller {
public:
    explicit Controller(const SimOptions& options);

    // Loads the state file; false with a reason when it cannot be read.
    bool start(std::string& error);

    Reply handle(const std::string& command);

    // "NO" and the code in decimal, at least two digits.
    static std::string rejection(long code);

private:
    using Handler = Reply (Controller::*)(const std::string&);
    struct CommandEntry {
        const char* mnemonic;
        Handler handler;
    };
    static const std::vector<CommandEntry>& commandTable();

    const CommandRule* matchingRule(const std::string& command) const;
    const CodeRejection* codeRejection(const std::string& mnemonic, unsigned number) const;

    Reply readValue(const std::string& command);
    Reply writeValue(const std::string& command);
    Reply readLevel(const std::string& command);
    Reply writeLevel(const std::string& command);
    Reply leaveProgramMode(const std::string& command);
    Reply signature(const std::string& command);
    Reply status(const std::string& command);
    Reply resetFlag(const std::string& command);
    Reply printTransaction(const std::string& command);
    Reply upgradeFirmware(const std::string& command);
    Reply newestEvent(const std::string& command);
    Reply recallEvent(const std::string& command);
    Reply newestAudit(const std::string& command);
    Reply recallAudit(const std::string& command);
    Reply newestTransaction(const std::string& command);
    Reply recallTransaction(const std::string& command);
    Reply recallUserData(const std::string& command);
    Reply recallBatch(const std::string& command);

    const SimOptions& m_options;
    ProgramMemory m_memory;
    StatusFlags m_flags;
    ControllerLogs m_logs;
};

} // namespace rt::sim
