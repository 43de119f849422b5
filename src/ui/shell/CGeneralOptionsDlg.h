#pragma once
// "rigTender General Options": the display and printing options of the options record.
#include <QDialog>

#include "ui/shell/GeneralOptions.h"

class QCheckBox;
class QComboBox;

namespace rt::ui {

class CGeneralOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGeneralOptionsDlg(const GeneralOptions& options, QWidget* parent = nullptr);

    // The record as the dialog shows it; values without a control are kept as given.
    GeneralOptions options() const;

private:
    GeneralOptions m_options;
    QCheckBox* m_showSecurityLevel;
    QCheckBox* m_showUnused;
    QCheckBox* m_printSecurityLevel;
    QCheckBox* m_suppressUnused;
    QComboBox* m_printLevelLimit;
    QCheckBox* m_checkBeforeDump;
};

} // namespace rt::ui
