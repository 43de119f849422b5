#pragma once
// The frame of one configuration document: it owns the document, shows the
// folder tree and the program-code list, carries the document's commands (file,
// transfers with the controller, logs, link) and shows the online state. While
// the controller is being asked every command that would start a second
// exchange is disabled; the link keeps the window alive meanwhile.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "config/LogRetrieval.h"
#include "platform/Platform.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/FrameCommands.h"

class QAction;
class QPrinter;

namespace rt {
class CrigTenderDoc;
struct CodeEntry;
} // namespace rt

namespace rt::ui {

class CCheckResultsWindow;
class CCompareWindow;
class CDirectoryTreeView;
class CParamListView;

// A link given from outside (the command line): TCP/IP to an address and port.
struct TcpLinkRequest {
    std::uint32_t address = 0;
    int port = 0;

    // "HOST[:PORT]" with a dotted IPv4 host; nothing when it is not one.
    static std::optional<TcpLinkRequest> parse(const QString& text, int defaultPort);
};

class CConfigFrame : public CMainFrame {
    Q_OBJECT
public:
    // Command ids of the document's commands.
    enum Command : int {
        kCmdOptions = 143,
        kCmdRetry = 144,
        kCmdGoOffline = 145,
        kCmdReadFolder = 150,
        kCmdReadAll = 151,
        kCmdDumpFolder = 152,
        kCmdDumpAll = 153,
        kCmdEventLog = 162,
        kCmdAuditLog = 163,
        kCmdTransactionLog = 164,
        kCmdBrowse = 167,
        kCmdCompareController = 170,
        kCmdCompareFile = 171,
        kCmdCheckConfiguration = 172,
        kCmdTerminal = 32771,
        kCmdSave = 57603,
        kCmdSaveAs = 57604,
        kCmdPrint = 57607,
        kCmdPrintToPdf = 57608,
        kCmdPrintPreview = 57609,
    };
    static constexpr char kFileFilter[] = "rigTender Files (*.ml)|*.ml|All Files (*.*)|*.*||";
    static constexpr char kPdfFilter[] = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";

    // `platform` is what the document and the commands use to ask the user.
    CConfigFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);
    ~CConfigFrame() override;

    CrigTenderDoc& document() { return *m_document; }
    CDirectoryTreeView* treeView() const { return m_tree; }
    CParamListView* listView() const { return m_list; }
    QAction* action(int commandId) const;
    bool isBusy() const { return m_busy; }

    // A new, empty document: COM1 unit 1, or the given TCP link. Contacts nothing.
    void prepareNew(const std::optional<TcpLinkRequest>& link = std::nullopt);
    // Reads a ".ml" file into the document (its messages shown). Contacts nothing.
    bool loadFile(const QString& path);
    // The connection check with the program-mode test for the document's link.
    void connectToController();

    bool save();
    bool saveAs();
    void readSelectedFolder();
    void readAll();
    void dumpSelectedFolder();
    void dumpAll();
    void retrieveLog(LogKind kind);
    void retryCommunications();
    void goOffline();
    void communicationsOptions();
    void browseController();
    // The document's terminal emulator, opened or activated.
    void openTerminal();
    // Edits one program code through its dialog, and writes it when online.
    bool editEntry(CodeEntry& entry);

    // "Compare with rackPilot...": reads the controller into a hidden document
    // and shows what differs; nothing when the read did not complete.
    CCompareWindow* compareWithController();
    // "Compare with File...": asks for the file, or takes the one given.
    CCompareWindow* compareWithFile();
    CCompareWindow* compareWithFile(const QString& path);
    // "Check Configuration": the findings of the configuration check.
    CCheckResultsWindow* checkConfiguration();
    // Runs a command that talks to the controller, unless one is running already.
    bool runExclusive(const std::function<void()>& work);

    // Printing: the printer's pages; the selected folder only when asked.
    void printOn(QPrinter& printer, bool selectionOnly);
    void print();
    bool printToPdf();
    // Shows the printout page by page before it goes to a printer.
    void printPreview();
    // On the named printer (the default one when empty), without asking.
    void printToPrinter(const QString& printerName);

    // The status panes and the commands' availability after the state changed.
    void refreshState();

signals:
    void busyChanged(bool busy);
    // The frame is going and its document with it; nothing may use the document afterwards.
    void documentClosing();

protected:
    void addDocumentFileCommands(QMenu* fileMenu) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCommands();
    void buildControllerMenu();
    // Whether a command with this availability rule may run now.
    bool enabledNow(int rule) const;
    CCompareWindow* showComparison(std::unique_ptr<CrigTenderDoc> other, const QString& otherName);
    void closeWithDocument(QWidget* window);
    void setBusy(bool busy);
    void updateTitle();
    bool saveTo(const std::string& path);
    bool askToSaveChanges();
    QString linkDescription() const;

    Platform m_platform;
    std::unique_ptr<CrigTenderDoc> m_document;
    CDirectoryTreeView* m_tree = nullptr;
    CParamListView* m_list = nullptr;
    FrameCommands<CConfigFrame> m_commands;
    int m_observer = 0;
    bool m_busy = false;
};

} // namespace rt::ui
