/*
 * Lists the codes that ConfigCompare reports as different between the document and a second
 * document that this window owns, one checkable row per difference; each row's folder column holds
 * its index into m_differences. refresh rebuilds the rows and the summary, and checkedDifferences
 * maps checked rows back to differences. writeSelected runs its loop through the Exclusive
 * callback and writes each code's value and level. It then takes what was written into the other
 * document, so the recomputed rows show only what still differs. takeSelected copies the other
 * side's values into the document.
 */
#include "ui/config/CCompareWindow.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/CodeEdit.h"
#include "ui/config/TableColumns.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

const char* const kHeadings[] = {"Folder", "Code", "Description", "This value", "Other value"};
constexpr int kColumnWidths[] = {140, 60, 200, 130, 130};
constexpr char kCaption[] = "Compare";
constexpr char kSummary[] = "%1 program code(s) differ between %2 and %3.";
constexpr char kEqual[] = "%1 and %2 hold the same program codes.";
constexpr int kDifferenceRole = Qt::UserRole + 1;

// Adds the level only when the two levels differ; for example, value "12" at level 3 shows as "12
// [level 3]", and equal levels show the bare value.
QString withLevel(const std::string& value, int level, bool levelDiffers)
{
    return levelDiffers ? QStringLiteral("%1 [level %2]").arg(toQt(value)).arg(level) : toQt(value);
}

} // namespace

CCompareWindow::CCompareWindow(CrigTenderDoc& document, std::unique_ptr<CrigTenderDoc> other,
                               const QString& otherName, Exclusive exclusive, QWidget* parent)
    : QDialog(parent), m_document(document), m_other(std::move(other)), m_exclusive(std::move(exclusive)),
      m_summary(new QLabel(this)), m_table(new QTreeWidget(this)),
      m_selectAll(new QPushButton(QStringLiteral("Select all"), this)),
      m_write(new QPushButton(QStringLiteral("Write selected to controller"), this)),
      m_take(new QPushButton(QStringLiteral("Take selected into this document"), this))
{
    setObjectName(QStringLiteral("CCompareWindow"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    m_summary->setObjectName(QStringLiteral("summary"));
    // The other side's name is stored as a property on the label so that each refresh can rebuild
    // the summary text.
    m_summary->setProperty("otherName", otherName);
    m_table->setObjectName(QStringLiteral("differences"));
    m_table->setRootIsDecorated(false);
    setTableColumns(m_table, kHeadings, kColumnWidths);
    m_selectAll->setObjectName(QStringLiteral("selectAll"));
    m_write->setObjectName(QStringLiteral("writeSelected"));
    m_take->setObjectName(QStringLiteral("takeSelected"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addStretch(1);
    buttons->addWidget(m_write);
    buttons->addWidget(m_take);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    layout->addWidget(close);
    resize(720, 420);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_selectAll, &QPushButton::clicked, this, &CCompareWindow::selectAll);
    connect(m_write, &QPushButton::clicked, this, &CCompareWindow::writeSelected);
    connect(m_take, &QPushButton::clicked, this, &CCompareWindow::takeSelected);
    // Checking or unchecking a row emits itemChanged, which updates the buttons.
    connect(m_table, &QTreeWidget::itemChanged, this, &CCompareWindow::updateButtons);
    // Edits and reads in the document's own window change what differs.
    m_observer = m_document.addObserver([this] { updateButtons(); });
    refresh();
}

CCompareWindow::~CCompareWindow()
{
    m_document.removeObserver(m_observer);
}

void CCompareWindow::refresh()
{
    m_differences = ConfigCompare::differences(m_document, *m_other);
    // Blocks itemChanged while the rows are built, so updateButtons does not run once per row; it
    // runs once at the end instead.
    const QSignalBlocker quiet(m_table);
    m_table->clear();
    for (std::size_t row = 0; row < m_differences.size(); ++row) {
        const CodeDifference& difference = m_differences[row];
        const bool levelDiffers = difference.thisLevel != difference.otherLevel;
        auto* item = new QTreeWidgetItem(m_table);
        item->setText(FolderColumn, toQt(difference.folder));
        item->setText(CodeColumn, toQt(difference.code));
        item->setText(DescriptionColumn, toQt(difference.description));
        item->setText(ThisColumn, withLevel(difference.thisValue, difference.thisLevel, levelDiffers));
        item->setText(OtherColumn, withLevel(difference.otherValue, difference.otherLevel, levelDiffers));
        item->setData(FolderColumn, kDifferenceRole, static_cast<int>(row));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FolderColumn, Qt::Unchecked);
    }
    const QString mine = toQt(m_document.title());
    const QString other = m_summary->property("otherName").toString();
    m_summary->setText(m_differences.empty()
                           ? QString::fromLatin1(kEqual).arg(mine, other)
                           : QString::fromLatin1(kSummary).arg(m_differences.size()).arg(mine, other));
    updateButtons();
}

void CCompareWindow::selectAll()
{
    for (int row = 0; row < m_table->topLevelItemCount(); ++row)
        m_table->topLevelItem(row)->setCheckState(FolderColumn, Qt::Checked);
}

std::vector<CodeDifference> CCompareWindow::checkedDifferences() const
{
    std::vector<CodeDifference> chosen;
    for (int row = 0; row < m_table->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_table->topLevelItem(row);
        // The stored role index, not the row number, selects the difference; the two match because
        // refresh adds rows in order.
        if (item->checkState(FolderColumn) == Qt::Checked)
            chosen.push_back(m_differences[static_cast<std::size_t>(item->data(FolderColumn, kDifferenceRole).toInt())]);
    }
    return chosen;
}

void CCompareWindow::updateButtons()
{
    const bool any = !checkedDifferences().empty();
    // Writing also needs the document's online state to be above kStateReadOnly; taking needs only
    // one checked row.
    m_write->setEnabled(any && m_document.onlineState() > kStateReadOnly);
    m_take->setEnabled(any);
    m_selectAll->setEnabled(!m_differences.empty());
}

void CCompareWindow::writeSelected()
{
    const std::vector<CodeDifference> chosen = checkedDifferences();
    // If another exchange is running, this work never runs and the refresh below simply shows the
    // same rows again.
    m_exclusive([this, &chosen] {
        for (const CodeDifference& difference : chosen) {
            const auto index = static_cast<std::size_t>(difference.entryIndex);
            CodeEntry& entry = m_document.entries()[index];
            // A code the document does not know has nothing to write.
            if (!entry.known)
                continue;
            CodeEdit edit(m_document, entry);
            // A value is written only when it differs. If the write of the document's own value
            // text does not end in Stored, the code is skipped and stays in the list.
            if (difference.thisValue != difference.otherValue
                && edit.Apply(m_document.EntryValueText(entry), std::nullopt) != EditOutcome::Stored)
                continue;
            // Equal levels count as written without calling WriteLevel.
            const bool levelWritten = difference.thisLevel == difference.otherLevel || edit.WriteLevel(difference.thisLevel);
            // What was written is what the controller holds now; a refused level stays a difference.
            ConfigCompare::take(*m_other, m_document, {difference});
            if (!levelWritten)
                m_other->SetSecurityLevel(m_other->entries()[index], difference.otherLevel);
        }
    });
    refresh();
}

void CCompareWindow::takeSelected()
{
    // Copies the other side's values into this document for the checked codes, then compares
    // again.
    ConfigCompare::take(m_document, *m_other, checkedDifferences());
    refresh();
}

} // namespace rt::ui
