#pragma once
// The frame of one equation set: it owns the set, shows its lines, and carries
// the set's commands (edit a line, clipboard, insert, delete, move, options,
// file, print).
#include <QPointer>
#include <map>
#include <memory>
#include <optional>

#include "platform/Platform.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "ui/shell/CDocFrame.h"

class QAction;
class QPrinter;

namespace rt::ui {

class CEquationView;

class CEquationFrame : public CDocFrame {
    Q_OBJECT
public:
    enum Command : int {
        kCmdEditLine = 11850,
        kCmdInsertNew = 11851,
        kCmdMoveUp = 11852,
        kCmdMoveDown = 11853,
        kCmdOptions = 11854,
        kCmdRead = 11855,
        kCmdDump = 11856,
        kCmdDelete = 57632,
        kCmdCopy = 57634,
        kCmdCut = 57635,
        kCmdPaste = 57637,
        kCmdSave = 57603,
        kCmdSaveAs = 57604,
        kCmdPrint = 57607,
        kCmdPrintToPdf = 57608,
    };
    // The private clipboard format of one line.
    static constexpr char kClipboardFormat[] = "RigTenderEquationItem";
    static constexpr char kFileFilter[] = "rackPilot.net Equation File (*.EQM)|*.EQM|All Files (*.*)|*.*||";
    static constexpr char kExtension[] = ".EQM";

    CEquationFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);
    ~CEquationFrame() override;

    equations::CEquationDoc& document() { return m_document; }
    CEquationView* view() const { return m_view; }
    QAction* action(int commandId) const;
    const std::string& path() const { return m_path; }
    // The transfers of this set with the controller (job settings for the tests).
    SideDocTransfer& transfer() { return *m_transfer; }

    // Reads an ".EQM" file into the set (its messages shown).
    bool loadFile(const QString& path);
    bool save();
    bool saveAs();

    void editLine();
    void insertNew();
    void cutLine();
    void copyLine();
    void pasteLine();
    void deleteLine();
    void moveUp();
    void moveDown();
    void showOptions();
    // "&Read Equations from rackPilot.net": a new set window that the read fills,
    // closed again when the read fails. The new window, or none when the read
    // did not start.
    CEquationFrame* readFromController();
    // "&Dump Equations to rackPilot.net".
    bool dumpToController();

    void printOn(QPrinter& printer);
    void print();
    bool printToPdf();

    // The list, the title and the commands after the set changed; `select` is the row to select.
    void refresh(std::optional<std::size_t> select);

protected:
    void addDocumentFileCommands(QMenu* fileMenu) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCommands();
    void buildEquationMenu();
    void updateCommands();
    // Runs the line dialog on `line`; the line as edited, nothing when cancelled.
    std::optional<equations::CEquation> runLineDialog(const equations::CEquation& line,
                                                      std::optional<std::size_t> editedIndex);
    bool saveTo(const std::string& path);
    bool askToSaveChanges();
    std::string title() const;
    SideDocTransfer::LinkSource linkSource();
    bool startRead(const SideDocTransfer::LinkSource& link);

    Platform m_platform;
    equations::CEquationDoc m_document;
    std::string m_path;
    std::string m_untitled;
    CEquationView* m_view = nullptr;
    std::map<int, QAction*> m_actions;
    std::unique_ptr<SideDocTransfer> m_transfer;
};

} // namespace rt::ui
