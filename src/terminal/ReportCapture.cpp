/*
 * Copies the report a controller sends after "PT" from the communications link into REPORT.TXT, or
 * into the terminal log while it is open. The file is created first in every case, and creating it
 * truncates any older copy. Reading goes byte by byte until a read fails or the form feed ends the
 * report. A network link gets a shorter per-byte time-out for the duration of the loop.
 */
#include "terminal/ReportCapture.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace rt {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kFormFeed = '\f';
// The controller ends the report with a line end after the form feed.
constexpr int kBytesAfterFormFeed = 2;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reading one byte in count mode, anything other than exactly one byte read ends the capture, as a
// time-out does.
bool readByte(CCommLink& link, char& byte) { return link.Read({&byte, 1}, 1, CCommLink::kCountMode) == 1; }

// Restores the link's own time-out however the capture ends.
class TimeoutOverride {
public:
    // m_saved is read even when m_apply is false, but only an applied override is restored in the
    // destructor.
    TimeoutOverride(CCommLink& link, bool apply) : m_link(link), m_saved(link.readTimeoutMs()), m_apply(apply)
    {
        if (m_apply)
            m_link.setReadTimeoutMs(kReportNetworkTimeoutMs);
    }
    ~TimeoutOverride()
    {
        if (m_apply)
            m_link.setReadTimeoutMs(m_saved);
    }
    TimeoutOverride(const TimeoutOverride&) = delete;
    TimeoutOverride& operator=(const TimeoutOverride&) = delete;

private:
    CCommLink& m_link;
    int m_saved;
    bool m_apply;
};

} // namespace

void CaptureReport(ReportCaptureContext& context, const std::string& folder)
{
    const std::string path = (std::filesystem::path(folder) / kReportFileName).string();
    // The file is opened in "w" mode even when the report goes to the log, so a log capture still
    // leaves an empty REPORT.TXT behind.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file)
        return;
    const bool toLog = context.log.IsOpen();
    {
        TimeoutOverride timeout(context.link, context.link.IsNetwork());
        context.showMessage("Capturing report to file REPORT.TXT... ");
        char byte = 0;
        while (readByte(context.link, byte)) {
            if (byte == kCarriageReturn)
                continue;
            if (toLog)
                context.log.Write(std::string_view(&byte, 1));
            else
                std::fputc(static_cast<unsigned char>(byte), file.get());
            if (byte == kFormFeed) {
                // The line end after the form feed is read and dropped so it is not left on the
                // link for the next command. A failed read stops early.
                for (int i = 0; i < kBytesAfterFormFeed && readByte(context.link, byte); ++i) {
                }
                break;
            }
        }
        // Closing here flushes the file before the message and before the shell opens it.
        file.reset();
        context.showMessage("Report captured. ");
    }
    if (!toLog)
        context.shell.openDocument(path);
}

} // namespace rt
