#pragma once
// Edits an alarm's configuration: three switches kept as bits 0 to 2 of its value.
#include "config/EditCheck.h"
#include "ui/config/CGenParamEdit.h"

class QCheckBox;

namespace rt::ui {

class CAlarmParamEdit : public CGenParamEdit {
    Q_OBJECT
public:
    CAlarmParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent = nullptr);

    void setFlags(const AlarmFlags& flags) { m_flags = flags; }
    const AlarmFlags& flags() const { return m_flags; }
    std::string resultText() const override;
    QCheckBox* box(int index) const;

protected:
    void fillValue() override;
    bool readValue() override;

private:
    QCheckBox* m_clear;
    QCheckBox* m_relay1;
    QCheckBox* m_relay2;
    AlarmFlags m_flags;
};

} // namespace rt::ui
