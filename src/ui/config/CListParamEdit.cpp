/*
 * Shows a code's options, taken from EditCheck::OptionLines for its descriptor, in a drop-down
 * list, and turns the chosen row back into the code's value. fillValue rebuilds the list and
 * selects m_optionIndex. readValue checks the index with EditCheck::CheckOption. When the check
 * passes, it stores the index both as m_optionIndex and as decimal text in m_newValue.
 */
#include "ui/config/CListParamEdit.h"

#include <QComboBox>
#include <QGridLayout>

#include "config/CodeEntry.h"
#include "config/EditCheck.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

CListParamEdit::CListParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent)
    : CGenParamEdit(entry, prompt, parent), m_options(new QComboBox(this))
{
    setObjectName(QStringLiteral("CListParamEdit"));
    m_options->setObjectName(QStringLiteral("options"));
    hideValueRows(false, true);
    valueArea()->addWidget(m_options, 3, 0, 1, 2);
}

void CListParamEdit::fillValue()
{
    // The list is cleared first, so filling it a second time does not add the options twice.
    m_options->clear();
    for (const std::string& line : EditCheck::OptionLines(*m_entry.descriptor))
        m_options->addItem(toQt(line));
    m_options->setCurrentIndex(m_optionIndex);
    m_options->setFocus();
}

bool CListParamEdit::readValue()
{
    const int index = m_options->currentIndex();
    // A refused index leaves m_optionIndex and m_newValue as they were. For an accepted one,
    // choosing the third option gives index 2 and the value "2".
    if (const std::optional<std::string> message = EditCheck::CheckOption(*m_entry.descriptor, index))
        return refuse(*message, m_options);
    m_optionIndex = index;
    m_newValue = std::to_string(index);
    return true;
}

std::string CListParamEdit::resultText() const
{
    return std::to_string(m_optionIndex);
}

} // namespace rt::ui
