#include "ui/sidedocs/translation/CTransView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/TranslationSearch.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/translation/CEditTextDlg.h"
#include "ui/sidedocs/translation/TranslationModel.h"

namespace rt::ui {

CTransView::CTransView(CTranslation& translation, const Platform& platform, QWidget* parent)
    : QTableView(parent), m_translation(translation), m_platform(platform), m_model(new TranslationModel(translation, this))
{
    setObjectName(QStringLiteral("CTransView"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(TranslationModel::kOriginal, kColumnWidth);
    setColumnWidth(TranslationModel::kTranslation, kColumnWidth);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { editRow(index.row()); });
    refresh();
}

QFont CTransView::fontOf(int charSet)
{
    const CodePage::Info* set = CodePage::info(charSet);
    return QFont(QString::fromLatin1(set != nullptr ? set->fontFace : CodePage::info(0)->fontFace));
}

void CTransView::refresh()
{
    setFont(fontOf(m_translation.charSet()));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_model->refresh();
}

int CTransView::currentRowOrNone() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool CTransView::editRow(int row)
{
    if (row < 0 || row >= CTranslation::kTextCount)
        return false;
    CEditTextDlg dialog(font(), m_model->original(row), m_model->translationText(row), m_translation.charSet(),
                        m_platform.prompt, this);
    if (dialog.exec() != QDialog::Accepted || !m_model->setTranslation(row, dialog.bytes()))
        return false;
    emit translationChanged();
    return true;
}

int CTransView::startRow(bool backward, FindStart start) const
{
    const int last = CTranslation::kTextCount - 1;
    const int step = backward ? -1 : 1;
    switch (start) {
    case FindStart::FromCursor:
        // No selected row: the search starts at the end it runs from.
        if (const int current = currentRowOrNone(); current >= 0)
            return current;
        break;
    case FindStart::Next:
        if (m_lastMatch >= 0)
            return m_lastMatch + step;
        break;
    case FindStart::First:
        break;
    }
    return backward ? last : 0;
}

bool CTransView::find(const QString& text, bool ignoreCase, bool backward, FindStart start)
{
    if (text == QLatin1String(TranslationSearch::kMakeUpper)) {
        m_translation.fillWithCapitalOriginals();
        m_translation.setModified(true);
        m_model->refresh();
        emit translationChanged();
        return true;
    }
    const int row = TranslationSearch::find(m_translation, startRow(backward, start), backward, fromQt(text), ignoreCase);
    if (row < 0) {
        m_platform.prompt.message(TranslationSearch::kNotFound, {}, kMsgOk | kMsgIconInformation);
        return false;
    }
    m_lastMatch = row;
    const QModelIndex index = m_model->index(row, TranslationModel::kOriginal);
    selectRow(row);
    setCurrentIndex(index);
    scrollTo(index);
    setFocus();
    return true;
}

void CTransView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        editRow(currentRowOrNone());
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace rt::ui
