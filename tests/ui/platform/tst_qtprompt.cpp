// Message boxes (buttons, icons, captions, exact texts), the access-code dialog and
// the wait cursor.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/platform/CPasswordDialog.h"
#include "ui/platform/QtPrompt.h"

using rt::Answer;
using rt::ui::CPasswordDialog;
using rt::ui::QtPrompt;
using rt::ui::test::onModal;

// Registers Answer as a metatype, so it can serve as a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(rt::Answer)

namespace {

using Buttons = QList<QMessageBox::StandardButton>;

// Records what a message box showed. The defaults, no icon and no default button, stand until a
// box is actually seen.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Buttons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers the next box with `click` and records what it showed.
void answerNextBox(SeenBox& seen, QMessageBox::StandardButton click)
{
    // The callback receives the modal widget. Anything that is not a QMessageBox is left alone; a
    // box has its contents recorded and is then answered by clicking the button for click.
    onModal([&seen, click](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << box->standardButton(button);
        if (box->defaultButton() != nullptr)
            seen.defaultButton = box->standardButton(box->defaultButton());
        box->button(click)->click();
    });
}

} // namespace

class TestQtPrompt : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndIcons_data();
    void buttonsAndIcons();
    void captionAndExactText();
    void escapeAnswersCancel();
    void accessCodeTyped();
    void accessCodeCancelled();
    void passwordDialogMasksDigitsOnly();
    void waitCursorNests();
};

void TestQtPrompt::buttonsAndIcons_data()
{
    // style combines a button set with an optional icon flag. Without an icon flag, the box has no
    // icon. click is the button pressed, and answer is what message must return for it.
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("click");
    QTest::addColumn<rt::Answer>("answer");

    QTest::newRow("ok") << unsigned{rt::kMsgOk} << Buttons{QMessageBox::Ok} << int{QMessageBox::NoIcon}
                        << int{QMessageBox::Ok} << Answer::Ok;
    QTest::newRow("ok cancel, error") << unsigned{rt::kMsgOkCancel | rt::kMsgIconError}
                                      << Buttons{QMessageBox::Ok, QMessageBox::Cancel} << int{QMessageBox::Critical}
                                      << int{QMessageBox::Cancel} << Answer::Cancel;
    QTest::newRow("abort retry ignore, warning")
        << unsigned{rt::kMsgAbortRetryIgnore | rt::kMsgIconWarning}
        << Buttons{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore} << int{QMessageBox::Warning}
        << int{QMessageBox::Retry} << Answer::Retry;
    QTest::newRow("ignore") << unsigned{rt::kMsgAbortRetryIgnore}
                            << Buttons{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}
                            << int{QMessageBox::NoIcon} << int{QMessageBox::Ignore} << Answer::Ignore;
    QTest::newRow("yes no cancel, question")
        << unsigned{rt::kMsgYesNoCancel | rt::kMsgIconQuestion}
        << Buttons{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel} << int{QMessageBox::Question}
        << int{QMessageBox::No} << Answer::No;
    QTest::newRow("yes no, information") << unsigned{rt::kMsgYesNo | rt::kMsgIconInformation}
                                         << Buttons{QMessageBox::Yes, QMessageBox::No}
                                         << int{QMessageBox::Information} << int{QMessageBox::Yes} << Answer::Yes;
    QTest::newRow("retry cancel") << unsigned{rt::kMsgRetryCancel} << Buttons{QMessageBox::Retry, QMessageBox::Cancel}
                                  << int{QMessageBox::NoIcon} << int{QMessageBox::Retry} << Answer::Retry;
    QTest::newRow("abort") << unsigned{rt::kMsgAbortRetryIgnore | rt::kMsgIconError}
                           << Buttons{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}
                           << int{QMessageBox::Critical} << int{QMessageBox::Abort} << Answer::Abort;
}

void TestQtPrompt::buttonsAndIcons()
{
    QFETCH(unsigned, style);
    QFETCH(Buttons, buttons);
    QFETCH(int, icon);
    QFETCH(int, click);
    QFETCH(rt::Answer, answer);

    QtPrompt prompt;
    SeenBox seen;
    answerNextBox(seen, static_cast<QMessageBox::StandardButton>(click));
    QCOMPARE(prompt.message("Unable to write %s", "Error", style), answer);
    // Both lists are sorted, so only the set of buttons is compared, not their order on screen.
    // The default is checked against the front of the unsorted expected list.
    std::sort(seen.buttons.begin(), seen.buttons.end());
    Buttons expected = buttons;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(seen.buttons, expected);
    QCOMPARE(int{seen.icon}, icon);
    // The first button of the set is the default, as the boxes always had it.
    QCOMPARE(seen.defaultButton, buttons.front());
    // A "%s" in the text is shown as it is, never formatted again.
    QCOMPARE(seen.text, QStringLiteral("Unable to write %s"));
    QCOMPARE(seen.title, QStringLiteral("Error"));
}

void TestQtPrompt::captionAndExactText()
{
    QtPrompt prompt;
    SeenBox seen;
    answerNextBox(seen, QMessageBox::Ok);
    const std::string text = "You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date.";
    // A message given only its text gets the caption "rigTender" and a single OK button.
    QCOMPARE(prompt.message(text), Answer::Ok);
    QCOMPARE(seen.title, QStringLiteral("rigTender"));
    QCOMPARE(seen.text, QString::fromStdString(text));

    // Controller text that looks like markup stays plain text.
    answerNextBox(seen, QMessageBox::Ok);
    prompt.message("<b>101</b> & <i>x</i>", "Cannot perform requested operation", rt::kMsgOk | rt::kMsgIconWarning);
    // The text format is checked along with the text, because a rich-text box would render <b> and
    // <i> instead of showing them.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, QStringLiteral("<b>101</b> & <i>x</i>"));
    QCOMPARE(seen.title, QStringLiteral("Cannot perform requested operation"));
}

void TestQtPrompt::escapeAnswersCancel()
{
    QtPrompt prompt;
    // Esc on a Yes/No/Cancel box answers Cancel. An empty caption is passed here as well.
    onModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(prompt.message("Save changes?", "", rt::kMsgYesNoCancel), Answer::Cancel);
}

void TestQtPrompt::accessCodeTyped()
{
    QtPrompt prompt;
    QString title;
    onModal([&title](QWidget* widget) {
        auto* dialog = qobject_cast<CPasswordDialog*>(widget);
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        // The digits are typed into the code field and the dialog is accepted, so askAccessCode
        // returns exactly what was typed.
        QTest::keyClicks(dialog->codeField(), QStringLiteral("4711"));
        dialog->accept();
    });
    const std::optional<std::string> code = prompt.askAccessCode();
    QVERIFY(code.has_value());
    QCOMPARE(*code, std::string("4711"));
    QCOMPARE(title, QStringLiteral("Enter Access Code"));
}

void TestQtPrompt::accessCodeCancelled()
{
    QtPrompt prompt;
    // Digits typed before Esc are discarded: the result is an empty optional, not "12".
    onModal([](QWidget* widget) {
        auto* dialog = qobject_cast<CPasswordDialog*>(widget);
        QTest::keyClicks(dialog->codeField(), QStringLiteral("12"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!prompt.askAccessCode().has_value());
}

void TestQtPrompt::passwordDialogMasksDigitsOnly()
{
    CPasswordDialog dialog;
    dialog.show();
    QLineEdit* field = dialog.codeField();
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // Only digits get into the field: "12a3-b 4." leaves "1234". Password echo means the displayed
    // text differs from the real one.
    QTest::keyClicks(field, QStringLiteral("12a3-b 4."));
    QCOMPARE(field->text(), QStringLiteral("1234"));
    QVERIFY(field->displayText() != field->text());

    bool explained = false;
    bool labelled = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        explained |= label->text() == QStringLiteral("You must log in with the access code for the highest security "
                                                     "level configured to perfom this function.");
        labelled |= label->text() == QStringLiteral("Access Code:");
    }
    QVERIFY(explained);
    QVERIFY(labelled);

    // takeAccessCode returns the code and empties the field, so the code is not left behind in the
    // dialog.
    QCOMPARE(dialog.takeAccessCode(), std::string("1234"));
    QVERIFY(field->text().isEmpty());
}

void TestQtPrompt::waitCursorNests()
{
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QtPrompt prompt;
    {
        // The wait cursor nests by depth. The inner one raises the depth to 2, ending it keeps the
        // wait cursor, and only ending the outer one removes it.
        rt::WaitCursor outer(prompt);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            rt::WaitCursor inner(prompt);
            QCOMPARE(prompt.waitDepth(), 2);
        }
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // An unmatched end leaves someone else's cursor alone.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    // At depth 0, endWaitCursor must not restore an override cursor that it did not set.
    prompt.endWaitCursor();
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();

    // A box shown while waiting gets the arrow, and the wait cursor comes back after it.
    prompt.beginWaitCursor();
    Qt::CursorShape duringBox = Qt::WaitCursor;
    onModal([&duringBox](QWidget* box) {
        duringBox = QApplication::overrideCursor()->shape();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // While the box is open, the cursor is the arrow. Afterwards the wait cursor is back, and one
    // endWaitCursor clears it completely.
    prompt.message("x");
    QCOMPARE(duringBox, Qt::ArrowCursor);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompt.endWaitCursor();
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(TestQtPrompt)
#include "tst_qtprompt.moc"
