/*
 * Builds a modal dialog with an explanation, a masked digits-only field and OK/Cancel buttons. The
 * caller runs it and then calls takeAccessCode, which converts the text and clears the field. The
 * destructor clears the field again, covering a Cancel where the code was never taken.
 */
#include "ui/platform/CPasswordDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

constexpr char kTitle[] = "Enter Access Code";
constexpr char kExplanation[] =
    "You must log in with the access code for the highest security level configured to perfom this function.";
constexpr char kLabel[] = "Access Code:";

} // namespace

CPasswordDialog::CPasswordDialog(QWidget* parent) : QDialog(parent), m_code(new QLineEdit(this))
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setObjectName(QStringLiteral("CPasswordDialog"));

    auto* explanation = new QLabel(QString::fromLatin1(kExplanation), this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::PlainText);

    m_code->setObjectName(QStringLiteral("accessCode"));
    m_code->setEchoMode(QLineEdit::Password);
    // The pattern admits only digits, and an empty field.
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_code));
    // These hints ask on-screen keyboards for digits and ask input methods to keep the text out of
    // prediction and memory.
    m_code->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData
                                | Qt::ImhNoPredictiveText);
    // The code must not travel through the clipboard either.
    m_code->setContextMenuPolicy(Qt::NoContextMenu);

    auto* form = new QFormLayout;
    form->addRow(QString::fromLatin1(kLabel), m_code);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The focus goes to the field, so typing starts there when the dialog opens.
    m_code->setFocus();
}

CPasswordDialog::~CPasswordDialog()
{
    // Clearing here covers dialogs whose code was never taken.
    m_code->clear();
}

std::string CPasswordDialog::takeAccessCode()
{
    // The text is converted before the field is cleared; in the other order the code would come
    // back empty.
    std::string code = fromQt(m_code->text());
    m_code->clear();
    return code;
}

} // namespace rt::ui
