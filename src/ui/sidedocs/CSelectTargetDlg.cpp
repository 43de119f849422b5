/*
 * Builds a modal choice among a side document's transfer targets. There is one radio button per
 * target, its button id being the target's index in the span, and the first button is checked.
 * choose runs the dialog on the stack and returns that index, or nothing when cancelled.
 */
#include "ui/sidedocs/CSelectTargetDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rt::ui {

CSelectTargetDlg::CSelectTargetDlg(const char* caption, const char* label, std::span<const SideDocTarget> targets,
                                   QWidget* parent)
    : QDialog(parent), m_choices(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("CSelectTargetDlg"));
    setWindowTitle(QString::fromLatin1(caption));
    auto* group = new QGroupBox(QString::fromLatin1(label), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (std::size_t at = 0; at < targets.size(); ++at) {
        const std::string_view text = targets[at].choiceText;
        // choiceText is a string_view that need not end in a terminator, so its size is passed
        // explicitly.
        auto* button = new QRadioButton(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), group);
        m_choices->addButton(button, static_cast<int>(at));
        groupLayout->addWidget(button);
    }
    // With an empty span there is no button 0, so nothing is checked.
    if (QAbstractButton* first = m_choices->button(0))
        first->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectTargetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectTargetDlg::reject);
}

std::size_t CSelectTargetDlg::chosen() const
{
    // checkedId is -1 when no button is checked; clamping maps that to 0, so with an empty span
    // the result is not a valid index.
    return static_cast<std::size_t>(std::max(0, m_choices->checkedId()));
}

std::optional<std::size_t> CSelectTargetDlg::choose(const char* caption, const char* label,
                                                    std::span<const SideDocTarget> targets, QWidget* parent)
{
    CSelectTargetDlg dialog(caption, label, targets, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace rt::ui
