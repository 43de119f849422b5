// The "Search for Text" rules: matching, the dialog's history and buttons, and the
// owner's walk over its rows.
#include <gtest/gtest.h>

#include "sidedocs/common/TextSearch.h"
#include "support/FakePlatform.h"

using namespace rt;
using rt::test::FakePrompt;
using Rows = std::vector<std::string>;

namespace {

// setText fills both the text and its upper-case form, textUpper, which matches with ignoreCase.
SearchSettings settingsFor(const std::string& text, bool ignoreCase = false,
                           SearchDirection direction = SearchDirection::Forward)
{
    SearchSettings settings;
    settings.setText(text);
    settings.ignoreCase = ignoreCase;
    settings.direction = direction;
    return settings;
}

// A match is any substring of the row. "Volume " fails because the row ends right after "Volume",
// and an empty search text matches every row.
TEST(TextSearch, MatchesAPartOfTheRowWithOrWithoutCase)
{
    struct Case {
        const char* search;
        bool ignoreCase;
        const char* row;
        bool matches;
    };
    const Case cases[] = {
        {"Gross", false, "731 Gross Volume", true},  {"gross", false, "731 Gross Volume", false},
        {"gross", true, "731 Gross Volume", true},   {"VOL", true, "731 Gross Volume", true},
        {"Volume ", false, "731 Gross Volume", false}, {"", false, "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsFor(c.search, c.ignoreCase).matches(c.row), c.matches) << c.search << " in " << c.row;
    // Only the ASCII letters are raised; the multi-byte ñ is left as it is.
    EXPECT_EQ(settingsFor("Dens ñ").textUpper, "DENS ñ");
}

// Find needs a non-empty text. Find Next needs a Find made with the current text. find(true)
// starts from the selection and find(false) from the start.
TEST(TextSearch, TheDialogEnablesItsButtonsAsTheTextAndTheFindsGo)
{
    SearchDialogState dialog;
    EXPECT_FALSE(dialog.findEnabled());
    EXPECT_FALSE(dialog.findNextEnabled());
    dialog.textChanged("tem");
    EXPECT_TRUE(dialog.findEnabled());
    EXPECT_EQ(dialog.find(false), SearchNotice::FindFromStart);
    EXPECT_TRUE(dialog.findNextEnabled());
    EXPECT_EQ(dialog.findNext(), SearchNotice::FindNext);
    dialog.textChanged("temp");
    EXPECT_FALSE(dialog.findNextEnabled()) << "a new text needs a new Find";
    EXPECT_EQ(dialog.find(true), SearchNotice::FindFromSelection);
    dialog.textChanged("");
    EXPECT_FALSE(dialog.findEnabled());
}

// Each entered text goes to the top and the list is capped at 15. After 17 entries, "text 1" and
// "text 2" have been dropped.
TEST(TextSearch, TheHistoryKeepsTheLatest15AtTheTop)
{
    SearchDialogState dialog;
    for (int i = 1; i <= 17; ++i)
        dialog.enterPressed("text " + std::to_string(i));
    ASSERT_EQ(dialog.history().size(), 15u);
    EXPECT_EQ(dialog.history().front(), "text 17");
    EXPECT_EQ(dialog.history().back(), "text 3");
}

// The walk keeps its last match between calls, so a FindNext goes on from where the previous run
// stopped.
class SearchWalkTest : public ::testing::Test {
protected:
    std::optional<std::size_t> run(SearchNotice notice, const SearchSettings& settings,
                                   std::optional<std::size_t> selected = std::nullopt)
    {
        return walk.run(notice, settings, rows.size(), [this](std::size_t row) { return rows.at(row); }, selected,
                        prompt);
    }

    Rows rows = {"Gross Volume", "Net Volume", "Temperature", "Gross Mass", "Net Mass"};
    SearchWalk walk;
    FakePrompt prompt;
};

// Forward "Gross" finds row 0, then row 3. Backward from the start begins at the last row, so
// "Volume" finds row 1 and then row 0. From the selection, the selected row is tested first.
TEST_F(SearchWalkTest, WalksFromTheStartAndOnFromTheLastMatchInEitherDirection)
{
    const SearchSettings forward = settingsFor("Gross");
    EXPECT_EQ(run(SearchNotice::FindFromStart, forward), 0u);
    EXPECT_EQ(run(SearchNotice::FindNext, forward), 3u);
    const SearchSettings backward = settingsFor("Volume", false, SearchDirection::Backward);
    EXPECT_EQ(run(SearchNotice::FindFromStart, backward), 1u);
    EXPECT_EQ(run(SearchNotice::FindNext, backward), 0u);
    EXPECT_EQ(run(SearchNotice::FindFromSelection, settingsFor("Mass"), 4), 4u) << "the selected row counts";
    EXPECT_EQ(run(SearchNotice::FindFromSelection, settingsFor("Mass")), 3u) << "no selection: from the start";
    EXPECT_TRUE(prompt.shown.empty());
}

// A backward walk still tests row 0, so a match in the first row is found.
TEST_F(SearchWalkTest, ABackwardSearchFromTheStartFindsTheFirstRow)
{
    rows = {"Seal number", "Driver", "Carrier"};
    EXPECT_EQ(run(SearchNotice::FindFromStart, settingsFor("seal", true, SearchDirection::Backward)), 0u);
}

// A FindNext past the last match finds nothing and prompts once, and lastMatch stays at row 4.
TEST_F(SearchWalkTest, FindNextAfterTheLastMatchSaysTextNotFoundAndKeepsTheRow)
{
    const SearchSettings net = settingsFor("Net");
    EXPECT_EQ(run(SearchNotice::FindFromStart, net), 1u);
    EXPECT_EQ(run(SearchNotice::FindNext, net), 4u);
    EXPECT_EQ(run(SearchNotice::FindNext, net), std::nullopt);
    EXPECT_EQ(walk.lastMatch(), 4u);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Text Not Found"}));
}

// With no rows, every find prompts "Text Not Found". The Created notice neither searches nor
// prompts.
TEST_F(SearchWalkTest, AnEmptyListNeverFindsAnything)
{
    rows.clear();
    for (SearchNotice notice : {SearchNotice::FindFromStart, SearchNotice::FindNext, SearchNotice::FindFromSelection})
        EXPECT_EQ(run(notice, settingsFor("x"), 0), std::nullopt);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>(3, "Text Not Found")));
    EXPECT_EQ(run(SearchNotice::Created, settingsFor("x")), std::nullopt);
    EXPECT_EQ(prompt.shown.size(), 3u) << "the created notice searches nothing";
}

} // namespace
