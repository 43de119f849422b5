/*
 * Shows a report's options from a ReportOptionsFields copy and hands the edited values back
 * through fields(); it never writes to the report, so the caller applies the result after OK. Each
 * size radio button carries its ReportSize value as its group id, which is how checkedId maps back
 * to a size. Choosing a size reads all widgets into m_fields, lets ReportOptions::chooseSize
 * adjust them and shows the size part again, with the custom columns and lines enabled only when
 * sizeEditable allows.
 */
#include "ui/sidedocs/report/CReportOptionsDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "sidedocs/report/CReport.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

// The radio buttons are stacked in this order, and each one's id is its enum value.
constexpr ReportSize kSizes[] = {ReportSize::Default, ReportSize::Wide, ReportSize::Custom};

QLineEdit* numberField(const char* name, int value, QWidget* parent)
{
    auto* field = new QLineEdit(QString::number(value), parent);
    field->setObjectName(QString::fromLatin1(name));
    // Each number field accepts 0..9999; an emptied field reads back as 0 through toInt.
    field->setValidator(new QIntValidator(0, 9999, field));
    return field;
}

} // namespace

CReportOptionsDlg::CReportOptionsDlg(const CReport& report, QWidget* parent)
    : QDialog(parent), m_fields(ReportOptions::fieldsOf(report))
{
    setObjectName(QStringLiteral("CReportOptionsDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setProperty("helpContext", kHelpContext);
    m_title = new QLineEdit(toQt(m_fields.title), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setMaxLength(static_cast<int>(CReport::kMaxTitle));
    m_sizes = new QButtonGroup(this);
    auto* sizeBox = new QVBoxLayout;
    for (ReportSize size : kSizes) {
        auto* button = new QRadioButton(QString::fromLatin1(ReportOptions::sizeText(size)), this);
        m_sizes->addButton(button, static_cast<int>(size));
        sizeBox->addWidget(button);
    }
    m_columns = numberField("columns", m_fields.columns, this);
    m_lines = numberField("lines", m_fields.lines, this);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(m_columns);
    customRow->addWidget(m_lines);
    sizeBox->addLayout(customRow);
    m_pages = numberField("pages", m_fields.pages, this);
    m_characterSet = new QComboBox(this);
    m_characterSet->setObjectName(QStringLiteral("characterSet"));
    // A list row's index is the character set number, which is what fields() reads back through
    // currentIndex.
    for (int set = 0; set < ReportOptions::kCharacterSetCount; ++set)
        m_characterSet->addItem(QString::fromLatin1(ReportOptions::characterSetText(set)));
    m_characterSet->setCurrentIndex(m_fields.characterSet);
    m_formFeed = new QCheckBox(this);
    m_formFeed->setObjectName(QStringLiteral("formFeed"));
    m_formFeed->setChecked(m_fields.formFeed);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Report Title:"), m_title);
    form->addRow(QStringLiteral("Report Page Size:"), sizeBox);
    form->addRow(QStringLiteral("Number of Pages in Report:"), m_pages);
    form->addRow(QStringLiteral("Character Set to use in Report Editor:"), m_characterSet);
    form->addRow(QStringLiteral("End with Form Feed:"), m_formFeed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CReportOptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CReportOptionsDlg::reject);
    connect(m_sizes, &QButtonGroup::idClicked, this, [this](int id) { sizeChosen(static_cast<ReportSize>(id)); });
    // This runs last because it needs the button of the stored size already in the group.
    showSize();
}

QRadioButton* CReportOptionsDlg::sizeButton(ReportSize size) const
{
    return qobject_cast<QRadioButton*>(m_sizes->button(static_cast<int>(size)));
}

void CReportOptionsDlg::showSize()
{
    // The group is exclusive, so checking this button unchecks the previously checked size.
    sizeButton(m_fields.size)->setChecked(true);
    m_columns->setText(QString::number(m_fields.columns));
    m_lines->setText(QString::number(m_fields.lines));
    // Columns and lines always show the stored values; whether they can be edited follows from the
    // whole field set.
    const bool editable = ReportOptions::sizeEditable(m_fields);
    m_columns->setEnabled(editable);
    m_lines->setEnabled(editable);
}

void CReportOptionsDlg::sizeChosen(ReportSize size)
{
    // The widgets are read first, so custom columns and lines typed before the click are what
    // chooseSize starts from.
    m_fields = fields();
    ReportOptions::chooseSize(m_fields, size);
    showSize();
}

ReportOptionsFields CReportOptionsDlg::fields() const
{
    // Any member of ReportOptionsFields not read below keeps the value held in m_fields.
    ReportOptionsFields now = m_fields;
    now.title = fromQt(m_title->text());
    // The checked button's id is a ReportSize value, because the buttons were added with those
    // values as ids.
    now.size = static_cast<ReportSize>(m_sizes->checkedId());
    now.columns = m_columns->text().toInt();
    now.lines = m_lines->text().toInt();
    now.pages = m_pages->text().toInt();
    now.characterSet = m_characterSet->currentIndex();
    now.formFeed = m_formFeed->isChecked();
    return now;
}

} // namespace rt::ui
