/*
 * Runs the card database window. The frame owns the database, its list view, a SideDocTransfer
 * bound to the database, and a command table that fills the File and Edit menus. Record edits and
 * deletions go through changed, which refreshes the view and the modified marker in the title.
 * Sending uses this frame's database, while reading always opens a new frame that closes itself
 * when nothing was converted. A transfer's link comes from a configuration document that the
 * application asks for through m_linkSource.
 */
#include "ui/sidedocs/carddb/CDatabaseFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>

#include "config/CrigTenderDoc.h"
#include "sidedocs/carddb/DatabaseListing.h"
#include "sidedocs/common/ControllerLinkOf.h"
#include "ui/platform/PrintPages.h"
#include "ui/platform/QtText.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/DocumentSaving.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/carddb/CDatabaseRecordDlg.h"
#include "ui/sidedocs/carddb/CDatabaseView.h"
#include "ui/sidedocs/carddb/DatabaseModel.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// The menu each command belongs in; addTo takes the entries whose place matches.
enum Place : int { kFileMenu, kEditMenu };
constexpr int kAlways = 0;

// Each entry gives the command id, label, shortcut and the frame member it calls.
const FrameCommand<CDatabaseFrame> kCommands[] = {
    {CDatabaseFrame::kCmdSave, "&Save", "Ctrl+S", [](CDatabaseFrame& f) { f.save(); }, kAlways, kFileMenu, true},
    {CDatabaseFrame::kCmdSaveAs, "Save &As...", "", [](CDatabaseFrame& f) { f.saveAs(); }, kAlways, kFileMenu,
     false},
    {CDatabaseFrame::kCmdPrint, "&Print...", "Ctrl+P", [](CDatabaseFrame& f) { f.print(); }, kAlways, kFileMenu,
     true},
    {CDatabaseFrame::kCmdPrintToPdf, "Print to P&DF...", "", [](CDatabaseFrame& f) { f.printToPdf(); }, kAlways,
     kFileMenu, false},
    {CDatabaseFrame::kCmdEditRecord, "&Edit Record...", "", [](CDatabaseFrame& f) { f.editSelected(); }, kAlways,
     kEditMenu, false},
    {CDatabaseFrame::kCmdDelete, "&Delete", "Del", [](CDatabaseFrame& f) { f.deleteSelected(); }, kAlways,
     kEditMenu, false},
    {CDatabaseFrame::kCmdFind, "&Find...", "Ctrl+F", [](CDatabaseFrame& f) { f.showFind(); }, kAlways, kEditMenu,
     true},
    {CDatabaseFrame::kCmdRead, "&Read all driver card entries from rackPilot.net", "",
     [](CDatabaseFrame& f) { f.readFromController(); }, kAlways, kEditMenu, true},
    {CDatabaseFrame::kCmdDump, "&Dump driver card database to rackPilot.net", "",
     [](CDatabaseFrame& f) { f.dumpToController(); }, kAlways, kEditMenu, false},
};

constexpr char kEditMenuTitle[] = "&Edit";
constexpr char kCannotOpen[] = "Unable to open %1: %2";
constexpr char kCannotSave[] = "Unable to save %1: %2";

} // namespace

CDatabaseFrame::CDatabaseFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CDocFrame(app, parent), m_platform(platform),
      m_runRecordDialog([](CDatabaseRecordDlg& dialog) { return dialog.exec(); }),
      m_beep([](int, int) { QApplication::beep(); })
{
    setObjectName(QStringLiteral("CDatabaseFrame"));
    // The view is built on the database and platform before setCentralWidget takes ownership of
    // it.
    m_view = new CDatabaseView(m_database, m_platform);
    setCentralWidget(m_view);
    connect(m_view, &CDatabaseView::editRequested, this, [this](int row) { editRow(row); });
    connect(m_view, &CDatabaseView::deleteRequested, this, [this] { deleteSelected(); });
    m_transfer = std::make_unique<SideDocTransfer>(m_platform, m_database);
    m_linkSource = [this] {
        // A configuration document is chosen on each call; when none is chosen, controllerLinkOf
        // is given a null connection.
        CrigTenderDoc* chosen = this->app().chooseConfigDocument();
        return controllerLinkOf(chosen != nullptr ? &chosen->connection() : nullptr);
    };
    m_commands.build(*this, kCommands);
    buildMenus();
    resize(860, 520);
    updateTitle();
}

CDatabaseFrame::~CDatabaseFrame()
{
    // A job still running reports to the transfer, which goes before the database.
    m_transfer.reset();
}

void CDatabaseFrame::buildMenus()
{
    auto* edit = new QMenu(QString::fromLatin1(kEditMenuTitle), this);
    edit->setObjectName(QStringLiteral("editMenu"));
    // After "&File", before "&View".
    const QList<QAction*> menus = menuBar()->actions();
    // With fewer than two menu bar entries the insert position is null, and Edit goes at the end.
    menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, edit);
    m_commands.addTo(edit, kEditMenu);
}

void CDatabaseFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    m_commands.addTo(fileMenu, kFileMenu);
}

QAction* CDatabaseFrame::action(int commandId) const
{
    return m_commands.action(commandId);
}

std::string CDatabaseFrame::title() const
{
    // An unsaved database gets the fixed new title; a saved one shows only its file name, without
    // the folder.
    return m_path.empty() ? carddb::CDatabase::kNewTitle : fromQt(QFileInfo(toQt(m_path)).fileName());
}

void CDatabaseFrame::updateTitle()
{
    // Qt shows "[*]" only while windowModified is set, and the next line takes that from the
    // database.
    setWindowTitle(toQt(title()) + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
    setWindowModified(m_database.isModified());
}

void CDatabaseFrame::changed(std::optional<std::size_t> select)
{
    m_view->refresh(select ? std::optional<int>(static_cast<int>(*select)) : std::nullopt);
    updateTitle();
}

bool CDatabaseFrame::loadFile(const QString& path)
{
    std::string message;
    const std::string file = fromQt(path);
    // On a failed load the path stays as it was and an error box shows the file and the reason.
    if (!m_database.load(file, message)) {
        m_platform.prompt.message(formatMessage(kCannotOpen, {file, message}), kMsgOk | kMsgIconError);
        return false;
    }
    m_path = file;
    changed(std::nullopt);
    return true;
}

bool CDatabaseFrame::saveTo(const std::string& path)
{
    std::string message;
    if (!m_database.save(path, message)) {
        m_platform.prompt.message(formatMessage(kCannotSave, {path, message}), kMsgOk | kMsgIconError);
        return false;
    }
    m_path = path;
    // The modified flag is cleared only after a successful save, and the recent file list is
    // updated and written to the profile at once.
    m_database.setModified(false);
    app().recentFiles().add(path);
    app().recentFiles().save(m_platform.profile);
    updateTitle();
    return true;
}

bool CDatabaseFrame::save()
{
    // An untitled database goes through Save As.
    return m_path.empty() ? saveAs() : saveTo(m_path);
}

bool CDatabaseFrame::saveAs()
{
    const std::optional<std::string> path =
        DocumentSaving::chooseSaveAsPath(m_platform.files, m_path, title(), kFileFilter, kExtension);
    // A cancelled file dialog returns false, the same as a failed save.
    return path && saveTo(*path);
}

bool CDatabaseFrame::editRow(int row)
{
    // row may equal the record count, meaning a new record: with 3 records, row 3 opens an empty
    // dialog and inserts, and row 4 is refused.
    if (row < 0 || static_cast<std::size_t>(row) > m_database.size())
        return false;
    const bool adding = static_cast<std::size_t>(row) == m_database.size();
    CDatabaseRecordDlg dialog(adding ? std::string() : m_database.record(static_cast<std::size_t>(row)),
                              m_platform.prompt, this);
    if (m_runRecordDialog(dialog) != QDialog::Accepted)
        return false;
    // Both insert and replace return the position that changed passes on to the view.
    changed(adding ? m_database.insert(dialog.record())
                   : m_database.replace(static_cast<std::size_t>(row), dialog.record()));
    return true;
}

bool CDatabaseFrame::editSelected()
{
    const std::optional<int> row = m_view->selectedRow();
    return row && editRow(*row);
}

void CDatabaseFrame::deleteSelected()
{
    const std::optional<int> row = m_view->selectedRow();
    if (!row)
        return;
    // A selection at or past the record count has no record to remove, so it beeps instead.
    if (static_cast<std::size_t>(*row) >= m_database.size()) {
        m_beep(kBeepHertz, kBeepMs);
        return;
    }
    m_database.remove(static_cast<std::size_t>(*row));
    // changed gets the removed index, which now holds the record that followed it.
    changed(static_cast<std::size_t>(*row));
}

void CDatabaseFrame::showFind()
{
    m_view->showFind();
}

bool CDatabaseFrame::dumpToController()
{
    // The optional setup hook runs on the transfer before each send or read.
    if (m_transferSetup)
        m_transferSetup(*m_transfer);
    return m_transfer->send(m_linkSource, {});
}

CDatabaseFrame* CDatabaseFrame::readFromController()
{
    // A read always fills a new frame, which gets this frame's link source and setup hook, so the
    // current database is never overwritten.
    auto* target = new CDatabaseFrame(app(), m_platform);
    target->m_linkSource = m_linkSource;
    target->m_transferSetup = m_transferSetup;
    app().addFrame(target);
    QPointer<CDatabaseFrame> alive(target);
    target->startRead();
    // startRead can close the new frame before returning; the QPointer notices if it was deleted,
    // and an invisible frame also gives nullptr.
    return alive && alive->isVisible() ? alive.data() : nullptr;
}

void CDatabaseFrame::startRead()
{
    if (m_transferSetup)
        m_transferSetup(*m_transfer);
    // The finish handler is set before read starts, so any report from the job reaches
    // readFinished.
    m_transfer->onReadFinished = [this](bool converted) { readFinished(converted); };
    // A read that cannot start is handled as one that finished with nothing converted.
    if (!m_transfer->read(m_linkSource, {}))
        readFinished(false);
}

void CDatabaseFrame::readFinished(bool converted)
{
    if (!converted) {
        // The new database never held anything: it goes without asking.
        m_database.setModified(false);
        close();
        return;
    }
    changed(std::nullopt);
    activateWindow();
    raise();
}

int CDatabaseFrame::printOn(QPrinter& printer)
{
    // The listing keeps its own page length, whatever the paper holds.
    return PrintPages::paint(printer, [this](int) {
        // The page argument is ignored: the listing is laid out from the database, title and
        // current time.
        return carddb::DatabaseListing::layOut(m_database, title(), m_platform.clock.now());
    });
}

void CDatabaseFrame::print()
{
    PrintPages::throughDialog(this, [this](QPrinter& printer) { return printOn(printer); });
}

bool CDatabaseFrame::printToPdf()
{
    return PrintPages::toPdf(m_platform.files, title(), [this](QPrinter& printer) { return printOn(printer); });
}

bool CDatabaseFrame::askToSaveChanges()
{
    // An unmodified database may close at once; otherwise the user is asked, and choosing to save
    // closes only if the save succeeds.
    return !m_database.isModified()
           || DocumentSaving::askToSaveChanges(m_platform.prompt, title(), [this] { return save(); });
}

void CDatabaseFrame::closeEvent(QCloseEvent* event)
{
    // A transfer in progress owns the database until its job reports.
    if (m_transfer->busy() || !askToSaveChanges()) {
        // The close is refused, and the window stays open.
        event->ignore();
        return;
    }
    CDocFrame::closeEvent(event);
}

} // namespace rt::ui
