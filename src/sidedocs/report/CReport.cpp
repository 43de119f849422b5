/*
 * Implements the report document: items owned in a vector kept sorted by (line, column), the page
 * settings, and the grid size derived from them. Items enter through insertItem, which finds their
 * sorted place. After an item's line or column changes, reposition removes it and inserts it
 * again. findItemAt relies on the sort to stop early. Loading and saving go through ReportFile
 * bytes, and sending and receiving go through ReportImage. The kind row connects the document to
 * the shared side-document flows with its captions, its factory and its two targets.
 */
#include "sidedocs/report/CReport.h"

#include <algorithm>
#include <cstdint>

#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "util/AtomicFile.h"

namespace rt {

namespace {

// Orders by line, then column. An item at an equal position is not before another, so a new item
// goes after any items already at its cell.
bool before(const ReportItem& a, const ReportItem& b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// The two targets a report can be sent to, transaction report and prove report, each with its file
// name, path and descriptive text.
constexpr SideDocTarget kReportTargets[] = {
    {"report", "TRANSRPT.CFG", "CONFIG/TRANSRPT.CFG",
     "Transaction Report - printed at the end of a transaction (or a reprint is requested)"},
    {"prove", "PROVERPT.CFG", "CONFIG/PROVERPT.CFG",
     "Prove Report (used only when proving - includes old/new meter factors)"},
};

// The factory the kind row gives to the shared flows for making an empty report.
std::unique_ptr<SideDocument> makeReport()
{
    return std::make_unique<CReport>();
}

const SideDocKind kReportKind{
    .name = "report",
    .extension = ".RPM",
    .fileWord = "report file",
    .targets = kReportTargets,
    .readCaption = "Reading Report...",
    .processingText = "Processing report ...",
    .openFailure = "Unable to open temporary file",
    .readErrorCaption = "Error Retrieving Report",
    .sendCaption = "Downloading Report...",
    .sendText = "Processing...",
    .sendComplete = "Report transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error Sending Report",
    .create = makeReport,
};

} // namespace

const SideDocKind& reportKind()
{
    return kReportKind;
}

CReport::CReport()
{
    // Computes the grid from the default settings so that viewWidth and viewLines are valid before
    // any load: 80 columns by 60 lines.
    recomputeView();
}

CReport::~CReport() = default;

CReport::CReport(const CReport& other)
    : SideDocument(other), title(other.title), width(other.width), linesPerPage(other.linesPerPage),
      pages(other.pages), endWithFormFeed(other.endWithFormFeed), characterSet(other.characterSet),
      modified(other.modified), m_viewWidth(other.m_viewWidth), m_viewLines(other.m_viewLines)
{
    // The unique_ptr items cannot be copied member by member, so each one is cloned and the copy
    // owns its own items.
    for (const std::unique_ptr<ReportItem>& item : other.m_items)
        m_items.push_back(item->clone());
}

CReport& CReport::operator=(const CReport& other)
{
    if (this != &other) {
        // Building the full copy first means an exception while cloning items leaves this document
        // unchanged; only then are the parts moved in.
        CReport copy(other);
        std::swap(m_items, copy.m_items);
        title = std::move(copy.title);
        width = copy.width;
        linesPerPage = copy.linesPerPage;
        pages = copy.pages;
        endWithFormFeed = copy.endWithFormFeed;
        characterSet = copy.characterSet;
        modified = copy.modified;
        m_viewWidth = copy.m_viewWidth;
        m_viewLines = copy.m_viewLines;
    }
    return *this;
}

ReportItem& CReport::insertItem(std::unique_ptr<ReportItem> item)
{
    // Finds the first item strictly after the new one, so the list stays sorted and items at equal
    // positions keep their insertion order.
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [&item](const std::unique_ptr<ReportItem>& other) { return before(*item, *other); });
    // Returns a reference to the item now held in the list; the argument is left empty.
    return **m_items.insert(at, std::move(item));
}

void CReport::reposition(const ReportItem& item)
{
    // Removing and re-inserting moves only the pointer, so the item keeps its address and
    // references to it stay valid; an item not in the list is ignored.
    if (std::unique_ptr<ReportItem> owned = removeItem(&item))
        insertItem(std::move(owned));
}

std::unique_ptr<ReportItem> CReport::removeItem(const ReportItem* item)
{
    // Matches by address, not by position.
    const auto at = std::find_if(m_items.begin(), m_items.end(),
                                 [item](const std::unique_ptr<ReportItem>& other) { return other.get() == item; });
    if (at == m_items.end())
        return nullptr;
    std::unique_ptr<ReportItem> owned = std::move(*at);
    m_items.erase(at);
    return owned;
}

ReportItem* CReport::findItemAt(int line, int column) const
{
    for (const std::unique_ptr<ReportItem>& item : m_items) {
        // Because the list is sorted by line, the scan ends as soon as it passes the wanted line.
        if (item->line > line)
            break;
        if (item->line == line && item->column == column)
            return item.get();
    }
    return nullptr;
}

std::unique_ptr<ReportItem> CReport::makeItem() const
{
    // The item is returned, not inserted; the caller places it with insertItem. A derived document
    // overrides this to make its own item class.
    auto item = std::make_unique<ReportItem>();
    item->text = "New Item";
    return item;
}

void CReport::recomputeView()
{
    // A file may hold any numbers: the grid saturates instead of overflowing.
    const std::int64_t lines = std::int64_t{linesPerPage} * pages;
    m_viewWidth = width;
    m_viewLines = static_cast<std::int32_t>(std::clamp<std::int64_t>(lines, INT32_MIN, INT32_MAX));
}

const SideDocKind& CReport::kind() const
{
    return kReportKind;
}

std::string CReport::sendRefusal() const
{
    // An empty text lets the send go ahead; a report with no items refuses with this message.
    return m_items.empty() ? "No Entries Defined. Nothing to download." : std::string();
}

ImageResult CReport::makeImage(const SideDocTarget&, Progress& progress)
{
    return ReportImage::write(*this, progress);
}

std::string CReport::takeImage(std::span<const std::uint8_t> image, Progress&)
{
    return ReportImage::read(image, *this);
}

bool CReport::load(const std::string& path, std::string& message)
{
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, &message))
        return false;
    if (!ReportFile::read(bytes, *this, message))
        return false;
    // Only a read and a parse that both succeed clear modified.
    modified = false;
    return true;
}

bool CReport::save(const std::string& path, std::string& message) const
{
    // save is const, so it leaves modified as it is.
    return writeFileAtomically(path, ReportFile::write(*this), &message);
}

} // namespace rt
