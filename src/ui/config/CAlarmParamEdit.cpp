/*
 * Builds the alarm editor on top of the general parameter editor by placing three check boxes in
 * its value grid. fillValue copies the held flags into the boxes, and readValue copies them back
 * and derives the new value text through EditCheck.
 */
#include "ui/config/CAlarmParamEdit.h"

#include <QCheckBox>
#include <QGridLayout>

namespace rt::ui {
namespace {

QCheckBox* makeBox(const char* text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

CAlarmParamEdit::CAlarmParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent)
    : CGenParamEdit(entry, prompt, parent),
      m_clear(makeBox("Allow clearing without passcode entry", "clearWithoutPasscode", this)),
      m_relay1(makeBox("Energize Alarm Relay 1", "relay1", this)),
      m_relay2(makeBox("Energize  Alarm Relay 2", "relay2", this))
{
    setObjectName(QStringLiteral("CAlarmParamEdit"));
    hideValueRows(false, true);
    // The boxes take rows 3 to 5 of the value grid, and each spans two columns.
    valueArea()->addWidget(m_clear, 3, 0, 1, 2);
    valueArea()->addWidget(m_relay1, 4, 0, 1, 2);
    valueArea()->addWidget(m_relay2, 5, 0, 1, 2);
}

// Index 0 gives the passcode box and index 1 the relay 1 box; any other index, including a
// negative one, gives the relay 2 box.
QCheckBox* CAlarmParamEdit::box(int index) const
{
    switch (index) {
    case 0:
        return m_clear;
    case 1:
        return m_relay1;
    default:
        return m_relay2;
    }
}

void CAlarmParamEdit::fillValue()
{
    m_clear->setChecked(m_flags.clearWithoutPasscode);
    m_relay1->setChecked(m_flags.energizeRelay1);
    m_relay2->setChecked(m_flags.energizeRelay2);
    m_clear->setFocus();
}

bool CAlarmParamEdit::readValue()
{
    // Always returns true, because the value text is computed from the three booleans alone.
    m_flags = AlarmFlags{m_clear->isChecked(), m_relay1->isChecked(), m_relay2->isChecked()};
    m_newValue = EditCheck::ValueOfAlarmFlags(m_flags);
    return true;
}

std::string CAlarmParamEdit::resultText() const
{
    return EditCheck::ValueOfAlarmFlags(m_flags);
}

} // namespace rt::ui
