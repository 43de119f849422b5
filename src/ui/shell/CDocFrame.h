#pragma once
// The top-level frame of one document: the application menus, a toolbar and the
// status bar with its message, connection-state, link, Caps Lock and Num Lock panes.
#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QToolBar;

namespace rt::ui {

class RigTenderApp;

class CDocFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CDocFrame(RigTenderApp& app, QWidget* parent = nullptr);

    // The state pane's text for a configuration document's online state; three
    // blanks before the first connection attempt has finished and for other states.
    static QString stateText(int onlineState);
    static constexpr char kNoState[] = "   ";

    // A configuration document's frame shows its state and its link; others keep blanks.
    void setConnectionState(int onlineState, const QString& linkDescription);

    QLabel* statePane() const { return m_statePane; }
    QLabel* linkPane() const { return m_linkPane; }
    QMenu* fileMenu() const { return m_fileMenu; }
    // "&Help Topics" (F1): the help of the focused widget of this frame.
    QAction* helpTopicsAction() const { return m_helpTopicsAction; }
    static constexpr int kCmdHelpTopics = 57670;

    // The local files among dragged data: what a drop on the frame opens.
    static QStringList droppedFiles(const QMimeData* data);

signals:
    void activated(rt::ui::CDocFrame* frame);

protected:
    void changeEvent(QEvent* event) override;
    // Files dropped on the frame open as documents.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A document frame adds its own file commands (save, print) after "Open".
    virtual void addDocumentFileCommands(QMenu* fileMenu) { static_cast<void>(fileMenu); }
    RigTenderApp& app() const { return m_app; }

private:
    void buildFileMenu();
    void buildViewMenu(QToolBar* toolBar);
    void buildOptionsMenu();
    void buildWindowMenu();
    void buildHelpMenu();
    void buildStatusBar();
    void fillFileMenu();
    void fillWindowMenu(QMenu* menu);
    QLabel* addPane(const char* name);

    RigTenderApp& m_app;
    QMenu* m_fileMenu = nullptr;
    QList<QAction*> m_newActions;
    QAction* m_openAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_helpTopicsAction = nullptr;
    QLabel* m_statePane = nullptr;
    QLabel* m_linkPane = nullptr;
};

} // namespace rt::ui
