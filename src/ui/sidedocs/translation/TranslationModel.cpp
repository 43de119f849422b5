/*
 * Presents a translation as a two-column table model: "Original" comes from the catalog's default
 * literal for each row, "Translation" from a cached list of the translation's texts decoded
 * through its character set. refresh rebuilds that cache and resets the model; setTranslation
 * writes a row's bytes to the document, marks it modified and re-decodes just that row. The row
 * count is fixed at the translation's text count.
 */
#include "ui/sidedocs/translation/TranslationModel.h"

#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

constexpr const char* kHeaders[] = {"Original", "Translation"};

} // namespace

TranslationModel::TranslationModel(CTranslation& translation, QObject* parent)
    : QAbstractTableModel(parent), m_translation(translation)
{
    refresh();
}

int TranslationModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: children of any valid index have no rows.
    return parent.isValid() ? 0 : CTranslation::kTextCount;
}

int TranslationModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TranslationModel::data(const QModelIndex& index, int role) const
{
    // The tooltip shows the same text as the cell, so long entries can be read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return index.column() == kOriginal ? original(index.row()) : translationText(index.row());
}

QVariant TranslationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeaders[section]);
}

QString TranslationModel::original(int row) const
{
    return QString::fromLatin1(catalog::defaultLiteral(row));
}

QString TranslationModel::translationText(int row) const
{
    // Out-of-range rows give an empty string rather than indexing the cache.
    return row >= 0 && row < m_translations.size() ? m_translations[row] : QString();
}

QString TranslationModel::shown(int row) const
{
    return toQt(CodePage::toUtf8(m_translation.text(row), m_translation.charSet()));
}

bool TranslationModel::setTranslation(int row, const std::string& bytes)
{
    // setText's false (unchanged text) leaves the modified flag and the cache untouched.
    if (row < 0 || row >= CTranslation::kTextCount || !m_translation.setText(row, bytes))
        return false;
    m_translation.setModified(true);
    // The cache is decoded again from the stored bytes, so it shows what the document now holds.
    m_translations[row] = shown(row);
    emit dataChanged(index(row, kTranslation), index(row, kTranslation));
    return true;
}

void TranslationModel::refresh()
{
    // The reset tells views to drop everything they cached, since every row may differ.
    beginResetModel();
    m_translations.clear();
    for (int row = 0; row < CTranslation::kTextCount; ++row)
        m_translations << shown(row);
    endResetModel();
}

} // namespace rt::ui
