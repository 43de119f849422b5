/*
 * Builds a modal chooser over the picker tree: the constructor copies the groups from
 * DataItemPicker::tree(), and fillTree mirrors them into tree items while recording each one in
 * m_rows, so a row number names the same item in the widget and in the DataItemPicker calls
 * (rowOfKey, entryAtRow, rowTexts). Each selection change refreshes the offset field from the
 * selected entry. chosenKey joins that entry with the typed offset, and accept closes only when
 * that gives a key. The search dialog is made on first use, and its notices are turned by m_walk
 * into a row to select.
 */
#include "ui/sidedocs/report/CSelectDataItemDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/platform/QtText.h"
#include "ui/sidedocs/CSearchDlg.h"

namespace rt::ui {

CSelectDataItemDlg::CSelectDataItemDlg(std::uint32_t currentKey, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_currentKey(currentKey), m_groups(DataItemPicker::tree())
{
    setObjectName(QStringLiteral("CSelectDataItemDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("dataItems"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(360, 320);
    m_offsetLabel = new QLabel(this);
    m_offset = new QLineEdit(this);
    m_offset->setObjectName(QStringLiteral("offset"));
    // Typed offsets stay within 0..255; an empty field still reaches chosenKey, where toInt turns
    // it into 0.
    m_offset->setValidator(new QIntValidator(0, 255, m_offset));
    m_search = new QPushButton(QStringLiteral("&Search..."), this);
    m_search->setObjectName(QStringLiteral("search"));
    auto* offsetRow = new QFormLayout;
    offsetRow->addRow(m_offsetLabel, m_offset);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // An ActionRole button does not emit accepted or rejected, so Search leaves the dialog open.
    buttons->addButton(m_search, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(offsetRow);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectDataItemDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectDataItemDlg::reject);
    connect(m_search, &QPushButton::clicked, this, [this] { openSearch(); });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    // This runs last because selecting a row calls selectionChanged, which writes to the offset
    // label and field made above.
    fillTree();
}

void CSelectDataItemDlg::fillTree()
{
    for (const PickerGroup& group : m_groups) {
        auto* branch = new QTreeWidgetItem(m_tree, QStringList{toQt(group.name)});
        // A group's row comes just before its entries. For example, group A with two entries and
        // group B with one give rows A=0, a1=1, a2=2, B=3, b1=4.
        m_rows.push_back(branch);
        for (const PickerEntry& entry : group.entries)
            m_rows.push_back(new QTreeWidgetItem(branch, QStringList{toQt(entry.description)}));
    }
    // Any result at or past m_rows.size() means no match. Nothing is then selected, and
    // selectionChanged is called directly so the offset field starts cleared and disabled.
    const std::size_t current = DataItemPicker::rowOfKey(m_groups, m_currentKey);
    if (current < m_rows.size())
        selectRow(current);
    else
        selectionChanged();
}

std::optional<std::size_t> CSelectDataItemDlg::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // This compares pointers against m_rows, so a row is found only if the item came from
    // fillTree.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row] == selected.front())
            return row;
    return std::nullopt;
}

void CSelectDataItemDlg::selectRow(std::size_t row)
{
    // Out-of-range rows, including a failed search, are ignored.
    if (row >= m_rows.size())
        return;
    // Making the item current also selects it, which fires itemSelectionChanged and so refreshes
    // the offset field.
    m_tree->setCurrentItem(m_rows[row]);
    m_tree->scrollToItem(m_rows[row]);
}

void CSelectDataItemDlg::selectionChanged()
{
    const std::optional<std::size_t> row = selectedRow();
    const catalog::CodeDescriptor* entry = row ? DataItemPicker::entryAtRow(m_groups, *row) : nullptr;
    // A group row, or no selection, has no entry. The offset is then cleared and disabled so it
    // cannot be typed for a group.
    if (entry == nullptr) {
        m_offsetLabel->setText(QStringLiteral("Offset:"));
        m_offset->clear();
        m_offset->setEnabled(false);
        return;
    }
    // The label, value and enabled state come from the selected entry together with the key the
    // dialog opened with. m_currentKey never changes while the dialog is open.
    const OffsetField field = DataItemPicker::offsetField(*entry, m_currentKey);
    m_offsetLabel->setText(toQt(field.label));
    m_offset->setText(toQt(field.value));
    m_offset->setEnabled(field.enabled);
}

std::optional<std::uint32_t> CSelectDataItemDlg::chosenKey() const
{
    const std::optional<std::size_t> row = selectedRow();
    const catalog::CodeDescriptor* entry = row ? DataItemPicker::entryAtRow(m_groups, *row) : nullptr;
    if (entry == nullptr)
        return std::nullopt;
    // The offset is read when OK is pressed, not when the selection changes.
    return DataItemPicker::pickedKey(*entry, m_offset->text().toInt());
}

void CSelectDataItemDlg::accept()
{
    // A group is no data item: OK waits for an entry.
    if (chosenKey())
        QDialog::accept();
}

CSearchDlg* CSelectDataItemDlg::searchDialog() const
{
    return m_searchDlg.data();
}

void CSelectDataItemDlg::openSearch()
{
    // The QPointer becomes null if the search dialog is destroyed, so a new one is made and
    // connected once.
    if (m_searchDlg == nullptr) {
        m_searchDlg = new CSearchDlg(this);
        connect(m_searchDlg, &CSearchDlg::notice, this, [this](SearchNotice notice) { searchNotice(notice); });
    }
    // A dialog that already exists is shown again and brought to the front rather than recreated.
    m_searchDlg->show();
    m_searchDlg->raise();
}

void CSelectDataItemDlg::searchNotice(SearchNotice notice)
{
    // A Created notice carries no search to run.
    if (m_searchDlg == nullptr || notice == SearchNotice::Created)
        return;
    // The row texts are rebuilt for every notice in the same depth-first order as m_rows, so the
    // found index can go straight to selectRow.
    const std::vector<std::string> texts = DataItemPicker::rowTexts(m_groups);
    const std::optional<std::size_t> found =
        m_walk.run(notice, m_searchDlg->settings(), texts.size(), [&texts](std::size_t row) { return texts[row]; },
                   selectedRow(), m_prompt);
    if (found)
        selectRow(*found);
}

} // namespace rt::ui
