#pragma once
// The top-level frame of one document: the application menus, a toolbar and the
// status bar with its message, connection-state, link, Caps Lock and Num Lock panes.
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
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

signals:
    void activated(rt::ui::CDocFrame* frame);

protected:
    void changeEvent(QEvent* event) override;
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
    QLabel* m_statePane = nullptr;
    QLabel* m_linkPane = nullptr;
};

} // namespace rt::ui
