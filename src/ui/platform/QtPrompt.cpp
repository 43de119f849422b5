/*
 * Translates the core's message styles into QMessageBox settings through three lookup tables,
 * shows modal boxes and the access-code dialog under the chosen owner, and counts wait-cursor
 * requests. Style bits are split with kMsgButtonsMask and kMsgIconMask and then matched against
 * the tables; a value not listed falls back to a fixed default. While a box or dialog runs,
 * ArrowWhileAsking covers a pending override cursor with the arrow and removes it afterwards.
 */
#include "ui/platform/QtPrompt.h"

#include <QApplication>

#include "ui/shell/AppTitle.h"
#include "ui/platform/CPasswordDialog.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

struct ButtonSet {
    unsigned style;
    QList<QMessageBox::StandardButton> buttons;
};

const ButtonSet kButtonSets[] = {
    {kMsgOk, {QMessageBox::Ok}},
    {kMsgOkCancel, {QMessageBox::Ok, QMessageBox::Cancel}},
    {kMsgAbortRetryIgnore, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}},
    {kMsgYesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
    {kMsgYesNo, {QMessageBox::Yes, QMessageBox::No}},
    {kMsgRetryCancel, {QMessageBox::Retry, QMessageBox::Cancel}},
};

struct IconChoice {
    unsigned style;
    QMessageBox::Icon icon;
};

const IconChoice kIcons[] = {
    {kMsgIconError, QMessageBox::Critical},
    {kMsgIconQuestion, QMessageBox::Question},
    {kMsgIconWarning, QMessageBox::Warning},
    {kMsgIconInformation, QMessageBox::Information},
};

struct AnswerChoice {
    QMessageBox::StandardButton button;
    Answer answer;
};

const AnswerChoice kAnswers[] = {
    {QMessageBox::Ok, Answer::Ok},       {QMessageBox::Cancel, Answer::Cancel},
    {QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry},
    {QMessageBox::Ignore, Answer::Ignore}, {QMessageBox::Yes, Answer::Yes},
    {QMessageBox::No, Answer::No},
};

// A box or dialog shown while the wait cursor is up gets the normal arrow, as the
// user has to point at its buttons.
class ArrowWhileAsking {
public:
    // Acts only when an override cursor is set; with none, the normal cursor already shows and
    // nothing is pushed or popped.
    ArrowWhileAsking() : m_active(QApplication::overrideCursor() != nullptr)
    {
        if (m_active)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (m_active)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool m_active;
};

} // namespace

QList<QMessageBox::StandardButton> QtPrompt::buttonsFor(unsigned style)
{
    const unsigned buttons = style & kMsgButtonsMask;
    for (const ButtonSet& set : kButtonSets) {
        if (set.style == buttons)
            return set.buttons;
    }
    // A button part not in the table gives a single Ok button.
    return {QMessageBox::Ok};
}

QMessageBox::Icon QtPrompt::iconFor(unsigned style)
{
    const unsigned icon = style & kMsgIconMask;
    for (const IconChoice& choice : kIcons) {
        if (choice.style == icon)
            return choice.icon;
    }
    // An icon part not in the table gives no icon.
    return QMessageBox::NoIcon;
}

Answer QtPrompt::answerFor(QMessageBox::StandardButton button)
{
    for (const AnswerChoice& choice : kAnswers) {
        if (choice.button == button)
            return choice.answer;
    }
    // A button not in the table counts as Cancel.
    return Answer::Cancel;
}

QString QtPrompt::captionFor(const std::string& caption)
{
    // An empty caption gives the application's title.
    return caption.empty() ? QString::fromLatin1(kAppTitle) : toQt(caption);
}

QWidget* QtPrompt::owner() const
{
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

Answer QtPrompt::message(const std::string& text, const std::string& caption, unsigned style)
{
    QMessageBox box(owner());
    box.setWindowTitle(captionFor(caption));
    // Controller and file texts reach these boxes: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(text));
    box.setIcon(iconFor(style));
    const QList<QMessageBox::StandardButton> buttons = buttonsFor(style);
    for (QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    // The first button of the set becomes the default, so Enter picks it.
    box.setDefaultButton(buttons.front());

    ArrowWhileAsking arrow;
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // With no button clicked, for example when the box was closed without one, the answer is
    // Cancel if offered, else the last button: a Yes/No box gives No.
    if (clicked == nullptr)
        return buttons.contains(QMessageBox::Cancel) ? Answer::Cancel : answerFor(buttons.back());
    return answerFor(box.standardButton(clicked));
}

std::optional<std::string> QtPrompt::askAccessCode()
{
    CPasswordDialog dialog(owner());
    ArrowWhileAsking arrow;
    // A dialog that is not accepted gives no value at all.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.takeAccessCode();
}

void QtPrompt::beginWaitCursor()
{
    ++m_waitDepth;
    // Each begin pushes another override cursor, so nested begins need the same number of ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtPrompt::endWaitCursor()
{
    // An unmatched end must not take away a cursor that someone else set.
    if (m_waitDepth == 0)
        return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

} // namespace rt::ui
