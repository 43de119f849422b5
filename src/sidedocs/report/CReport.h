#pragma once
// A report definition document: the items on their grid, kept sorted by line and
// column, and the page settings. Converts to and from the ".RPM" file and the report
// image through the shared side-document flows. The display document derives from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sidedocs/common/SideDocument.h"
#include "sidedocs/report/ReportItem.h"

namespace rt {

class CReport : public SideDocument {
public:
    using Items = std::vector<std::unique_ptr<ReportItem>>;

    static constexpr std::int32_t kFileIdentifier = 30552;
    static constexpr std::size_t kMaxTitle = 42;

    CReport();
    ~CReport() override;
    // A copy owns copies of the items (the editor's dialogs and tests work on one).
    CReport(const CReport& other);
    CReport& operator=(const CReport& other);

    const Items& items() const { return m_items; }
    // Places the item before the first one whose (line, column) is greater; the
    // document owns it from then on.
    ReportItem& insertItem(std::unique_ptr<ReportItem> item);
    // Moves an item already in the list to its place after its line or column changed.
    void reposition(const ReportItem& item);
    // Takes the item out and hands it back; nothing when it is not in the list.
    std::unique_ptr<ReportItem> removeItem(const ReportItem* item);
    // The item at a cell (0-based), or nullptr.
    ReportItem* findItemAt(int line, int column) const;
    // Everything at once, in the given order (after a load or a read).
    void replaceItems(Items items) { m_items = std::move(items); }

    // A new item of this document's class with the defaults of a new item.
    virtual std::unique_ptr<ReportItem> makeItem() const;

    std::string title = "New Report";
    std::int32_t width = 80;
    std::int32_t linesPerPage = 60;
    std::int32_t pages = 1;
    std::int32_t endWithFormFeed = 1;
    std::int32_t characterSet = 0;

    // The grid: width columns, lines per page × pages lines.
    std::int32_t viewWidth() const { return m_viewWidth; }
    std::int32_t viewLines() const { return m_viewLines; }
    void recomputeView();

    // Whether the document changed since it was loaded or saved.
    bool modified = false;

    // SideDocument
    const SideDocKind& kind() const override;
    std::string sendRefusal() const override;
    ImageResult makeImage(const SideDocTarget& target, Progress& progress) override;
    std::string takeImage(std::span<const std::uint8_t> image, Progress& progress) override;
    bool load(const std::string& path, std::string& message) override;
    bool save(const std::string& path, std::string& message) const override;

    // The variant points of the display document.
    virtual std::int32_t fileIdentifier() const { return kFileIdentifier; }
    virtual const char* fileDescription() const { return "RigTender Report Def (.RPM)"; }
    virtual const char* itemClassName() const { return ReportItem::kClassName; }
    // Whether a set end-with-form-feed flag adds the form-feed item to a sent image.
    virtual bool sendsFormFeed() const { return true; }
    virtual const char* crcFailure() const { return "CRC of returned report does not match expected value."; }
    // What the messages about a cut image call it.
    virtual const char* imageWord() const { return "report"; }

private:
    Items m_items;
    std::int32_t m_viewWidth = 0;
    std::int32_t m_viewLines = 0;
};

// The kind row of reports: ".RPM", the transaction and prove report files.
const SideDocKind& reportKind();

} // namespace rt
