#pragma once
// Runs the desktop program's own operations under the event-loop watchdog, in a
// session on the controller simulator: Read All, Dump All and the transaction
// log walk (each timed beside the raw-socket client replaying the same
// commands), a macro with DELAY and WAITFOR, a 1 MB FTP download and upload,
// and the opening, sorting and scrolling of the largest side documents; then
// the session's peak memory with every document kind open. Prints tab-separated
// rows that scripts/bench turns into its table:
//   timed  NAME  DESKTOP_SECONDS  RAW_SECONDS  REQUESTS
//   stall  NAME  LONGEST_GAP_MS | not built yet | not offered | failed  [WHERE IT ENDED]
//   memory PEAK_KB  KINDS_OPEN  KINDS_NOT_BUILT
#include <QString>
#include <functional>
#include <string>

namespace rt::ui {
class CConfigFrame;
class QtPlatform;
class RigTenderApp;
} // namespace rt::ui

namespace rt::bench {

class StallWatch;

struct SessionOptions {
    QString link;          // HOST:PORT of the simulator
    QString simLog;        // its command log
    QString replayTool;    // rt-bench-replay
    QString folder;        // scratch folder (macro, log file, documents, downloads)
    int repeats = 3;       // runs of each operation timed beside the raw client
    int ftpPort = 0;       // the loopback FTP server
    QString ftpPassword;
    QString ftpFile;       // a 1 MB file in the server's root
};

class DesktopSession {
public:
    DesktopSession(ui::RigTenderApp& app, ui::QtPlatform& qt, StallWatch& watch, const SessionOptions& options);

    // False when the simulator did not answer.
    bool connect();
    // False when an operation failed.
    bool run();

private:
    bool timeBesideRaw(const char* name, const std::function<bool()>& operation);
    bool watchStall(const std::string& name, const std::function<bool()>& operation);
    bool readAll();
    bool dumpAll();
    bool walkTransactionLog();
    bool runMacro();
    bool transferFile(bool upload);
    bool sideDocuments();
    void reportMemory();

    ui::RigTenderApp& m_app;
    ui::QtPlatform& m_qt;
    StallWatch& m_watch;
    SessionOptions m_options;
    ui::CConfigFrame* m_frame = nullptr;
    int m_kindsOpen = 0;
    std::string m_kindsNotBuilt;
};

} // namespace rt::bench
