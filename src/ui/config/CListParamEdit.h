#pragma once
// Edits a program code that is one of a list of options: the options numbered
// 0 to the code's upper limit in a drop-down list.
#include "ui/config/CGenParamEdit.h"

namespace rt::ui {

class CListParamEdit : public CGenParamEdit {
    Q_OBJECT
public:
    CListParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent = nullptr);

    void setOptionIndex(int index) { m_optionIndex = index; }
    int optionIndex() const { return m_optionIndex; }
    std::string resultText() const override;
    QComboBox* optionList() const { return m_options; }

protected:
    void fillValue() override;
    bool readValue() override;

private:
    QComboBox* m_options;
    int m_optionIndex = 0;
};

} // namespace rt::ui
