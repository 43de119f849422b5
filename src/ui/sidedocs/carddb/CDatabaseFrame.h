#pragma once
// The frame of one driver card database: it owns the database and its list, and
// carries its commands: edit, delete, find, save, print, and the read from and
// dump to a controller.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "ui/shell/CDocFrame.h"
#include "ui/shell/FrameCommands.h"

class QPrinter;

namespace rt::ui {

class CDatabaseRecordDlg;
class CDatabaseView;

class CDatabaseFrame : public CDocFrame {
    Q_OBJECT
public:
    enum Command : int {
        kCmdEditRecord = 11880,
        kCmdRead = 11881,
        kCmdDump = 11882,
        kCmdDelete = 57632,
        kCmdFind = 57636,
        kCmdSave = 57603,
        kCmdSaveAs = 57604,
        kCmdPrint = 57607,
        kCmdPrintToPdf = 57608,
    };
    static constexpr char kFileFilter[] = "rackPilot.net Database File (*.DDM)|*.DDM|All Files (*.*)|*.*||";
    static constexpr char kExtension[] = ".DDM";
    // The beep of a deletion on the empty row.
    static constexpr int kBeepHertz = 300;
    static constexpr int kBeepMs = 300;

    CDatabaseFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);
    ~CDatabaseFrame() override;

    carddb::CDatabase& database() { return m_database; }
    CDatabaseView* view() const { return m_view; }
    QAction* action(int commandId) const;
    const std::string& path() const { return m_path; }
    std::string title() const;
    SideDocTransfer& transfer() { return *m_transfer; }

    // Runs the record dialog modally; the tests answer it themselves.
    using RecordDialogRunner = std::function<int(CDatabaseRecordDlg& dialog)>;
    void setRecordDialogRunner(RecordDialogRunner runner) { m_runRecordDialog = std::move(runner); }
    // Sounds the beep; the tests count it instead.
    using Beeper = std::function<void(int hertz, int milliseconds)>;
    void setBeeper(Beeper beeper) { m_beep = std::move(beeper); }

    // Reads a ".DDM" file (its message shown when it cannot).
    bool loadFile(const QString& path);
    bool save();
    bool saveAs();

    // The record dialog on the row (the empty row adds a record); true when the
    // database changed.
    bool editRow(int row);
    bool editSelected();
    // The edit-clear command and ".": deletes the selected record, beeps on the
    // empty row, does nothing without a selection.
    void deleteSelected();
    // "&Find...".
    void showFind();

    // "&Read all driver card entries from rackPilot.net": a new database window
    // that the read fills, closed again when the read fails; that window, or
    // none when it closed at once.
    CDatabaseFrame* readFromController();
    // "&Dump driver card database to rackPilot.net".
    bool dumpToController();
    // Where a transfer's link comes from (the chosen configuration document unless
    // replaced), and what is done to each transfer before it starts; a frame made
    // for a read takes both from the frame that made it.
    void setLinkSource(SideDocTransfer::LinkSource source) { m_linkSource = std::move(source); }
    using TransferSetup = std::function<void(SideDocTransfer&)>;
    void setTransferSetup(TransferSetup setup) { m_transferSetup = std::move(setup); }

    int printOn(QPrinter& printer);
    void print();
    bool printToPdf();

protected:
    void addDocumentFileCommands(QMenu* fileMenu) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void updateTitle();
    // The list and the title after the records changed, with `select` selected.
    void changed(std::optional<std::size_t> select);
    bool saveTo(const std::string& path);
    bool askToSaveChanges();
    void startRead();
    void readFinished(bool converted);

    Platform m_platform;
    carddb::CDatabase m_database;
    std::string m_path;
    CDatabaseView* m_view = nullptr;
    FrameCommands<CDatabaseFrame> m_commands;
    std::unique_ptr<SideDocTransfer> m_transfer;
    SideDocTransfer::LinkSource m_linkSource;
    TransferSetup m_transferSetup;
    RecordDialogRunner m_runRecordDialog;
    Beeper m_beep;
};

} // namespace rt::ui
