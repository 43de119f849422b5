/*
 * Edits an address-valued code with an IpAddressEdit in place of the text box: every general value
 * row is hidden, the address widget spans both columns of grid row 3, and values convert to
 * addresses on fill and back on read, which never refuses.
 */
#include "ui/config/CIPParamEdit.h"

#include <QGridLayout>

#include "config/EditCheck.h"
#include "ui/config/IpAddressEdit.h"

namespace rt::ui {

CIPParamEdit::CIPParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent)
    : CGenParamEdit(entry, prompt, parent), m_edit(new IpAddressEdit(this))
{
    setObjectName(QStringLiteral("CIPParamEdit"));
    m_edit->setObjectName(QStringLiteral("address"));
    hideValueRows(true, true);
    valueArea()->addWidget(m_edit, 3, 0, 1, 2);
}

void CIPParamEdit::fillValue()
{
    m_address = EditCheck::AddressOfValue(m_currentValue);
    m_edit->setAddress(m_address);
    m_edit->setFocus();
}

bool CIPParamEdit::readValue()
{
    m_address = m_edit->address();
    m_newValue = EditCheck::ValueOfAddress(m_address);
    return true;
}

} // namespace rt::ui
