// The configuration listing: line forms, which folders and codes it prints,
// the level options, and how its lines fall on pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "catalog/Catalogue.h"
#include "catalog/TextSlots.h"
#include "config/ConfigListing.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "util/Format.h"

namespace rt {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

// Builds the expected item line the way the listing lays it out: the description padded or cut to
// 40 characters, one space, then the value padded or cut to 32. Every item line is therefore 40 +
// 1 + 32 = 73 characters long.
std::string codeLine(const char* description, const std::string& value)
{
    return format("%-40.40s %-32.32s", description, value.c_str());
}

// Collects the text of every Heading line across all pages, in print order, skipping title and
// item lines.
Lines headings(const std::vector<PrintPage>& pages)
{
    Lines out;
    for (const PrintPage& page : pages)
        for (const PrintLine& line : page)
            if (line.kind == PrintLineKind::Heading)
                out.push_back(line.text);
    return out;
}

// Every line of the printout in order, with its page: "page:line:text".
Lines placed(const std::vector<PrintPage>& pages)
{
    Lines out;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PrintLine& line : pages[p])
            out.push_back(format("%zu:%d:%s", p, line.line, line.text.c_str()));
    return out;
}

// Each test starts from a new document titled "Rack7.ml" and prints with the fake profile and fake
// clock, so a test can change settings or time before printing.
class Listing : public ::testing::Test {
protected:
    // Fixing the time zone at UTC makes the printed time depend only on the fake clock, so the
    // title texts below can be compared exactly.
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        document.NewDocument();
        document.setTitle("Rack7.ml");
    }

    // Stores text in a code, marks it known and, when level is 0 or more, sets its security level;
    // the default of -1 leaves the level alone. A failing ASSERT here returns only from this
    // helper, not from the calling test.
    void setValue(int folder, int code, const std::string& text, int level = -1)
    {
        CodeEntry* entry = document.findEntry(folder, code);
        ASSERT_NE(entry, nullptr) << folder << " " << code;
        ASSERT_TRUE(document.StoreEntryText(*entry, text));
        entry->known = 1;
        if (level >= 0)
            document.SetSecurityLevel(*entry, level);
    }

    void setLevel(int folder, int code, int level)
    {
        CodeEntry* entry = document.findEntry(folder, code);
        ASSERT_NE(entry, nullptr);
        document.SetSecurityLevel(*entry, level);
    }

    // Prints with a page of 1000 lines unless told otherwise; the page-break tests pass a smaller
    // page.
    std::vector<PrintPage> print(bool selection, int linesPerPage = 1000)
    {
        return ConfigListing::Print(document, fake.profile, fake.clock, selection, linesPerPage);
    }

    // Selects the folder, prints the selection and keeps only Item lines. The folder stays
    // selected afterwards, and WholePrintoutEndsEachFolderAtTheNext relies on this when it checks
    // selectedFolder().
    std::vector<PrintLine> items(int folder)
    {
        document.setSelectedFolder(folder);
        std::vector<PrintLine> out;
        for (const PrintPage& page : print(true))
            for (const PrintLine& line : page)
                if (line.kind == PrintLineKind::Item)
                    out.push_back(line);
        return out;
    }

    Lines itemTexts(int folder)
    {
        Lines out;
        for (const PrintLine& line : items(folder))
            out.push_back(line.text);
        return out;
    }

    // fake is declared before document, so it is constructed first and fake.platform() is ready
    // when document's initializer runs.
    FakePlatform fake;
    CrigTenderDoc document{fake.platform()};
};

TEST_F(Listing, TitleLineWithTheDocumentTitleOrItsPath)
{
    const std::vector<PrintPage> pages = print(false);
    ASSERT_FALSE(pages.empty());
    ASSERT_FALSE(pages[0].empty());
    EXPECT_EQ(pages[0][0], (PrintLine{3, "Rack7.ml - Printed December 12, 2025 16:00 ", PrintLineKind::Title}));

    const std::string path = test::tempPath("listing_title.ml");
    // Saving gives the document a path, and with the title then cleared TitleLine falls back to
    // that path. A wall time of 0 prints as the start of the epoch in UTC.
    ASSERT_TRUE(document.SaveFile(path));
    document.setTitle("");
    fake.clock.wallTime = 0;
    EXPECT_EQ(ConfigListing::TitleLine(document, fake.clock.now()), path + " - Printed January 01, 1970 00:00 ");
    std::remove(path.c_str());
}

TEST_F(Listing, CodeLinesOfUnreadListAndNumberCodes)
{
    // Three kinds of value are checked. Code 201 prints its stored "5" followed by that choice's
    // text. Code 341 prints a number with five decimals, so "1.25" becomes "1.25000". Code 121
    // prints its text as stored, and codes never set print a single space.
    setValue(2, 201, "5");
    setValue(7, 341, "1.25");
    setValue(5, 121, "Bay 2");
    EXPECT_EQ(itemTexts(2), (Lines{codeLine("201 Input 1 (DC)", "5 Remote Start"), codeLine("202 Input 2 (DC)", " "),
                                   codeLine("203 Input 3 (DC)", " ")}));
    const Lines volume = itemTexts(7);
    ASSERT_EQ(volume.size(), 40u);
    EXPECT_EQ(volume[17], codeLine("341 Meter Factor 1", "1.25000"));
    const Lines general = itemTexts(5);
    ASSERT_EQ(general.size(), 29u);
    EXPECT_EQ(general[0], codeLine("101 Date{O}", " "));
    EXPECT_EQ(general[0].size(), 73u);
    // The first 41 characters are the padded description and the separating space, so the value
    // starts at offset 41.
    EXPECT_EQ(general[8].substr(0, 41), format("%-40s ", "121 Position ID"));
    EXPECT_EQ(general[8].substr(41, 5), "Bay 2");
}

TEST_F(Listing, DescriptionAndValueAreCutAt40And32)
{
    // The entry is pointed at a copy of its descriptor with a longer description, and the shared
    // option text for value 5 (slot optionText + 5) is rewritten. Both are put back right after
    // CodeLine.
    CodeEntry* entry = document.findEntry(2, 201);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(document.StoreEntryText(*entry, "5"));
    entry->known = 1;
    const catalog::CodeDescriptor* original = entry->descriptor;
    catalog::CodeDescriptor longer = *original;
    const std::string description = "201 An input name well beyond forty characters";
    longer.description = description;
    entry->descriptor = &longer;
    const int slot = original->optionText + 5;
    const std::string oldText = catalog::slotText(slot);
    ASSERT_TRUE(catalog::setSlotText(slot, "Remote Start From The Loading Rack Office"));

    const std::string line = ConfigListing(document, {}).CodeLine(*entry);
    catalog::setSlotText(slot, oldText);
    entry->descriptor = original;
    // Worked cut: the description keeps its first 40 characters, ending in "forty char". "5 Remote
    // Start From The Loading Rack Office" keeps its first 32, ending in "Loading ".
    EXPECT_EQ(line, "201 An input name well beyond forty char 5 Remote Start From The Loading ");
}

TEST_F(Listing, SecurityLevelSuffix)
{
    // With ShowSecLvl set, every item line gains four spaces and its level. A level of 0 and a
    // code with no level of its own both print "N/A".
    fake.profile.setInt("ParamPrint", "ShowSecLvl", 1);
    setValue(5, 131, "60", 3);
    setLevel(5, 113, 1);
    const Lines lines = itemTexts(5);
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], codeLine("101 Date{O}", " ") + "    N/A");  // level 0
    EXPECT_EQ(lines[14], codeLine("131 Dynamic Display Timeout", "60") + "    3");
    EXPECT_EQ(lines[4], codeLine("113 Volume Units", " ") + "    1");
    EXPECT_EQ(lines[28], codeLine("165 Level for Diagnostics Dir.", " ") + "    N/A");  // no level of its own
}

TEST_F(Listing, SuppressBelowLevel)
{
    setLevel(5, 101, 3);
    setLevel(5, 102, 2);
    setLevel(5, 111, 1);
    struct Case {
        int suppress;
        Lines codes;
    };
    // A code is printed only when its level is above the setting. At 2 only 101 (level 3) is left,
    // and at 1 102 (level 2) joins it. Code 111 (level 1) is dropped in both cases, as is every
    // other code of folder 5.
    const Case cases[] = {
        {2, {"101 Date{O}"}},
        {1, {"101 Date{O}", "102 Time{O}"}},
    };
    for (const Case& c : cases) {
        fake.profile.setInt("ParamPrint", "SuppressBelowLvl", c.suppress);
        Lines expected;
        for (const std::string& code : c.codes)
            expected.push_back(codeLine(code.c_str(), " "));
        EXPECT_EQ(itemTexts(5), expected) << c.suppress;
    }
    // Codes without a level of their own (164, 165) go with everything else.
    fake.profile.setInt("ParamPrint", "SuppressBelowLvl", 0);
    const Lines all = itemTexts(5);
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all[27].substr(0, 3), "164");
}

TEST_F(Listing, FoldersPrinted)
{
    struct Case {
        bool selection;
        int selected;
        std::vector<int> folders;
    };
    const std::vector<int> all = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // The cases map as follows. With no selection, every folder prints whatever is selected, and
    // -1 and 26 also give every folder. 0 gives folders 1 to 4 and 13 gives 14 to 25; any other
    // folder gives just itself. Folder 13 never appears in a list of its own.
    const Case cases[] = {
        {false, 5, all},  {true, -1, all},          {true, 0, {1, 2, 3, 4}},
        {true, 7, {7}},   {true, 13, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {true, 20, {20}}, {true, 26, all},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigListing::FoldersToPrint(c.selection, c.selected), c.folders) << c.selected;
}

TEST_F(Listing, SelectionOnRecipePrintsTheTwelveRecipes)
{
    // Entry 2 of folder "07" is set through the string overload. In the printout it appears under
    // the seventh recipe (index 6), while the sixth stays blank, so each recipe prints its own
    // values.
    CodeEntry* name = document.findEntry("07", 2);
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(document.StoreEntryText(*name, "UNLEADED"));
    name->known = 1;
    document.setSelectedFolder(13);
    const std::vector<PrintPage> pages = print(true);
    Lines expected;
    for (int recipe = 1; recipe <= 12; ++recipe)
        expected.push_back(format("Recipe %d Directory", recipe));
    EXPECT_EQ(headings(pages), expected);

    // Ten codes per recipe, each recipe's own values.
    Lines recipeNames;
    int items = 0;
    for (const PrintPage& page : pages)
        for (const PrintLine& line : page) {
            items += line.kind == PrintLineKind::Item;
            // rfind from position 0 matches only at the start, so this is a prefix test.
            if (line.text.rfind("002 Recipe Name", 0) == 0)
                recipeNames.push_back(line.text);
        }
    EXPECT_EQ(items, 120);
    ASSERT_EQ(recipeNames.size(), 12u);
    EXPECT_EQ(recipeNames[6], codeLine("002 Recipe Name", "UNLEADED"));
    EXPECT_EQ(recipeNames[5], codeLine("002 Recipe Name", " "));
    EXPECT_EQ(document.selectedFolder(), 13);
}

TEST_F(Listing, WholePrintoutEndsEachFolderAtTheNext)
{
    // Folder 4 is selected, but print(false) ignores it: the printout still begins with the first
    // folder's heading.
    document.setSelectedFolder(4);
    const std::vector<PrintPage> pages = print(false);
    Lines heads = headings(pages);
    ASSERT_EQ(heads.size(), 24u);
    EXPECT_EQ(heads[0], "Pulse Outputs Directory");
    EXPECT_EQ(heads[11], "Additive Injectors Directory");
    EXPECT_EQ(heads[12], "Recipe 1 Directory");
    int items = 0;
    for (const PrintPage& page : pages)
        for (const PrintLine& line : page)
            items += line.kind == PrintLineKind::Item;
    // The item count as written is 268 less 10, plus the 120 recipe items counted in the recipe
    // test.
    EXPECT_EQ(items, 268 - 10 + 120);
    EXPECT_EQ(itemTexts(12).size(), 22u);
    EXPECT_EQ(itemTexts(25).size(), 10u);
    EXPECT_EQ(document.selectedFolder(), 25);
}

TEST(PrintLayout, LinesAndPageBreaks)
{
    // A page of 16 lines: a section starts on a new page below line 9, and an
    // item line at 13 ends its page.
    const std::vector<PrintSection> sections = {
        {"A", {"a1", "a2"}},
        {"B", {"b1"}},
        {"C", {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12"}},
        {"D", {}},
    };
    const Lines expected = {
        "0:3:T",
        "0:6:A", "0:8:a1", "0:9:a2",
        // y = 13 after A: below 9, so B begins a page
        "1:3:B", "1:5:b1",
        // y = 9 after B: not below 9
        "1:9:C", "1:11:c1", "1:12:c2", "1:13:c3",
        "2:3:c4", "2:4:c5", "2:5:c6", "2:6:c7", "2:7:c8", "2:8:c9", "2:9:c10", "2:10:c11", "2:11:c12",
        // y = 15 after C
        "3:3:D",
    };
    EXPECT_EQ(placed(PrintLayout::LayOut("T", sections, 16)), expected);
}

TEST(PrintLayout, NoBlankPageAtTheEnd)
{
    // The last item fills its page: nothing follows, so no page is started.
    const std::vector<PrintPage> pages = PrintLayout::LayOut("T", {{"A", {"a1", "a2", "a3"}}}, 13);
    EXPECT_EQ(placed(pages), (Lines{"0:3:T", "0:6:A", "0:8:a1", "0:9:a2", "0:10:a3"}));
    const std::vector<PrintPage> tight = PrintLayout::LayOut("T", {{"A", {"a1", "a2", "a3", "a4"}}}, 13);
    EXPECT_EQ(placed(tight), (Lines{"0:3:T", "0:6:A", "0:8:a1", "0:9:a2", "0:10:a3", "1:3:a4"}));
    // A page too small for anything still ends: one line a page.
    const std::vector<PrintPage> tiny = PrintLayout::LayOut("T", {{"A", {"a1", "a2"}}}, 2);
    EXPECT_EQ(placed(tiny), (Lines{"0:3:T", "1:3:A", "1:5:a1", "2:3:a2"}));
}

TEST_F(Listing, SmallPageBreaksAFolder)
{
    document.setSelectedFolder(3); // six codes
    const std::vector<PrintPage> pages = print(true, 14);
    Lines expected = {"0:3:Rack7.ml - Printed December 12, 2025 16:00 ", "0:6:Digital Outputs Directory"};
    const char* const codes[] = {"301 Output 1 (DC)", "302 Output 2 (DC)", "303 Output 3 (AC)",
                                 "304 Output 4 (AC)", "305 Output 5 (AC)", "306 Output 6 (AC)"};
    const char* const places[] = {"0:8:", "0:9:", "0:10:", "0:11:", "1:3:", "1:4:"};
    for (int i = 0; i < 6; ++i)
        expected.push_back(places[i] + codeLine(codes[i], " "));
    EXPECT_EQ(placed(pages), expected);
}

} // namespace
} // namespace rt
