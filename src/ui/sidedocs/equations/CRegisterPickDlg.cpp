/*
 * Lists catalogue descriptors whose type is at least kFirstEquationType. m_entries holds them in
 * the same order as the list rows. entryChanged sets up the element spin box for the current
 * entry. chosenKey joins the entry and the element into a key with CatalogueKey, and select works
 * the other way, from a key to a row and element.
 */
#include "ui/sidedocs/equations/CRegisterPickDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include "catalog/Catalogue.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

// Text values (type 0) cannot take part in an equation.
constexpr unsigned kFirstEquationType = 1;

// Row text is "group: description".
QString lineOf(const catalog::CodeDescriptor& entry)
{
    return toQt(std::string(catalog::groupName(entry.group))) + QStringLiteral(": ")
         + toQt(std::string(entry.description));
}

} // namespace

CRegisterPickDlg::CRegisterPickDlg(QWidget* parent)
    : QDialog(parent), m_list(new QListWidget), m_element(new QSpinBox), m_elementLabel(new QLabel)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setObjectName(QStringLiteral("CRegisterPickDlg"));
    for (const catalog::CodeDescriptor& entry : catalog::allDescriptors()) {
        // Skipped entries leave no row, so row i maps to m_entries[i] and not to the descriptor's
        // position in the catalogue.
        if (entry.type < kFirstEquationType)
            continue;
        m_entries.push_back(&entry);
        m_list->addItem(lineOf(entry));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* form = new QFormLayout;
    form->addRow(m_elementLabel, m_element);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click accepts with the clicked item already current.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { entryChanged(); });
    resize(560, 420);
    // At start no row is current, so the element shows "No Element Used" with value 0.
    entryChanged();
}

void CRegisterPickDlg::entryChanged()
{
    const int row = m_list->currentRow();
    // With no current row the count is 0.
    const unsigned count = row >= 0 ? m_entries[static_cast<std::size_t>(row)]->instanceCount : 0;
    const bool elements = count > 1;
    m_element->setEnabled(elements);
    // A count of 4 gives range 1..4, value 1 and the label "Element: (1 - 4)". A count of 0 or 1
    // gives range 0..0 and value 0.
    m_element->setRange(elements ? 1 : 0, elements ? static_cast<int>(count) : 0);
    m_element->setValue(elements ? 1 : 0);
    m_elementLabel->setText(elements ? QStringLiteral("Element: (1 - %1)").arg(count) : QStringLiteral("No Element Used"));
}

std::optional<std::uint32_t> CRegisterPickDlg::chosenKey() const
{
    const int row = m_list->currentRow();
    if (row < 0)
        return std::nullopt;
    const catalog::CodeDescriptor& entry = *m_entries[static_cast<std::size_t>(row)];
    // The element value 0..255 is narrowed to a byte for the key.
    return catalog::CatalogueKey(entry, static_cast<std::uint8_t>(m_element->value()));
}

bool CRegisterPickDlg::select(std::uint32_t key)
{
    // A key naming a type-0 entry, or no entry, matches no row, so select returns false.
    const catalog::CodeDescriptor* entry = catalog::descriptorOfKey(key);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i] != entry)
            continue;
        // setCurrentRow fires entryChanged, which resets the element range and value, so the
        // element is set only afterwards. QSpinBox clamps it to that range.
        m_list->setCurrentRow(static_cast<int>(i));
        m_element->setValue(catalog::elementOfKey(key));
        return true;
    }
    return false;
}

} // namespace rt::ui
