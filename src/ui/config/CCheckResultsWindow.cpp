/*
 * Shows the configuration check's findings as a two-level tree. refresh runs the check again,
 * rebuilds an Errors heading and a Warnings heading, and files each finding under one of them by
 * its kind; it also runs whenever the document reports a change. Each row stores its finding's
 * position in m_findings under a custom data role, so openFinding can map an activated row back to
 * its finding and emit editRequested for that finding's entry. The destructor removes the observer
 * that the constructor added.
 */
#include "ui/config/CCheckResultsWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/config/TableColumns.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

const char* const kHeadings[] = {"Folder", "Code", "Value", "Message"};
constexpr int kColumnWidths[] = {150, 220, 120, 340};
constexpr char kCaption[] = "Configuration Check";
constexpr char kErrorsHeading[] = "Errors (%1)";
constexpr char kWarningsHeading[] = "Warnings (%1)";
constexpr char kSummary[] = "%1: %2 error(s), %3 warning(s).";
// Custom data role on the folder column that holds a row's index into m_findings; headings store
// kNoFinding, so activating a heading does nothing.
constexpr int kFindingRole = Qt::UserRole + 1;
constexpr int kNoFinding = -1;

} // namespace

CCheckResultsWindow::CCheckResultsWindow(CrigTenderDoc& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_summary(new QLabel(this)), m_table(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CCheckResultsWindow"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // Qt deletes the window when it is closed, which runs the destructor and detaches the document
    // observer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_table->setObjectName(QStringLiteral("findings"));
    setTableColumns(m_table, kHeadings, kColumnWidths);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(close);
    resize(900, 420);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openFinding(item); });
    m_observer = m_document.addObserver([this] { refresh(); });
    refresh();
}

CCheckResultsWindow::~CCheckResultsWindow()
{
    m_document.removeObserver(m_observer);
}

// Valid only after refresh, which always creates the two headings first, as top-level items 0 and
// 1.
QTreeWidgetItem* CCheckResultsWindow::errorsItem() const { return m_table->topLevelItem(0); }

QTreeWidgetItem* CCheckResultsWindow::warningsItem() const { return m_table->topLevelItem(1); }

void CCheckResultsWindow::refresh()
{
    m_findings = ConfigurationCheck::run(m_document);
    m_table->clear();
    const int errors = ConfigurationCheck::errorCount(m_findings);
    // Every finding not counted as an error is counted as a warning; for example, 5 findings with
    // 2 errors show "Warnings (3)".
    const int warnings = static_cast<int>(m_findings.size()) - errors;
    auto* errorItems = new QTreeWidgetItem(m_table, {QString::fromLatin1(kErrorsHeading).arg(errors)});
    auto* warningItems = new QTreeWidgetItem(m_table, {QString::fromLatin1(kWarningsHeading).arg(warnings)});
    for (QTreeWidgetItem* heading : {errorItems, warningItems}) {
        heading->setData(FolderColumn, kFindingRole, kNoFinding);
        heading->setFirstColumnSpanned(true);
    }
    for (std::size_t index = 0; index < m_findings.size(); ++index) {
        const CheckFinding& finding = m_findings[index];
        auto* item = new QTreeWidgetItem(finding.kind == FindingKind::Error ? errorItems : warningItems,
                                         {toQt(finding.folder), toQt(finding.description), toQt(finding.value),
                                          toQt(finding.message)});
        // The code column shows the finding's description; the code itself appears only as the
        // tooltip.
        item->setToolTip(CodeColumn, toQt(finding.code));
        item->setData(FolderColumn, kFindingRole, static_cast<int>(index));
    }
    m_table->expandAll();
    m_summary->setText(QString::fromLatin1(kSummary).arg(toQt(m_document.title())).arg(errors).arg(warnings));
}

void CCheckResultsWindow::openFinding(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    const int index = item->data(FolderColumn, kFindingRole).toInt();
    // Headings carry -1 and fail this check, so only real findings lead on.
    if (index < 0 || index >= static_cast<int>(m_findings.size()))
        return;
    // The finding's entryIndex selects the document entry, and a pointer to that entry goes out
    // with the signal.
    const auto entryIndex = static_cast<std::size_t>(m_findings[static_cast<std::size_t>(index)].entryIndex);
    emit editRequested(&m_document.entries()[entryIndex]);
}

} // namespace rt::ui
