/*
 * Shows a GeneralOptions record as check boxes and a combo box in display, printing and writing
 * groups with OK and Cancel, and reads the controls back into a copy of the record. The
 * constructor sets every control from the given record and keeps the record itself, so options()
 * returns fields that have no control unchanged.
 */
#include "ui/shell/CGeneralOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

// The combo box entries, in the order of printLevelLimit's values 0, 1 and 2.
const char* const kLevelLimits[] = {"Print all", "Level 2 and above", "Level 3 only"};

// Makes a named check box, ticked for any nonzero value, and appends it to the group's layout,
// which then owns it.
QCheckBox* addBox(QVBoxLayout* group, const char* name, const char* text, int checked)
{
    auto* box = new QCheckBox(QString::fromLatin1(text));
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked != 0);
    group->addWidget(box);
    return box;
}

} // namespace

CGeneralOptionsDlg::CGeneralOptionsDlg(const GeneralOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setWindowTitle(QStringLiteral("rigTender General Options"));
    HelpContext::set(this, HelpContext::kGeneralOptions);

    auto* display = new QGroupBox(QStringLiteral("Display Options"), this);
    auto* displayLayout = new QVBoxLayout(display);
    m_showSecurityLevel = addBox(displayLayout, "showSecLvl", "Display security level in parameter list view",
                                 options.showSecurityLevel);
    m_showUnused = addBox(displayLayout, "showUnused", "Display unused arms and meters in directory tree",
                          options.showUnused);
    // The directory tree has a fixed set of folders: the option is kept, not offered.
    m_showUnused->setEnabled(false);

    auto* printing = new QGroupBox(QStringLiteral("Printing Options"), this);
    auto* printingLayout = new QVBoxLayout(printing);
    m_printSecurityLevel = addBox(printingLayout, "printSecLvl", "Include security level on printout",
                                  options.printSecurityLevel);
    m_suppressUnused = addBox(printingLayout, "suppressUnused", "Suppress printing unused recipes",
                              options.suppressUnused);
    m_printLevelLimit = new QComboBox(printing);
    m_printLevelLimit->setObjectName(QStringLiteral("printLevelLimit"));
    for (const char* text : kLevelLimits)
        m_printLevelLimit->addItem(QString::fromLatin1(text));
    // A stored limit outside 0 to 2 shows as "Print all": a stored 5 shows index 0, and options()
    // then returns 0, so the stored value is replaced once the user presses OK.
    m_printLevelLimit->setCurrentIndex(options.printLevelLimit >= 0 && options.printLevelLimit < 3
                                           ? options.printLevelLimit : 0);
    auto* limitRow = new QFormLayout;
    limitRow->addRow(QStringLiteral("Limit printout of parameters to:"), m_printLevelLimit);
    printingLayout->addLayout(limitRow);

    auto* writing = new QGroupBox(QStringLiteral("Writing Options"), this);
    auto* writingLayout = new QVBoxLayout(writing);
    m_checkBeforeDump = addBox(writingLayout, "checkBeforeDump", "Check the configuration before Dump All",
                               options.checkBeforeDump);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display);
    layout->addWidget(printing);
    layout->addWidget(writing);
    layout->addWidget(buttons);
}

GeneralOptions CGeneralOptionsDlg::options() const
{
    // Starts from the record given to the constructor so fields with no control pass through
    // unchanged. Each box becomes 1 or 0, and the disabled showUnused box returns the value it was
    // set to.
    GeneralOptions result = m_options;
    result.showSecurityLevel = m_showSecurityLevel->isChecked() ? 1 : 0;
    result.showUnused = m_showUnused->isChecked() ? 1 : 0;
    result.printSecurityLevel = m_printSecurityLevel->isChecked() ? 1 : 0;
    result.suppressUnused = m_suppressUnused->isChecked() ? 1 : 0;
    result.printLevelLimit = m_printLevelLimit->currentIndex();
    result.checkBeforeDump = m_checkBeforeDump->isChecked() ? 1 : 0;
    return result;
}

} // namespace rt::ui
