#pragma once
// Which of a side document's controller files a transfer uses ("Select Report
// Type"): one radio button per file, the first selected when the dialog opens.
#include <QDialog>
#include <optional>
#include <span>

#include "sidedocs/common/SideDocKind.h"

class QButtonGroup;

namespace rt::ui {

class CSelectTargetDlg : public QDialog {
    Q_OBJECT
public:
    CSelectTargetDlg(const char* caption, const char* label, std::span<const SideDocTarget> targets,
                     QWidget* parent = nullptr);

    QButtonGroup* choices() const { return m_choices; }
    std::size_t chosen() const;

    // Runs the dialog; the chosen file, or nothing when cancelled.
    static std::optional<std::size_t> choose(const char* caption, const char* label,
                                             std::span<const SideDocTarget> targets, QWidget* parent);

private:
    QButtonGroup* m_choices;
};

} // namespace rt::ui
