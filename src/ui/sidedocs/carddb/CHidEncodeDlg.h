#pragma once
// "HID Card Data Encoding": a card ID typed as its extended code, facility code
// and card number. It opens with the parts of the ID it is given; OK checks the
// parts and keeps the nine digits they make. Only the 26-bit format exists.
#include <QDialog>
#include <string>

#include "platform/Prompt.h"

class QLineEdit;
class QRadioButton;

namespace rt::ui {

class CHidEncodeDlg : public QDialog {
    Q_OBJECT
public:
    CHidEncodeDlg(const std::string& cardId, Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* extendedField() const { return m_extended; }
    QLineEdit* facilityField() const { return m_facility; }
    QLineEdit* cardField() const { return m_card; }
    QRadioButton* standardButton() const { return m_standard; }
    QRadioButton* longButton() const { return m_long; }
    // The nine digits, once accepted.
    const std::string& cardId() const { return m_cardId; }

    void accept() override;

private:
    QLineEdit* m_extended;
    QLineEdit* m_facility;
    QLineEdit* m_card;
    QRadioButton* m_standard;
    QRadioButton* m_long;
    Prompt& m_prompt;
    std::string m_cardId;
};

} // namespace rt::ui
