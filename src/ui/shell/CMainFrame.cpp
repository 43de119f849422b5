/*
 * Places a configuration document's tree and list views side by side in a splitter that fills the
 * frame, and sizes both panes and the frame when the views are handed over.
 */
#include "ui/shell/CMainFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace rt::ui {

CMainFrame::CMainFrame(RigTenderApp& app, QWidget* parent) : CDocFrame(app, parent), m_splitter(new QSplitter(this))
{
    m_splitter->setObjectName(QStringLiteral("panes"));
    m_splitter->setOrientation(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    setCentralWidget(m_splitter);
}

void CMainFrame::setPanes(QWidget* tree, QWidget* list)
{
    m_splitter->addWidget(tree);
    m_splitter->addWidget(list);
    // When the frame is resized, the extra width goes to the list and the tree keeps its width.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // Example: a tree asking for 150 gets 170, and a list asking for 520 gets 520. The frame then
    // grows to at least 170 + handle + 520 wide and 600 high, never shrinks, and is capped at nine
    // tenths of the primary screen's free area.
    const int treeWidth = std::max(kTreeWidth, tree->sizeHint().width());
    const int listWidth = std::max(kListWidth, list->sizeHint().width());
    m_splitter->setSizes({treeWidth, listWidth});
    QSize size = this->size().expandedTo({treeWidth + m_splitter->handleWidth() + listWidth, kInitialHeight});
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

} // namespace rt::ui
