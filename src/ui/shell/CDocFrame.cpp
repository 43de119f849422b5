/*
 * Builds the top-level window of one document: the menu bar, a toolbar, and a status bar whose
 * panes show a configuration document's connection state and link. The constructor builds each
 * menu in turn. The File and Window menus are refilled each time they open, from the application's
 * document types, recent files and frames, so they follow changes made in any frame. Commands and
 * dropped local files are passed to the shared application object, and subclasses add their own
 * file commands through addDocumentFileCommands, which every File menu refill calls.
 */
#include "ui/shell/CDocFrame.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "ui/shell/AppTitle.h"
#include "ui/shell/HelpDesk.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/transfer/UpdateCheckUi.h"

namespace rt::ui {
namespace {

// One row of the state pane's table: an online state number and the text shown for it.
struct StateText {
    int state;
    const char* text;
};

// The blanks are part of the texts: they keep the pane's width steady.
const StateText kStateTexts[] = {
    {0, " ? Comm "},
    {1, " Offline  "},
    {2, " *READ ONLY* "},
    {3, " *ONLINE/ARM* "},
    {4, " *ONLINE* "},
};

} // namespace

CDocFrame::CDocFrame(RigTenderApp& app, QWidget* parent) : QMainWindow(parent), m_app(app)
{
    // The frame is deleted when it closes, which is why the Window menu reaches other frames only
    // through guarded pointers.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowTitle(QString::fromLatin1(kAppTitle));
    resize(640, 480);

    auto* toolBar = new QToolBar(QStringLiteral("Standard"), this);
    toolBar->setObjectName(QStringLiteral("standardToolBar"));
    addToolBar(toolBar);

    // buildFileMenu creates m_newActions and m_openAction, which the toolbar lines below use, so
    // it must come first; with no new-menu types the toolbar gets only Open.
    buildFileMenu();
    if (!m_newActions.isEmpty()) {
        m_newActions.front()->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        toolBar->addAction(m_newActions.front());
    }
    m_openAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    toolBar->addAction(m_openAction);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buildViewMenu(toolBar);
    buildOptionsMenu();
    buildWindowMenu();
    buildHelpMenu();
    buildStatusBar();
}

// Linear lookup in kStateTexts; any unlisted state, including a negative one, gives kNoState. For
// example 4 gives " *ONLINE* " and 7 gives three blanks.
QString CDocFrame::stateText(int onlineState)
{
    for (const StateText& entry : kStateTexts) {
        if (entry.state == onlineState)
            return QString::fromLatin1(entry.text);
    }
    return QString::fromLatin1(kNoState);
}

void CDocFrame::setConnectionState(int onlineState, const QString& linkDescription)
{
    // A negative state blanks both panes whatever link description is passed; state 0 and above
    // shows the description as given.
    const bool known = onlineState >= 0;
    m_statePane->setText(stateText(onlineState));
    m_linkPane->setText(known ? linkDescription : QString::fromLatin1(kNoState));
}

void CDocFrame::changeEvent(QEvent* event)
{
    // Only the change to active emits, so the application learns which frame is in use; the base
    // handler still runs for every change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated(this);
    QMainWindow::changeEvent(event);
}

QStringList CDocFrame::droppedFiles(const QMimeData* data)
{
    QStringList files;
    // Only URLs that name local files count; a drag carrying only web links gives an empty list,
    // and the frame then refuses the drag.
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

void CDocFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Not accepting the enter event when no local file is carried keeps Qt from offering a drop on
    // this frame.
    if (droppedFiles(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
}

void CDocFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Opening may ask the user: not while the drag is still being finished, and
    // whether or not this frame is still there then.
    QTimer::singleShot(0, &m_app, [app = &m_app, files] {
        for (const QString& file : files)
            app->openFile(file);
    });
}

void CDocFrame::buildFileMenu()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    // Each document type listed for New gets one action. It is also added to the frame so its
    // shortcut works while the menu is closed, and it captures the type's resource ID by value.
    for (const DocumentType* type : m_app.documentTypes().newMenuTypes()) {
        // "&rackPilot.net Data File \tCtrl+N": the text, then its shortcut.
        const QStringList parts = type->newMenuText.split(QLatin1Char('\t'));
        auto* action = new QAction(parts.front(), this);
        // Without a tab there is no shortcut, and the whole text becomes the label.
        if (parts.size() > 1)
            action->setShortcut(QKeySequence(parts[1]));
        action->setStatusTip(type->newStatusTip);
        const int resourceId = type->resourceId;
        connect(action, &QAction::triggered, this, [this, resourceId] { m_app.newDocument(resourceId); });
        addAction(action);
        m_newActions << action;
    }
    m_openAction = new QAction(QStringLiteral("&Open..."), this);
    m_openAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(m_openAction, &QAction::triggered, this, [this] { m_app.chooseAndOpenFile(); });
    // Added to the frame so Ctrl+O works without the menu open; Exit has no shortcut and lives
    // only in the menu.
    addAction(m_openAction);
    m_exitAction = new QAction(QStringLiteral("E&xit"), this);
    connect(m_exitAction, &QAction::triggered, &m_app, &RigTenderApp::exitAll);
    // The menu is rebuilt each time it opens, so recent files and subclass commands stay current;
    // it is also filled once now.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CDocFrame::fillFileMenu);
    fillFileMenu();
}

void CDocFrame::fillFileMenu()
{
    // clear() removes every entry; New, Open and Exit are children of the frame and survive, while
    // the recent-file actions are made again below.
    m_fileMenu->clear();
    if (!m_newActions.isEmpty()) {
        QMenu* newMenu = m_fileMenu->addMenu(QStringLiteral("&New"));
        newMenu->addActions(m_newActions);
    }
    m_fileMenu->addAction(m_openAction);
    addDocumentFileCommands(m_fileMenu);
    const std::vector<std::string>& files = m_app.recentFiles().files();
    if (!files.empty())
        m_fileMenu->addSeparator();
    // Recent files are numbered from 1 with an accelerator, so the second becomes "&2
    // /home/u/plant.cfg"; the path is also stored as the action's data.
    int number = 1;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        QAction* action = m_fileMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { m_app.openFile(path); });
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAction);
}

void CDocFrame::buildViewMenu(QToolBar* toolBar)
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&View"));
    // The toolbar's own toggle action keeps its check mark in step with the toolbar. The status
    // bar has no such action, so a checkable one starts checked and shows or hides it.
    QAction* toolBarAction = toolBar->toggleViewAction();
    toolBarAction->setText(QStringLiteral("&Toolbar"));
    menu->addAction(toolBarAction);
    QAction* statusAction = menu->addAction(QStringLiteral("&Status Bar"));
    statusAction->setCheckable(true);
    statusAction->setChecked(true);
    connect(statusAction, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
}

void CDocFrame::buildOptionsMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Options"));
    menu->addAction(QStringLiteral("&General Options..."), &m_app, &RigTenderApp::showGeneralOptions);
}

void CDocFrame::buildWindowMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Window"));
    menu->setObjectName(QStringLiteral("windowMenu"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillWindowMenu(menu); });
}

void CDocFrame::fillWindowMenu(QMenu* menu)
{
    menu->clear();
    int number = 1;
    // Frames are numbered from 1 in the order the application returns them, and this frame's entry
    // is checked.
    for (CDocFrame* frame : m_app.frames()) {
        // The title as its title bar shows it, and a "&" in it not taken for a shortcut.
        QString title = frame->windowTitle();
        // Example: a modified frame titled "Plant[*]" shows "Plant*", and "A&B" becomes "A&&B" so
        // the menu shows a literal ampersand.
        title.replace(QStringLiteral("[*]"), frame->isWindowModified() ? QStringLiteral("*") : QString());
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
        action->setCheckable(true);
        action->setChecked(frame == this);
        // A frame may close and delete itself after the menu is filled; the guarded pointer then
        // makes its action do nothing.
        QPointer<CDocFrame> target(frame);
        connect(action, &QAction::triggered, this, [target] {
            if (target) {
                target->raise();
                target->activateWindow();
            }
        });
    }
}

void CDocFrame::buildHelpMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_helpTopicsAction = menu->addAction(QStringLiteral("&Help Topics"));
    m_helpTopicsAction->setObjectName(QStringLiteral("command%1").arg(kCmdHelpTopics));
    m_helpTopicsAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m_helpTopicsAction, &QAction::triggered, this, [this] {
        // Help follows the focused widget only when it lies inside this frame; otherwise, as with
        // no focus at all, the frame itself is the subject.
        QWidget* focus = QApplication::focusWidget();
        m_app.help().showHelpFor(focus != nullptr && isAncestorOf(focus) ? focus : this);
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("&About rigTender..."), &m_app, &RigTenderApp::showAbout);
    UpdateCheckUi::addMenuEntries(m_app, *this, *menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Visit Korvath on the &Web"), &m_app, &RigTenderApp::visitMakerWebSite);
}

QLabel* CDocFrame::addPane(const char* name)
{
    // Every pane starts as kNoState and sits at the right of the status bar as a permanent widget,
    // so temporary messages do not cover it.
    auto* pane = new QLabel(QString::fromLatin1(kNoState), this);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(pane);
    return pane;
}

void CDocFrame::buildStatusBar()
{
    // Panes are added in the order state, link, Caps Lock, Num Lock; only the first two are kept
    // as members for later updates.
    statusBar()->showMessage(QStringLiteral("Ready"));
    m_statePane = addPane("statePane");
    m_linkPane = addPane("linkPane");
    // Lock-key states cannot be read portably here; the panes keep their place.
    addPane("capsPane");
    addPane("numPane");
}

} // namespace rt::ui
