// The configuration document itself: its entries, folders, new state, value
// and level access, and the views it tells.
#include <gtest/gtest.h>

#include "catalog/Folders.h"
#include "catalog/TextSlots.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/Loopback.h"

namespace rt {
namespace {

class DocumentTest : public ::testing::Test {
protected:
    // Resets the text slots before each test, so every test sees the default messages.
    void SetUp() override { catalog::prepareTextSlots(); }
    test::FakePlatform fake;
    CrigTenderDoc doc{fake.platform()};
};

TEST_F(DocumentTest, EntriesFormOneChainInFolderOrder)
{
    // The document holds one entry for each item in the catalog's chain.
    ASSERT_EQ(doc.entryCount(), static_cast<int>(catalog::buildEntryChain().size()));
    // These folder numbers have no entries.
    EXPECT_EQ(doc.firstEntry(0), nullptr);
    EXPECT_EQ(doc.firstEntry(13), nullptr);
    EXPECT_EQ(doc.firstEntry(26), nullptr);
    EXPECT_EQ(doc.firstEntry(-1), nullptr);
    EXPECT_EQ(doc.firstEntry(1), &doc.entries()[0]);
    const CodeEntry* entry = doc.firstEntry(1);
    int visited = 0;
    // Following `next` from folder 1's first entry visits the array in order and covers every
    // entry.
    for (; entry != nullptr; entry = entry->next, ++visited)
        EXPECT_EQ(entry, &doc.entries()[static_cast<std::size_t>(visited)]);
    EXPECT_EQ(visited, doc.entryCount());
    // Each of folders 14 to 25 starts a recipe. Its first entry keeps `folder` 14 and tells
    // recipes apart by `instance` 0 to 11, with 10 entries each.
    for (int recipe = 0; recipe < 12; ++recipe) {
        const CodeEntry* first = doc.firstEntry(14 + recipe);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->folder, 14);
        EXPECT_EQ(first->instance, recipe);
        EXPECT_EQ(first->position, 0);
        EXPECT_EQ(first->folderCount, 10);
    }
    EXPECT_EQ(doc.folderCount(5), 29);
    EXPECT_EQ(doc.firstEntry(5)->codeNumber, 101);
}

TEST_F(DocumentTest, EntriesAreFoundByMnemonicAndCode)
{
    const struct {
        const char* mnemonic;
        int code;
        int shownFolder;
    } cases[] = {{"CF", 101, 1}, {"SY", 101, 5}, {"CF", 413, 4}, {"SY", 844, 12}, {"01", 2, 14}, {"07", 11, 20},
                 {"12", 18, 25}};
    for (const auto& c : cases) {
        const CodeEntry* entry = doc.findEntry(c.mnemonic, c.code);
        ASSERT_NE(entry, nullptr) << c.mnemonic << c.code;
        // Recipes share `folder` 14, but `shownFolder` is 13 plus the recipe number. For example,
        // mnemonic 07 is shown in folder 20.
        EXPECT_EQ(entry->shownFolder(), c.shownFolder);
        EXPECT_EQ(entry->codeNumber, c.code);
    }
    // Unknown codes, out-of-range recipes, unknown mnemonics and a one-character mnemonic all
    // return null.
    for (const auto& [mnemonic, code] : {std::pair{"SY", 161}, std::pair{"CF", 501}, std::pair{"13", 2},
                                         std::pair{"00", 2}, std::pair{"XX", 101}, std::pair{"1", 2}})
        EXPECT_EQ(doc.findEntry(mnemonic, code), nullptr) << mnemonic << " " << code;
}

TEST_F(DocumentTest, ANewDocumentIsEmptyOnComOneUnitOne)
{
    CodeEntry* entry = doc.findEntry("SY", 112);
    ASSERT_TRUE(doc.StoreEntryText(*entry, "ABC"));
    doc.SetSecurityLevel(*entry, 2);
    entry->known = 1;
    doc.connection().setLinkSettings(0, test::kLoopback);
    doc.setSelectedFolder(5);
    doc.SetModifiedFlag();
    int refreshes = 0;
    doc.addObserver([&] { ++refreshes; });

    // NewDocument resets the link, the selection, the modified flag, the known marks, the image
    // and the levels. It notifies observers once.
    doc.NewDocument();

    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(doc.connection().commPort(), 1);
    EXPECT_EQ(doc.connection().ipAddress(), 1u);
    EXPECT_EQ(doc.selectedFolder(), -1);
    EXPECT_FALSE(doc.IsModified());
    for (const CodeEntry& e : doc.entries())
        EXPECT_EQ(e.known, 0);
    // Every byte of the configuration image is cleared.
    for (std::uint8_t byte : doc.configurationImage())
        ASSERT_EQ(byte, 0);
    EXPECT_EQ(doc.SecurityLevel(*entry), 0);
    // No status text appears, because a new document does not attempt contact.
    EXPECT_TRUE(fake.status.texts.empty()) << "nothing is contacted";
}

TEST_F(DocumentTest, TheNewCommandChecksTheConnection)
{
    // COM1 has no device here: the check ends at once with no link.
    fake.profile.setString("Comm", "COM1_Device", "/nonexistent/tty-of-a-test");
    // The new command does try contact first, which is why the status text below appears.
    EXPECT_EQ(doc.OnNewDocument(), kStateNoLink);
    EXPECT_EQ(fake.status.texts.front(), "Attempting to contact rackPilot.net...");
}

TEST_F(DocumentTest, DisplayTextsFollowTheProgramCodeList)
{
    CodeEntry* units = doc.findEntry("SY", 113);
    CodeEntry* rate = doc.findEntry("SY", 502);
    // An unknown code shows empty text.
    EXPECT_EQ(doc.EntryDisplayText(*units), "") << "unknown";
    ASSERT_TRUE(doc.StoreEntryText(*units, "4"));
    units->known = 1;
    // The display text adds the list label after the stored number, while the value text stays the
    // bare number.
    EXPECT_EQ(doc.EntryDisplayText(*units), "4 M3");
    EXPECT_EQ(doc.EntryValueText(*units), "4");
    ASSERT_TRUE(doc.StoreEntryText(*rate, "12.25"));
    rate->known = 1;
    // The display follows the code's fixed format, so 12.25 is shown as 0012.2.
    EXPECT_EQ(doc.EntryDisplayText(*rate), "0012.2");
}

TEST_F(DocumentTest, LevelsAreOnePerCodeSharedByEveryRecipe)
{
    // One level is stored per code number, so setting it through recipe 01 shows in recipe 12 but
    // not on another code.
    doc.SetSecurityLevel(*doc.findEntry("01", 11), 3);
    EXPECT_EQ(doc.SecurityLevel(*doc.findEntry("12", 11)), 3);
    EXPECT_EQ(doc.SecurityLevel(*doc.findEntry("01", 12)), 0);
}

TEST_F(DocumentTest, ObserversCanBeRemoved)
{
    int first = 0;
    int second = 0;
    const int id = doc.addObserver([&] { ++first; });
    doc.addObserver([&] { ++second; });
    doc.UpdateAllViews();
    // After removal, only the second observer sees the second update.
    doc.removeObserver(id);
    doc.UpdateAllViews();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
} // namespace rt
