#pragma once
// The frame of one report definition: it owns the report, shows it in a
// CReportView and carries the report's commands (file, edit, options). The display
// frame is the same frame made of a ReportFrameKind of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "sidedocs/report/CReport.h"
#include "ui/shell/CDocFrame.h"
#include "ui/shell/FrameCommands.h"

class QAction;
class QMenu;
class QPrinter;

namespace rt::ui {

class CReportView;

// What a frame of the report family is made of: its document and view, its names
// and the words of its transfer commands.
struct ReportFrameKind {
    const char* objectName;
    const char* untitled; // "Report": new documents are "Report1", "Report2"...
    int* untitledCount;   // the numbers given to new documents of the kind so far
    const char* fileFilter;
    const char* extension;
    const char* readText; // "&Read Report from rackPilot.net"
    const char* dumpText; // "&Dump Report to rackPilot.net"
    bool hasOptions;      // "&Options for Report..."
    std::unique_ptr<CReport> (*makeDocument)();
    CReportView* (*makeView)(CReport& document, const Platform& platform);
};

class CReportFrame : public CDocFrame {
    Q_OBJECT
public:
    enum Command : int {
        kCmdInsertNew = 11870,
        kCmdEditSelected = 11871,
        kCmdRead = 11872,
        kCmdDump = 11873,
        kCmdOptions = 11874,
        kCmdCut = 57635,
        kCmdCopy = 57634,
        kCmdPaste = 57637,
        kCmdSave = 57603,
        kCmdSaveAs = 57604,
        kCmdPrint = 57607,
        kCmdPrintToPdf = 57608,
    };
    static constexpr char kFileFilter[] =
        "rackPilot.net Report Definition File (*.RPM)|*.RPM|All Files (*.*)|*.*||";
    static constexpr char kExtension[] = ".RPM";

    CReportFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);
    ~CReportFrame() override;

    CReport& document() { return *m_document; }
    CReportView* view() const { return m_view; }
    QAction* action(int commandId) const;
    const std::string& path() const { return m_path; }
    std::string title() const;

    // Reads a ".RPM" file into the report (its message shown when it cannot).
    bool loadFile(const QString& path);
    bool save();
    bool saveAs();

    // The sample of the report: "%s Sample - Printed %s " and the grid's lines.
    int printOn(QPrinter& printer);
    void print();
    bool printToPdf();

    // "&Dump Report to rackPilot.net": sends this report.
    void dumpReport();
    // "&Read Report from rackPilot.net": a new frame of the same kind reads into its
    // document; that frame, or none when it closed at once.
    CReportFrame* readReport();
    SideDocTransfer& transfer() { return *m_transfer; }
    // Where a transfer's link comes from (the chosen configuration document unless
    // replaced), and what is done to each transfer before it starts; a frame made
    // for a read takes both from the frame that made it.
    void setLinkSource(SideDocTransfer::LinkSource source) { m_linkSource = std::move(source); }
    using TransferSetup = std::function<void(SideDocTransfer&)>;
    void setTransferSetup(TransferSetup setup) { m_transferSetup = std::move(setup); }

protected:
    CReportFrame(RigTenderApp& app, const Platform& platform, const ReportFrameKind& kind, QWidget* parent);
    // An empty frame of the same kind, the target of a read.
    virtual CReportFrame* makeSibling();
    const Platform& platform() const { return m_platform; }

    void addDocumentFileCommands(QMenu* fileMenu) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCommands();
    void buildMenus();
    void updateCommands();
    void updateTitle();
    bool saveTo(const std::string& path);
    bool askToSaveChanges();
    void startRead();
    void readFinished(bool converted);
    SideDocTransfer::TargetChooser targetChooser();

    Platform m_platform;
    const ReportFrameKind& m_kind;
    std::unique_ptr<CReport> m_document;
    std::string m_path;
    std::string m_untitled;
    CReportView* m_view = nullptr;
    std::vector<FrameCommand<CReportFrame>> m_commandTable;
    FrameCommands<CReportFrame> m_commands;
    std::unique_ptr<SideDocTransfer> m_transfer;
    SideDocTransfer::LinkSource m_linkSource;
    TransferSetup m_transferSetup;
};

} // namespace rt::ui
