/*
 * Edits one equation line. The constructor loads the target list, register number, expression and
 * disable box from the given line. Any change to those fields reruns recheck. recheck builds a
 * candidate line from the stored original plus the field values, parses it against the other lines
 * of the set, keeps the result in m_check and shows its line text and message. Keypad buttons and
 * the register picker only insert text at the caret, and the resulting textChanged drives the
 * reparse. accept parses once more and closes only on kParseOk.
 */
#include "ui/sidedocs/equations/CEquationLineDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Prompt.h"
#include "sidedocs/equations/EquationText.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/equations/CRegisterPickDlg.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

using namespace rt::equations;

// With 29 keypad texts in six columns, indexes 0 to 28 fill rows 0 to 4, and the register button
// lands at index 29.
constexpr int kKeypadColumns = 6;
// Upper bound of the register spin box, whose range is 0 to 999.
constexpr int kRegisterFieldMax = 999;

} // namespace

const std::vector<const char*>& CEquationLineDlg::keypadTexts()
{
    // The leading blank is typed together with the operator, while the button caption is trimmed.
    // keypadButton looks buttons up by the untrimmed text, for example " +" and not "+". Digits
    // carry no blank, so pressing "7" then "8" types "78".
    static const std::vector<const char*> texts = {
        "7",  "8",   "9",    " +",   " -",  " *",   "4",    "5",    "6",   " /", " <",   " <=",
        "1",  "2",   "3",    " >",   " >=", " =",   "0",    ".",    " !=", " NOT", " AND", " OR",
        " XOR", " ABS", " POW", " IF", "ENDIF",
    };
    return texts;
}

CEquationLineDlg::CEquationLineDlg(const CEquation& line, std::vector<CEquation> set, Prompt& prompt,
                                   QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_original(line), m_set(std::move(set)), m_target(new QComboBox),
      m_register(new QSpinBox), m_expression(new QLineEdit), m_disable(new QCheckBox(QStringLiteral("Disable"))),
      m_lineText(new QLabel), m_message(new QLabel),
      m_registerButton(new QPushButton(QStringLiteral("@&Register...")))
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setObjectName(QStringLiteral("CEquationLineDlg"));
    for (const LineTypeRow& row : lineTypes())
        m_target->addItem(toQt(std::string(row.dialogText)));
    // A line type outside 0..kLineTypeCount-1 falls back to kNotUsed, so the combo index is always
    // one of its rows.
    m_target->setCurrentIndex(line.lineType >= 0 && line.lineType < kLineTypeCount ? line.lineType : kNotUsed);
    m_register->setRange(0, kRegisterFieldMax);
    m_register->setValue(line.registerNumber);
    // A comment line shows its raw text; any other line shows the expression rebuilt from the
    // line's stored form.
    m_expression->setText(toQt(line.isComment() ? line.text : EquationText::expression(line)));
    m_disable->setChecked(line.disabled);
    m_lineText->setObjectName(QStringLiteral("lineText"));
    m_message->setObjectName(QStringLiteral("parseMessage"));
    // The default picker runs the register pick dialog modally and gives nothing on Cancel or when
    // no entry is selected. setRegisterPicker can replace it.
    m_picker = [this]() -> std::optional<std::uint32_t> {
        CRegisterPickDlg pick(this);
        return pick.exec() == QDialog::Accepted ? pick.chosenKey() : std::nullopt;
    };

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Target:"), m_target);
    form->addRow(QStringLiteral("Register #:"), m_register);
    form->addRow(QStringLiteral("Expression:"), m_expression);
    form->addRow(m_disable);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_lineText);
    layout->addWidget(m_message);
    layout->addWidget(buildKeypad());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEquationLineDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every field change reparses, so m_check and both labels always follow the current fields.
    connect(m_target, &QComboBox::currentIndexChanged, this, [this] { recheck(); });
    connect(m_register, &QSpinBox::valueChanged, this, [this] { recheck(); });
    connect(m_expression, &QLineEdit::textChanged, this, [this] { recheck(); });
    connect(m_disable, &QCheckBox::toggled, this, [this] { recheck(); });
    connect(m_registerButton, &QPushButton::clicked, this, [this] { pickRegister(); });
    // The first parse fills m_check and the labels before the user changes anything.
    recheck();
}

QWidget* CEquationLineDlg::buildKeypad()
{
    auto* keypad = new QWidget;
    auto* grid = new QGridLayout(keypad);
    int index = 0;
    for (const char* typed : keypadTexts()) {
        const QString text = QString::fromLatin1(typed);
        auto* button = new QPushButton(text.trimmed());
        // Keeps keypad buttons from becoming the dialog's default button, so Enter still reaches
        // the OK of the button box.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // the caret stays in the expression
        grid->addWidget(button, index / kKeypadColumns, index % kKeypadColumns);
        // The captured text is the untrimmed one, so the leading blank is typed.
        connect(button, &QPushButton::clicked, this, [this, text] { typeAtCaret(text); });
        m_keypad.insert(text, button);
        ++index;
    }
    m_registerButton->setAutoDefault(false);
    // The register button starts at row 29/6 = 4, column 29%6 = 5, and spans two columns.
    grid->addWidget(m_registerButton, index / kKeypadColumns, index % kKeypadColumns, 1, 2);
    return keypad;
}

void CEquationLineDlg::typeAtCaret(const QString& text)
{
    // insert replaces any selection at the caret and fires textChanged, which reparses. Focus then
    // goes back to the expression field.
    m_expression->insert(text);
    m_expression->setFocus();
}

void CEquationLineDlg::pickRegister()
{
    // "%.7lu" pads the key to at least seven digits: key 1234 types " @0001234 ". Nothing is typed
    // when the picker gives no key.
    if (const std::optional<std::uint32_t> key = m_picker())
        typeAtCaret(toQt(format(" @%.7lu ", static_cast<unsigned long>(*key))));
}

CEquation CEquationLineDlg::proposed() const
{
    // Starts from the original, so members the dialog has no field for are kept; check rebuilds
    // the line's text.
    CEquation line = m_original;
    line.lineType = m_target->currentIndex();
    // The spin box range 0..999 always fits the 16-bit field.
    line.registerNumber = static_cast<std::uint16_t>(m_register->value());
    line.disabled = m_disable->isChecked();
    return line;
}

void CEquationLineDlg::recheck()
{
    // The register field is enabled only for targets up to kUserFloat, but its value still goes
    // into the proposed line.
    m_register->setEnabled(m_target->currentIndex() <= kUserFloat);
    m_check = EquationParser::check(proposed(), fromQt(m_expression->text()), m_set);
    m_lineText->setText(toQt(m_check.line.text));
    m_message->setText(toQt(m_check.message));
}

void CEquationLineDlg::accept()
{
    // Parses again so the decision uses exactly the fields as they are now.
    recheck();
    if (m_check.result != kParseOk) {
        // On a failed parse the message is shown as a warning and the dialog stays open with focus
        // on the expression.
        m_prompt.message(m_check.message, {}, kMsgOk | kMsgIconWarning);
        m_expression->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace rt::ui
