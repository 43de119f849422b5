/*
 * Lists each text's original beside its translation in TranslationModel, one selectable row at a
 * time. Double-click or Enter edits a row through CEditTextDlg, and the find dialog's notices walk
 * the rows through m_walk. Every change emits translationChanged. refresh reapplies the font of
 * the translation's character set and the row height before reloading the model.
 */
#include "ui/sidedocs/translation/CTransView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/TranslationSearch.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/CSearchDlg.h"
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
    // Cells are never edited in place; every change goes through the dialog.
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
    // An unknown character set falls back to set 0's font face.
    return QFont(QString::fromLatin1(set != nullptr ? set->fontFace : CodePage::info(0)->fontFace));
}

void CTransView::refresh()
{
    setFont(fontOf(m_translation.charSet()));
    // Rows get the font's height plus 4 pixels, so a 16-pixel font gives 20-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_model->refresh();
}

int CTransView::currentRowOrNone() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With no selection this returns -1, which editRow rejects.
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool CTransView::editRow(int row)
{
    if (row < 0 || row >= CTranslation::kTextCount)
        return false;
    CEditTextDlg dialog(font(), m_model->original(row), m_model->translationText(row), m_translation.charSet(),
                        m_platform.prompt, this);
    // If the dialog is cancelled or the model refuses the bytes, nothing is signalled.
    if (dialog.exec() != QDialog::Accepted || !m_model->setTranslation(row, dialog.bytes()))
        return false;
    emit translationChanged();
    return true;
}

CSearchDlg* CTransView::showFind()
{
    return CSearchDlg::showFor(m_search, this, &CTransView::searchNotice);
}

void CTransView::makeUpper()
{
    // The capitalised originals replace every translation. The document is marked modified and the
    // model reloaded before the signal goes out.
    m_translation.fillWithCapitalOriginals();
    m_translation.setModified(true);
    m_model->refresh();
    emit translationChanged();
}

void CTransView::searchNotice(SearchNotice notice)
{
    if (notice == SearchNotice::Created || !m_search)
        return;
    const SearchSettings settings = TranslationSearch::settingsFor(m_search->settings());
    // This special search text runs the capitalise command instead of a search.
    if (settings.text == TranslationSearch::kMakeUpper) {
        makeUpper();
        return;
    }
    const int current = currentRowOrNone();
    // -1 becomes nullopt, so the walk starts with no row selected.
    const std::optional<std::size_t> selected =
        current >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(current)) : std::nullopt;
    // ignoreCase is captured by value, so each row's text is built with the case setting of this
    // one notice.
    const auto rowText = [this, ignoreCase = settings.ignoreCase](std::size_t row) {
        return TranslationSearch::rowText(m_translation, static_cast<int>(row), ignoreCase);
    };
    const std::optional<std::size_t> found =
        m_walk.run(notice, settings, CTranslation::kTextCount, rowText, selected, m_platform.prompt);
    if (!found)
        return;
    const int row = static_cast<int>(*found);
    const QModelIndex index = m_model->index(row, TranslationModel::kOriginal);
    // Selecting, making current, scrolling and focusing the found row means Enter then edits that
    // row.
    selectRow(row);
    setCurrentIndex(index);
    scrollTo(index);
    setFocus();
}

void CTransView::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored, so holding Enter opens only one dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        editRow(currentRowOrNone());
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace rt::ui
