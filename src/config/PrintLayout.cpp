/*
 * Lays out a printout by moving one line position down the page. LayOut draws the title at
 * kTitleLine, then each section's heading and its items. breakPageBelow never opens a page itself:
 * it only flags a pending break and moves the position back to kTopLine. draw opens the new page
 * when the next line arrives, so a break after the last item leaves no empty page.
 */
#include "config/PrintLayout.h"

namespace rt {

std::vector<PrintPage> PrintLayout::LayOut(const std::string& title, const std::vector<PrintSection>& sections,
                                           int linesPerPage)
{
    PrintLayout layout(linesPerPage);
    layout.draw(title, PrintLineKind::Title);
    layout.m_y = kFirstSectionLine;
    for (const PrintSection& section : sections) {
        layout.breakPageBelow(kSectionReserve);
        layout.section(section);
        layout.m_y += kSectionAdvance;
    }
    return std::move(layout.m_pages);
}

void PrintLayout::section(const PrintSection& section)
{
    draw(section.heading, PrintLineKind::Heading);
    m_y += kHeadingAdvance;
    for (const std::string& item : section.items) {
        draw(item, PrintLineKind::Item);
        m_y += 1;
        // The check comes after the position advances, so the line just drawn stays on its page
        // and only the next one moves.
        breakPageBelow(kItemReserve);
    }
}

void PrintLayout::draw(std::string text, PrintLineKind kind)
{
    if (m_pageBreakPending) {
        m_pages.emplace_back();
        m_pageBreakPending = false;
    }
    m_pages.back().push_back(PrintLine{m_y, std::move(text), kind});
}

void PrintLayout::breakPageBelow(int reserve)
{
    if (m_y <= m_linesPerPage - reserve)
        return;
    m_pageBreakPending = true;
    m_y = kTopLine;
}

} // namespace rt
