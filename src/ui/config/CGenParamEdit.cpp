/*
 * A modal dialog that edits one code entry: the constructor builds every widget once, and each
 * exec copies the fields the caller set beforehand (current value, level index, note, range hint)
 * into the controls before running. accept reads the value back through readValue, which checks it
 * with EditCheck::CheckGeneral and, on refusal, shows a warning and keeps the dialog open; only on
 * success is the chosen level recorded. Derived dialogs override fillValue and readValue, hide the
 * general rows and put their own widget into valueArea.
 */
#include "ui/config/CGenParamEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/CodeEntry.h"
#include "config/EditCheck.h"
#include "ui/platform/QtText.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

// Notes run to a few sentences: this many average characters to a line keeps
// them from wrapping into a narrow column.
constexpr int kNoteColumns = 48;

// Plain text keeps descriptions and notes from being read as rich text; the object name lets the
// label be found by name.
QLabel* plainLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

CGenParamEdit::CGenParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_entry(entry), m_prompt(prompt),
      m_description(plainLabel(toQt(std::string(entry.descriptor->description)), this, "description")),
      m_levels(new QComboBox(this)), m_valuePrompt(plainLabel(QStringLiteral("Enter New Value:"), this, "valuePrompt")),
      m_value(new QLineEdit(this)), m_rangePrompt(plainLabel(QStringLiteral("Valid Range:"), this, "rangePrompt")),
      m_range(plainLabel({}, this, "range")), m_noteLabel(plainLabel({}, this, "note")),
      m_currentPrompt(plainLabel(QStringLiteral("Current Value:"), this, "currentPrompt")),
      m_current(plainLabel({}, this, "current")), m_valueArea(new QGridLayout)
{
    setObjectName(QStringLiteral("CGenParamEdit"));
    setWindowTitle(QString::fromLatin1(EditCheck::kCaption));
    m_levels->setObjectName(QStringLiteral("levels"));
    m_value->setObjectName(QStringLiteral("value"));
    m_noteLabel->setWordWrap(true);
    // With an average character width of 7 pixels, for example, the note is at least 7 × 48 = 336
    // pixels wide.
    m_noteLabel->setMinimumWidth(m_noteLabel->fontMetrics().averageCharWidth() * kNoteColumns);
    // The code being edited heads the dialog.
    QFont heading = m_description->font();
    heading.setBold(true);
    m_description->setFont(heading);

    m_valueArea->addWidget(m_valuePrompt, 0, 0);
    m_valueArea->addWidget(m_value, 0, 1);
    m_valueArea->addWidget(m_rangePrompt, 1, 0);
    m_valueArea->addWidget(m_range, 1, 1);
    m_valueArea->addWidget(m_currentPrompt, 2, 0);
    m_valueArea->addWidget(m_current, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                         this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { HelpContext::request(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addWidget(new QLabel(QStringLiteral("Select Security Level"), this));
    layout->addWidget(m_levels);
    layout->addLayout(m_valueArea);
    layout->addWidget(m_noteLabel);
    layout->addWidget(buttons);
}

int CGenParamEdit::exec()
{
    // Starting from the current value means the box shows it, and a cancelled dialog leaves
    // newValue() equal to the current value.
    m_newValue = m_currentValue;
    // Cleared on every run so that repeated exec calls don't append the level choices twice.
    m_levels->clear();
    if (m_entry.hasSecurityLevel()) {
        for (const std::string& choice : EditCheck::LevelChoices())
            m_levels->addItem(toQt(choice));
        m_levels->setCurrentIndex(m_levelIndex);
        m_levels->setEnabled(true);
    } else {
        // With the list disabled, accept leaves m_levelIndex as the caller set it.
        m_levels->setEnabled(false);
    }
    m_range->setText(toQt(m_rangeHint));
    m_noteLabel->setText(toQt(m_note));
    m_current->setText(toQt(m_currentValue));
    fillValue();
    return QDialog::exec();
}

void CGenParamEdit::fillValue()
{
    // Only descriptors of type 0 get a length cap, and a maximum of zero or less leaves the
    // field's default limit.
    if (m_entry.descriptor->type == 0) {
        const long maximum = EditCheck::MaxTextLength(*m_entry.descriptor);
        if (maximum > 0)
            m_value->setMaxLength(static_cast<int>(maximum));
    }
    // Set after the length so that a longer stored text still shows whole.
    m_value->setText(toQt(m_newValue));
    // With the text selected, the first keystroke replaces the old value.
    m_value->selectAll();
    m_value->setFocus();
}

bool CGenParamEdit::readValue()
{
    std::string text = fromQt(m_value->text());
    if (const std::optional<std::string> message = EditCheck::CheckGeneral(m_entry, text))
        return refuse(*message, m_value);
    m_newValue = text;
    return true;
}

bool CGenParamEdit::refuse(const std::string& message, QWidget* focus)
{
    // The warning is shown through the Prompt given at construction, with an empty caption.
    m_prompt.message(message, {}, kMsgOk | kMsgIconWarning);
    if (focus != nullptr)
        focus->setFocus();
    return false;
}

void CGenParamEdit::accept()
{
    // An override of readValue may write m_newValue before refusing; restoring the saved value
    // keeps a refused entry from replacing the last accepted one.
    const std::string before = m_newValue;
    if (!readValue()) {
        m_newValue = before;
        return;
    }
    if (m_levels->isEnabled())
        m_levelIndex = m_levels->currentIndex();
    QDialog::accept();
}

void CGenParamEdit::hideValueRows(bool hideRange, bool hideCurrent)
{
    // The value box and its prompt are always hidden; the range and current rows only on request.
    m_valuePrompt->hide();
    m_value->hide();
    m_rangePrompt->setVisible(!hideRange);
    m_range->setVisible(!hideRange);
    m_currentPrompt->setVisible(!hideCurrent);
    m_current->setVisible(!hideCurrent);
}

void CGenParamEdit::setHelpContext(int context)
{
    m_helpContext = context;
    // Kept for helpContext() and also handed to HelpContext for this dialog.
    HelpContext::set(this, context);
}

} // namespace rt::ui
