#pragma once
// Lays a printout of titled sections out as pages of text lines. Positions are
// counted in text lines from the top of the page; whoever prints (a painter on a
// printer, a console) only draws each page's lines where they say.
#include <string>
#include <vector>

namespace rt {

enum class PrintLineKind { Title, Heading, Item };

struct PrintLine {
    int line;               // line position on its page, from 0 at the top
    std::string text;
    PrintLineKind kind;

    bool operator==(const PrintLine&) const = default;
};

using PrintPage = std::vector<PrintLine>;

struct PrintSection {
    std::string heading;
    std::vector<std::string> items;
};

class PrintLayout {
public:
    static constexpr int kTitleLine = 3;
    static constexpr int kFirstSectionLine = 6;
    static constexpr int kTopLine = 3;
    static constexpr int kHeadingAdvance = 2;
    static constexpr int kSectionAdvance = 3;
    // A section starts on a new page when fewer than this many lines are left,
    static constexpr int kSectionReserve = 7;
    // and an item line ends the page when fewer than this many are left.
    static constexpr int kItemReserve = 3;

    // The title on the first page, then every section: its heading and one line
    // per item. `linesPerPage` is the number of lines a page holds. A page is
    // only started when a line goes on it, so no printout ends with a blank page.
    static std::vector<PrintPage> LayOut(const std::string& title, const std::vector<PrintSection>& sections,
                                         int linesPerPage);

private:
    explicit PrintLayout(int linesPerPage) : m_linesPerPage(linesPerPage) {}

    void draw(std::string text, PrintLineKind kind);
    void breakPageBelow(int reserve);
    void section(const PrintSection& section);

    int m_linesPerPage;
    int m_y = kTitleLine;
    bool m_pageBreakPending = false;
    std::vector<PrintPage> m_pages{PrintPage{}};
};

} // namespace rt
