#pragma once
// Captures the transaction report a controller prints to the host after "PT":
// read from the link byte by byte up to the form feed, into REPORT.TXT, or into
// the terminal log while it is open.
#include <functional>
#include <string>

#include "comm/CCommLink.h"
#include "platform/Shell.h"
#include "terminal/TerminalLog.h"

namespace rt {

inline constexpr const char* kReportFileName = "REPORT.TXT";
// A network link waits this long for each report byte.
inline constexpr int kReportNetworkTimeoutMs = 500;

struct ReportCaptureContext {
    CCommLink& link;
    TerminalLog& log;
    Shell& shell;
    std::function<void(const std::string&)> showMessage; // the frame's message pane
};

// Creates `folder`/REPORT.TXT (replacing an older one) and copies the report
// into it without carriage returns; opens it with its default handler unless
// the report went to the log. A file that cannot be created skips the capture.
void CaptureReport(ReportCaptureContext& context, const std::string& folder);

} // namespace rt
