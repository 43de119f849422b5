#pragma once
// "Edit Database Record": one card's raw data, PIN and three data fields. OK
// runs the record checks; a refused record keeps the dialog open with the
// message. "< Enter in HID Format..." fills the card ID from HID parts.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/Prompt.h"
#include "sidedocs/carddb/CardRecord.h"

class QLineEdit;
class QPushButton;

namespace rt::ui {

class CHidEncodeDlg;

class CDatabaseRecordDlg : public QDialog {
    Q_OBJECT
public:
    // Runs the HID dialog modally; the tests answer it themselves.
    using HidDialogRunner = std::function<int(CHidEncodeDlg& dialog)>;

    // `record` empty: the empty row, all fields empty.
    CDatabaseRecordDlg(const std::string& record, Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* idField() const { return m_id; }
    QLineEdit* pinField() const { return m_pin; }
    QLineEdit* dataField(int number) const { return m_fields[number - 1]; }
    QPushButton* hidButton() const { return m_hid; }
    void setHidDialogRunner(HidDialogRunner runner) { m_runHid = std::move(runner); }

    // The record the checks made, once accepted.
    const std::string& record() const { return m_record; }

    void accept() override;
    void enterHidFormat();

private:
    // The fields as typed, in the controller's bytes; false after telling why not.
    bool typedFields(carddb::CardFields& fields);

    QLineEdit* m_id;
    QLineEdit* m_pin;
    QLineEdit* m_fields[3];
    QPushButton* m_hid;
    Prompt& m_prompt;
    HidDialogRunner m_runHid;
    std::string m_record;
};

} // namespace rt::ui
