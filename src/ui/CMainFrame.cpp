/*
 * Lays out a document frame's central area as a horizontal splitter, with a tree pane on the left
 * and a list pane on the right, which setPanes fills.
 */
#include "ui/CMainFrame.h"

#include <QSplitter>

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
    // The tree gets stretch 0 and the list stretch 1, so when the window is resized only the list
    // grows or shrinks.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreeWidth, kListWidth});
}

} // namespace rt::ui
