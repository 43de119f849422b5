// The report editor's rules without a window: cells, the item dialogs' checks, the
// data item picker, the clipboard, drops, Report Options and the printed sample.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ReportTestKeys.h"
#include "catalog/Catalogue.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/DataItemPicker.h"
#include "sidedocs/report/ItemSample.h"
#include "sidedocs/report/ReportEditing.h"
#include "sidedocs/report/ReportGrid.h"
#include "sidedocs/report/ReportItemEdit.h"
#include "sidedocs/report/ReportOptions.h"
#include "sidedocs/report/ReportPrint.h"

using namespace rt;
using namespace rt::test;
using Texts = std::vector<std::string>;

namespace {

// Adds a fresh item through the editor's own insert path, so it gets whatever defaults insertNew
// gives a new item, and then only replaces its text. The returned reference points into the report
// and is only valid while the report keeps that item.
ReportItem& textAt(CReport& report, int line, int column, const std::string& text)
{
    ReportItem& item = ReportEditing::insertNew(report, {line, column});
    item.text = text;
    return item;
}

// Collects the items' texts in the report's own item order, so tests can check both which items
// remain and the order they are kept in.
Texts textsOf(const CReport& report)
{
    Texts texts;
    for (const auto& item : report.items())
        texts.push_back(item->text);
    return texts;
}

const catalog::CodeDescriptor& listedEntry()
{
    // Picks a catalogue entry that has option texts and a type other than 0. Tests need such an
    // entry to see a data value turn into an option item.
    return entryWhere([](const auto& e) { return e.optionText != catalog::kNoText && e.type != 0; });
}

TEST(ReportGrid, MapsPointsToCellsAndItemsToRectangles)
{
    CReport report;
    const CellSize cell{8, 12};
    // Points are given as x then y and come back as {line, column}. Here y 25 / 12 = 2 and x 17 /
    // 8 = 2.
    EXPECT_EQ(ReportGrid::cellAt(17, 25, 0, 0, cell), (GridCell{2, 2}));
    // The two offsets are added before dividing: (25 + 120) / 12 = 12 and (17 + 80) / 8 = 12.
    EXPECT_EQ(ReportGrid::cellAt(17, 25, 80, 120, cell), (GridCell{12, 12}));
    EXPECT_EQ(ReportGrid::cellAt(7, 11, 0, 0, cell), (GridCell{0, 0}));
    // A negative x gives column -1 rather than 0, so the division rounds down, not toward zero.
    // The caller must check the cell with inside().
    EXPECT_EQ(ReportGrid::cellAt(-1, 5, 0, 0, cell), (GridCell{0, -1}));
    // With zoom 2 the point is halved first: 33 / 2 = 16, then 16 / 8 = 2; 50 / 2 = 25, then 25 /
    // 12 = 2.
    EXPECT_EQ(ReportGrid::cellAt(33, 50, 0, 0, cell, 2), (GridCell{2, 2})) << "the display's zoom";
    EXPECT_TRUE(ReportGrid::inside(report, {59, 79}));
    EXPECT_FALSE(ReportGrid::inside(report, {60, 0}));
    EXPECT_FALSE(ReportGrid::inside(report, {0, 80}));
    EXPECT_FALSE(ReportGrid::inside(report, {0, -1}));
    // The scroll area is the whole grid in pixels: 80 columns × 8 = 640 wide and 60 lines × 12 =
    // 720 high.
    EXPECT_EQ(ReportGrid::scrollArea(report, cell), (GridRect{0, 0, 640, 720}));
    ReportItem& item = textAt(report, 3, 5, "Net");
    EXPECT_EQ(ReportGrid::itemRect(item, cell, 8, 12), (GridRect{32, 24, 26, 14}));
    // Line and column are shown counted from 1 and padded to three digits, so the cell {3, 5}
    // reads as 004 and 006.
    EXPECT_EQ(ReportGrid::statusText({3, 5}), "Line: 004  Col: 006");
    EXPECT_EQ(ReportGrid::contextMenuLabel({3, 5}), "{Line 4, Col 6}");
}

TEST(ReportItemEdit, ChecksRunInTheirOrderWithTheirMessages)
{
    CReport report;
    ReportItem& other = textAt(report, 1, 1, "taken");
    ReportItem& edited = textAt(report, 5, 5, "mine");
    // Every case starts from this copy of the edited item's fields and changes one thing. The
    // message that comes back is therefore the one from the check that the change breaks.
    const ItemFields base = ReportItemEdit::fieldsOf(edited);
    struct Case {
        std::function<void(ItemFields&)> change;
        std::string message;
    };
    // Gets a key on a plain number entry of type 8. The format check expects an l modifier for
    // this entry, which the next two cases show.
    const std::uint32_t plainLong = keyWhere([](const auto& e) { return isPlainNumber(e) && e.type == 8; }, 1);
    const Case cases[] = {
        {[](ItemFields&) {}, ""},
        {[](ItemFields& f) { f.line = 61; }, "Please enter an integer between 1 and 60."},
        {[](ItemFields& f) { f.column = 0; }, "Please enter an integer between 1 and 80."},
        {[](ItemFields& f) { f.line = 2; f.column = 2; }, "Already an item at that line/column -  choose another line or column"},
        {[](ItemFields& f) { f.format = "%d"; }, "Invalid Format String - Type specifier does not match item data type"},
        {[&](ItemFields& f) { f.type = 0; f.dataRegister = plainLong; f.format = "%8u"; },
         "Invalid Format String - Missing required modifier.(ld for Long Integer?)."},
        {[&](ItemFields& f) { f.type = 0; f.dataRegister = plainLong; f.format = "%8lu"; }, ""},
        {[](ItemFields& f) { f.printCondition = 2; }, "Function selected requires a valid reference register "},
        {[](ItemFields& f) { f.printCondition = 1; }, "Function selected only valid for database data type items"},
        {[](ItemFields& f) { f.offsetFlag = true; },
         "Must select a valid reference parameter (or clear Use refererence Register's value... checkbox)"},
    };
    // The first case changes nothing and must pass, which shows the base fields alone raise no
    // message.
    for (const Case& c : cases) {
        ItemFields fields = base;
        c.change(fields);
        EXPECT_EQ(ReportItemEdit::check(report, &edited, fields), c.message) << c.message;
    }
    // The occupied-cell check skips the item being edited, so an item keeps its own line and
    // column without a complaint.
    EXPECT_EQ(ReportItemEdit::check(report, &other, ReportItemEdit::fieldsOf(other)), "") << "its own cell";
}

TEST(ReportItemEdit, TheOffsetFlagNeedsAnIntegralReferenceAndAnArrayItem)
{
    // A reference is taken as integral for entry types 3 and 8 and as floating for type 4. An
    // array entry is asked for at element 2, and a single entry at element 1.
    const std::uint32_t integral = keyWhere([](const auto& e) { return e.type == 3 || e.type == 8; }, 1);
    const std::uint32_t floating = keyWhere([](const auto& e) { return e.type == 4; }, 1);
    const std::uint32_t array = keyWhere([](const auto& e) { return isPlainNumber(e) && e.instanceCount > 1; }, 2);
    const std::uint32_t single = keyWhere([](const auto& e) { return isPlainNumber(e) && e.instanceCount == 1; }, 1);
    struct Case {
        std::uint32_t reference;
        std::uint32_t data;
        bool enabled;
        std::string message;
    };
    const Case cases[] = {
        {integral, array, true, ""},
        {integral, 0, true, ""},
        {0, array, false, "Must select a valid reference parameter (or clear Use refererence Register's value... checkbox)"},
        {floating, array, false, "reference Parameter must be an integral type to use the value as an offset"},
        {integral, single, false, "Cannot use an offset for this report item"},
    };
    // Across these cases the checkbox is enabled exactly when checkAdvanced returns no message. A
    // data register of 0 still leaves the offset allowed.
    for (const Case& c : cases) {
        ItemFields fields;
        fields.type = kItemDataValue;
        fields.referenceRegister = c.reference;
        fields.dataRegister = c.data;
        fields.offsetFlag = true;
        EXPECT_EQ(ReportItemEdit::offsetCheckEnabled(fields), c.enabled) << c.message;
        EXPECT_EQ(ReportItemEdit::checkAdvanced(fields), c.message);
    }
}

TEST(ReportItemEdit, ADataValueOnAnEntryWithOptionTextsBecomesTypeThree)
{
    CReport report;
    ReportItem& item = textAt(report, 0, 0, "x");
    // Clears the flag that inserting the item set, so the assertion further down shows that apply
    // itself marks the report modified.
    report.modified = false;
    ItemFields fields = ReportItemEdit::fieldsOf(item);
    ReportItemEdit::changeType(fields, kItemDataValue);
    ReportItemEdit::changeDataRegister(fields, catalog::CatalogueKey(listedEntry(), 1));
    fields.line = 3;
    ASSERT_EQ(ReportItemEdit::check(report, &item, fields), "");
    ReportItemEdit::apply(report, item, fields);
    EXPECT_EQ(item.type, kItemDataOption);
    EXPECT_EQ(item.text, catalog::optionText(listedEntry(), 0));
    EXPECT_EQ(item.format, "%s");
    EXPECT_EQ(item.line, 2);
    EXPECT_TRUE(report.modified);
    // The stored option type is mapped back to the data-value choice when the dialog reads the
    // item again.
    EXPECT_EQ(ReportItemEdit::fieldsOf(item).type, kItemDataValue) << "shown as type 0";
}

TEST(ReportItemEdit, ANumberShowsItsHighestValueInTheEntrysFormat)
{
    // Needs a floating entry whose format has a star width and precision and that has no option
    // texts, so that a plain number format is built.
    const catalog::CodeDescriptor& entry =
        entryWhere([](const auto& e) { return e.type == 4 && e.format == "%*.*f" && e.optionText == catalog::kNoText; });
    ItemFields fields;
    ReportItemEdit::changeType(fields, kItemDataValue);
    ReportItemEdit::changeDataRegister(fields, catalog::CatalogueKey(entry, 1));
    // The stars in the entry's format are replaced by its width and precision. For example, width
    // 8 and precision 2 would give %8.2f.
    EXPECT_EQ(fields.format, "%" + std::to_string(entry.width) + "." + std::to_string(entry.precision) + "f");
    char expected[64];
    // The sample text shows the entry's highest value printed with its own width and precision, so
    // the preview has the widest value the item can show.
    std::snprintf(expected, sizeof expected, "%*.*f", entry.width, entry.precision, static_cast<double>(entry.high));
    EXPECT_EQ(fields.text, expected);
    const catalog::CodeDescriptor& text = entryWhere([](const auto& e) { return e.type == 0; });
    ReportItemEdit::changeDataRegister(fields, catalog::CatalogueKey(text, 1));
    // For a text entry of type 0 the sample is a run of N characters, as many as the entry's high
    // value.
    EXPECT_EQ(fields.text, std::string(static_cast<std::size_t>(text.high), 'N'));
    ReportItemEdit::changeType(fields, kItemDataDescription);
    EXPECT_EQ(fields.text, std::string(text.description));
    ReportItemEdit::changeDataRegister(fields, kNoSuchKey);
    EXPECT_EQ(fields.text, "<none>");
}

TEST(ReportItemEdit, RegisterTextsNameTheElementOfAnArray)
{
    const catalog::CodeDescriptor& array = entryWhere([](const auto& e) { return e.instanceCount > 1; });
    const catalog::CodeDescriptor& single = entryWhere([](const auto& e) { return e.instanceCount == 1; });
    // For an array entry, a data value names its element in brackets. A description item names
    // only the entry, because the description is the same for every element.
    EXPECT_EQ(ReportItemEdit::registerText(catalog::CatalogueKey(array, 3), kItemDataValue),
              std::string(array.description) + "(3)");
    EXPECT_EQ(ReportItemEdit::registerText(catalog::CatalogueKey(array, 3), kItemDataDescription),
              std::string(array.description));
    EXPECT_EQ(ReportItemEdit::registerText(catalog::CatalogueKey(single, 1), kItemDataValue),
              std::string(single.description));
    EXPECT_EQ(ReportItemEdit::registerText(0, kItemDataValue), "<none>");
}

TEST(DataItemPicker, HoldsEveryEntryButTheSecurityGroupSortedInItsGroup)
{
    // The tree is rebuilt from the catalogue on each call, with one group for each catalogue group
    // that is kept.
    const std::vector<PickerGroup> tree = DataItemPicker::tree();
    std::size_t entries = 0;
    for (const PickerGroup& group : tree) {
        EXPECT_NE(group.group, DataItemPicker::kSecurityGroup);
        EXPECT_EQ(group.name, std::string(catalog::groupName(group.group)));
        EXPECT_TRUE(std::is_sorted(group.entries.begin(), group.entries.end(),
                                   [](const auto& a, const auto& b) { return a.description < b.description; }))
            << group.name;
        entries += group.entries.size();
    }
    const auto all = catalog::allDescriptors();
    // Counts entries in group 4 to get the expected total. The tree must hold every catalogue
    // entry except these.
    const auto security = std::count_if(all.begin(), all.end(), [](const auto& e) { return e.group == 4; });
    EXPECT_EQ(entries, all.size() - static_cast<std::size_t>(security));
    const Texts rows = DataItemPicker::rowTexts(tree);
    // The flat row list has one header row for each group, followed by that group's entries. So
    // the number of rows is the number of entries plus the number of groups.
    EXPECT_EQ(rows.size(), entries + tree.size());
    const std::uint32_t key = catalog::CatalogueKey(listedEntry(), 1);
    const std::size_t row = DataItemPicker::rowOfKey(tree, key);
    ASSERT_LT(row, rows.size());
    EXPECT_EQ(DataItemPicker::entryAtRow(tree, row), &listedEntry());
    // Row 0 is always the first group's header, so no entry is found there.
    EXPECT_EQ(DataItemPicker::entryAtRow(tree, 0), nullptr) << "a group's row";
}

TEST(DataItemPicker, TheOffsetFieldFollowsTheElementCount)
{
    const catalog::CodeDescriptor& array = entryWhere([](const auto& e) { return e.instanceCount == 50; });
    const catalog::CodeDescriptor& single = entryWhere([](const auto& e) { return e.instanceCount == 1; });
    // For an array the label gives the range 1 to the element count, the value is the key's
    // element, and the field can be edited.
    const OffsetField arrayField = DataItemPicker::offsetField(array, catalog::CatalogueKey(array, 7));
    EXPECT_EQ(arrayField.label, "Offset: (1 - 50)");
    EXPECT_EQ(arrayField.value, "7");
    EXPECT_TRUE(arrayField.enabled);
    // A single entry shows element 1, while an entry with an element count of 0 shows 0 and the No
    // Offset Used label. The field is disabled in both cases.
    const OffsetField singleField = DataItemPicker::offsetField(single, 0);
    EXPECT_EQ(singleField.value, "1");
    EXPECT_FALSE(singleField.enabled);
    catalog::CodeDescriptor plain = single;
    plain.instanceCount = 0;
    const OffsetField none = DataItemPicker::offsetField(plain, 0);
    EXPECT_EQ(none.label, "No Offset Used");
    EXPECT_EQ(none.value, "0");
    EXPECT_FALSE(none.enabled);
    // pickedKey keeps the element between 1 and the element count: 0 becomes 1, 12 stays 12, and
    // 99 becomes 50.
    EXPECT_EQ(DataItemPicker::pickedKey(array, 0), catalog::CatalogueKey(array, 1)) << "at least 1 for an array";
    EXPECT_EQ(DataItemPicker::pickedKey(array, 12), catalog::CatalogueKey(array, 12));
    EXPECT_EQ(DataItemPicker::pickedKey(array, 99), catalog::CatalogueKey(array, 50));
}

TEST(ReportEditing, PasteIsRefusedOverAnItemAtTheViewOrigin)
{
    CReport report;
    textAt(report, 10, 20, "origin");
    report.modified = false;
    // The view origin is the top-left cell shown in the view, {10, 20} here, and that cell already
    // holds an item.
    const PasteResult refused = ReportEditing::pasteAtOrigin(report, {10, 20}, {std::nullopt, "more"});
    EXPECT_EQ(refused.item, nullptr);
    EXPECT_EQ(refused.refusal,
              "Cannot paste over existing item- there is already an item at view origin (top-left).");
    // A refused paste adds nothing and leaves the modified flag clear.
    EXPECT_EQ(textsOf(report), Texts{"origin"});
    EXPECT_FALSE(report.modified);
}

TEST(ReportEditing, PlainTextIsPastedWithBlanksForLineEnds)
{
    CReport report;
    const PasteResult pasted = ReportEditing::pasteAtOrigin(report, {4, 0}, {std::nullopt, "A\r\nB"});
    ASSERT_NE(pasted.item, nullptr);
    // The carriage return and the line feed each become one blank, so the two-character line end
    // gives two blanks.
    EXPECT_EQ(pasted.item->text, "A  B");
    // Plain text ends at the first NUL, so the five bytes give C D and the E after the NUL is
    // dropped.
    EXPECT_EQ(ReportEditing::textOfPlain(std::string("C\nD\0E", 5)), "C D");
    EXPECT_EQ(pasted.item->type, kItemUserText);
    EXPECT_EQ(pasted.item->line, 4);
    EXPECT_TRUE(report.modified);
    // "&Paste Here" does not look whether the cell is taken.
    EXPECT_NE(ReportEditing::pasteAt(report, {4, 0}, {std::nullopt, "B"}).item, nullptr);
    EXPECT_EQ(report.items().size(), 2u);
}

TEST(ReportEditing, ThePrivateFormatCarriesEveryFieldAndTheWholeText)
{
    CReport report;
    // A text longer than twenty-four bytes shows that the private format carries the whole text
    // and does not cut it to a fixed width.
    ReportItem& source = textAt(report, 2, 3, "A text longer than twenty-four bytes");
    source.type = kItemDataValue;
    // Each byte of these register values differs, so bytes that were read in a different order
    // than they were written would change the value.
    source.dataRegister = 0x03040506;
    source.format = "%8ld";
    source.referenceRegister = 0x0708090A;
    source.printCondition = 5;
    source.offsetFlag = 1;
    const std::vector<std::uint8_t> bytes = ReportEditing::encode(source);
    // When the private bytes are present the paste uses them and ignores the plain text given
    // beside them.
    const PasteResult pasted = ReportEditing::pasteAtOrigin(report, {0, 0}, {bytes, "ignored"});
    ASSERT_NE(pasted.item, nullptr);
    const ReportItem& copy = *pasted.item;
    EXPECT_EQ(copy.text, source.text);
    EXPECT_EQ(copy.type, kItemDataValue);
    EXPECT_EQ(copy.dataRegister, 0x03040506u);
    EXPECT_EQ(copy.format, "%8ld");
    EXPECT_EQ(copy.referenceRegister, 0x0708090Au);
    EXPECT_EQ(copy.printCondition, 5);
    EXPECT_EQ(copy.offsetFlag, 1);
    EXPECT_EQ(copy.line, 0);
    EXPECT_EQ(copy.column, 0);
    // Dropping the last byte makes decode fail as a whole, rather than give back an item with some
    // fields missing.
    EXPECT_EQ(ReportEditing::decode(report, std::span(bytes).first(bytes.size() - 1)), nullptr) << "cut short";
    EXPECT_STREQ(ReportEditing::kClipboardFormat, "RigTenderReportEntry");
}

TEST(ReportEditing, CutMovesTheFocusToTheNextItemOrTheFirst)
{
    CReport report;
    ReportItem& first = textAt(report, 0, 0, "a");
    ReportItem& second = textAt(report, 1, 0, "b");
    ReportItem& third = textAt(report, 2, 0, "c");
    // After a cut the focus moves to the next item in order. Cutting the last item wraps to the
    // first, and cutting the only item left gives null.
    EXPECT_EQ(ReportEditing::cut(report, second), &third);
    EXPECT_EQ(ReportEditing::cut(report, third), &first);
    EXPECT_EQ(ReportEditing::cut(report, first), nullptr);
    EXPECT_TRUE(report.items().empty());
}

TEST(ReportEditing, DropsMoveOrCopyInsideTheGridOnly)
{
    CReport report;
    textAt(report, 0, 0, "stay");
    ReportItem& dragged = textAt(report, 1, 1, "drag");
    // removeItem hands ownership of the item to the caller, and drop takes it from that holder.
    std::unique_ptr<ReportItem> held = report.removeItem(&dragged);
    ReportItem* moved = ReportEditing::drop(report, held, {5, 6}, false);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->line, 5);
    EXPECT_EQ(textsOf(report), (Texts{"stay", "drag"}));
    held = report.removeItem(moved);
    // A copy drop puts the held item back where it was and adds a new copy at the target. That is
    // why there are two drag items, one at {5, 6} and one at {7, 0}.
    ReportItem* copy = ReportEditing::drop(report, held, {7, 0}, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(textsOf(report), (Texts{"stay", "drag", "drag"}));
    EXPECT_NE(report.findItemAt(5, 6), nullptr) << "the source stays at its place";
    held = report.removeItem(copy);
    EXPECT_EQ(ReportEditing::drop(report, held, {60, 0}, false), nullptr);
    EXPECT_EQ(report.findItemAt(7, 0)->text, "drag") << "refused: back at its old place";
    // Column 80 is outside the grid, so the text is refused. Inside the grid the line feed becomes
    // a blank.
    EXPECT_EQ(ReportEditing::dropText(report, "x\ny", {0, 80}), nullptr);
    EXPECT_EQ(ReportEditing::dropText(report, "x\ny", {3, 3})->text, "x y");
}

TEST(ReportEditing, ACancelledNewItemGoesOnlyWhenItSharesItsCell)
{
    CReport report;
    ReportItem& alone = ReportEditing::insertNew(report, {0, 0});
    EXPECT_EQ(alone.text, "New Item");
    // An item that is alone in its cell stays when its dialog is cancelled, and only one that
    // shares its cell is removed.
    EXPECT_FALSE(ReportEditing::newItemCancelled(report, alone));
    ReportItem& twin = ReportEditing::insertNew(report, {0, 0});
    EXPECT_TRUE(ReportEditing::newItemCancelled(report, twin));
    EXPECT_EQ(report.items().size(), 1u);
}

TEST(ReportOptions, OpensOnTheSizeItHasAndStoresWhatOkTakes)
{
    CReport report;
    // A new report opens as the default size. A width of 132 makes it Wide, and also changing the
    // lines per page makes it Custom.
    EXPECT_EQ(ReportOptions::fieldsOf(report).size, ReportSize::Default);
    report.width = 132;
    EXPECT_EQ(ReportOptions::fieldsOf(report).size, ReportSize::Wide);
    report.linesPerPage = 66;
    ReportOptionsFields fields = ReportOptions::fieldsOf(report);
    EXPECT_EQ(fields.size, ReportSize::Custom);
    EXPECT_TRUE(ReportOptions::sizeEditable(fields));
    ReportOptions::chooseSize(fields, ReportSize::Default);
    EXPECT_EQ(fields.columns, 80);
    EXPECT_EQ(fields.lines, 60);
    // Only the custom size lets the columns and lines be edited. Choosing Default fills in 80 and
    // 60 and locks them.
    EXPECT_FALSE(ReportOptions::sizeEditable(fields));
    fields.columns = 0; // not taken: both must be above 0
    fields.pages = 3;
    fields.title = "Ticket";
    fields.formFeed = false;
    fields.characterSet = 2;
    // Here apply returns true because the character set changed to 2. Width 132 and 66 lines stay
    // because the zero columns are not taken.
    EXPECT_TRUE(ReportOptions::apply(report, fields));
    EXPECT_EQ(report.width, 132);
    EXPECT_EQ(report.linesPerPage, 66);
    EXPECT_EQ(report.pages, 3);
    // The view covers every page: 66 lines × 3 pages = 198 lines.
    EXPECT_EQ(report.viewLines(), 198);
    EXPECT_EQ(report.title, "Ticket");
    EXPECT_EQ(report.endWithFormFeed, 0);
    EXPECT_TRUE(report.modified);
    // Applying the report's own fields again changes no character set, so apply returns false.
    EXPECT_FALSE(ReportOptions::apply(report, ReportOptions::fieldsOf(report))) << "same character set";
    // The editor's font face depends on the character set and on the flag, which here chooses
    // between the Small and the Bold face for set 0.
    EXPECT_STREQ(ReportOptions::editorFace(0, true), "KRV Small");
    EXPECT_STREQ(ReportOptions::editorFace(0, false), "KRV Bold");
    EXPECT_STREQ(ReportOptions::editorFace(4, true), "KRV 1253 Bold (Greek)");
    EXPECT_STREQ(ReportOptions::characterSetText(1), "Cyrillic (866 - Russian DOS)");
    EXPECT_STREQ(ReportOptions::sizeText(ReportSize::Wide), "Wide (132 columns x ~60 lines per page)");
}

TEST(ReportPrint, PagesCarryTheHeadingAndTheItemsAtTheirColumns)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The time zone is set to UTC first, so the heading's time does not depend on the machine
    // running the test.
    CReport report;
    report.title = "Ticket";
    report.linesPerPage = 3;
    report.pages = 2;
    // Recomputes the view after changing lines and pages, so the grid has 3 × 2 = 6 lines before
    // items are added.
    report.recomputeView();
    textAt(report, 0, 2, "Bay");
    // Two items on the same line are merged into one printed line. Each item is padded with blanks
    // up to its column, so Bay starts at column 2 and 3 at column 6.
    textAt(report, 0, 6, "3");
    textAt(report, 4, 0, "Signed");
    const std::time_t when = 1765555200; // 2025-12-12 16:00 UTC
    EXPECT_EQ(ReportPrint::heading("Ticket", when), "Ticket Sample - Printed December 12, 2025 16:00 ");
    const auto pages = ReportPrint::pages(report, when);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (Texts{"Ticket Sample - Printed December 12, 2025 16:00 ", "  Bay 3", "", ""}));
    EXPECT_EQ(pages[1], (Texts{"Ticket Sample - Printed December 12, 2025 16:00 ", "", "Signed", ""}));

    // On sheets of three lines each report page of four lines takes two sheets.
    const std::vector<PrintPage> sheets = ReportPrint::printPages(report, when, 3);
    const std::string heading = "Ticket Sample - Printed December 12, 2025 16:00 ";
    const std::vector<PrintPage> expected = {
        {{0, heading, PrintLineKind::Title}, {1, "  Bay 3", PrintLineKind::Item}, {2, "", PrintLineKind::Item}},
        {{0, "", PrintLineKind::Item}},
        {{0, heading, PrintLineKind::Title}, {1, "", PrintLineKind::Item}, {2, "Signed", PrintLineKind::Item}},
        {{0, "", PrintLineKind::Item}},
    };
    EXPECT_EQ(sheets, expected);
    // Sheets of 60 lines hold a whole four-line page, so each page takes one sheet.
    EXPECT_EQ(ReportPrint::printPages(report, when, 60).size(), 2u);
    // A sheet size of 0 is treated as one line per sheet, so the 2 pages of 4 lines give 8 sheets.
    EXPECT_EQ(ReportPrint::printPages(report, when, 0).size(), 8u) << "a sheet holds at least one line";
}

} // namespace
