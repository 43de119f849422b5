#pragma once
// The frame of a configuration document: the directory tree and the program-code
// list side by side, under the application menus and above the status bar.
#include "ui/shell/CDocFrame.h"

class QSplitter;

namespace rt::ui {

class CMainFrame : public CDocFrame {
    Q_OBJECT
public:
    static constexpr int kTreeWidth = 170;
    static constexpr int kListWidth = 400;
    static constexpr int kInitialHeight = 600;

    explicit CMainFrame(RigTenderApp& app, QWidget* parent = nullptr);

    // The document's two views; the frame takes them over. Each pane starts at
    // least as wide as its classic width and as its contents ask (fonts differ
    // between systems), and the frame grows to show both.
    void setPanes(QWidget* tree, QWidget* list);
    QSplitter* splitter() const { return m_splitter; }

private:
    QSplitter* m_splitter;
};

} // namespace rt::ui
