#pragma once
// Copies one of the controller's three numbered logs (events, program changes,
// transactions) into a text file the user names, newest entry first, and hands
// a transaction log on to the spreadsheet template or the file's own viewer.
#include <cstdint>
#include <string>

#include "comm/CHostProtocol.h"
#include "platform/Platform.h"

namespace rt {

class CrigTenderDoc;

enum class LogKind { Event, Audit, Transaction };

// How one retrieval ended. Every ending but Written and Cancelled has been
// reported to the user already.
enum class LogOutcome {
    Written,        // the walk reached the oldest entry (or a rejection) and the file is complete
    Cancelled,      // the user cancelled the walk; the file keeps what was written
    Incomplete,     // the walk reached the end, but some entries could not be read; the count was shown
    LinkLost,       // the controller stopped answering midway; "not responding" was shown
    NotStarted,     // no controller to ask, or the newest-number command failed; no file was touched
    NoFileChosen,   // the save dialog was cancelled
    FileFailed,     // the file could not be created or written
};

// The fixed texts and commands of one log.
struct LogTraits {
    const char* newestCommand;  // "ES"
    const char* suffix;         // "-EventLog.txt"
    const char* dialogTitle;
    const char* caption;        // progress window
};

const LogTraits& traitsOf(LogKind kind);

// The document's "... Log to File..." commands, which need the controller online
// (state 2 or more).
LogOutcome RetrieveLog(CrigTenderDoc& document, LogKind kind);

class LogRetrieval {
public:
    // A controller answers a batch number only up to its batch count; past it a
    // walk would never end against one that keeps answering.
    static constexpr unsigned kMaxBatches = 50;
    static constexpr int kProgressRange = 2000;
    static constexpr const char* kTemplateFile = "rigTenderDataTemplate.xls";
    // The registry key of the template's settings, as a profile section.
    static constexpr const char* kTemplateSection = "VB and VBA Program Settings/rigTenderDataTemplate/TranslogData";
    static constexpr const char* kTemplateValue = "LogFileName";

    // `title` is the document's title; the default file name is made from it.
    LogRetrieval(const Platform& platform, CHostProtocol& protocol, std::string title);

    LogOutcome RetrieveLog(LogKind kind);

    // The title up to its last "." (when one follows the first character) and
    // the log's suffix: "Rack7.ml" gives "Rack7-AuditLog.txt".
    static std::string DefaultFileName(const std::string& title, LogKind kind);

private:
    class Walk;

    bool readNewestNumber(const LogTraits& traits, std::uint32_t& newest);
    void handOver(const std::string& path);

    Platform m_platform;
    CHostProtocol& m_protocol;
    std::string m_title;
};

} // namespace rt
