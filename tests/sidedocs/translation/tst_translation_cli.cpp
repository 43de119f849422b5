// rigtender-cli translation export and import, run as the program itself on
// real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "TranslationTestData.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/LgmFile.h"
#include "support/CliRunner.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace rt {
namespace {

// Opens the file with a fake platform's prompt; a failed open is recorded by EXPECT_TRUE, and the
// translation is returned as it was left.
CTranslation loaded(const std::string& path)
{
    test::FakePlatform fake;
    CTranslation translation;
    EXPECT_TRUE(LgmFile::open(path, translation, fake.prompt));
    return translation;
}

TEST(TranslationCli, ExportsAndImportsACyrillicTranslation)
{
    test::TempFolder folder;
    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setName("Sofia");
    translation.setText(28, test::kCyrillic1251);
    const std::string lgm = folder.file("Sofia.LGM");
    ASSERT_TRUE(LgmFile::save(translation, lgm));

    const std::string csv = folder.file("Sofia.csv");
    const test::CliRun exported = test::runCli({"translation", "export", lgm, csv});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const std::vector<std::string> lines = test::fileLines(csv);
    // 1624 lines are the header plus one row for each slot 0 to 1622, so slot 1623 is not
    // exported; each line keeps its "\r" because rows end in CRLF and the lines are split on "\n".
    ASSERT_EQ(lines.size(), 1624u);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFslot,original,translation\r");
    EXPECT_EQ(lines[29], "28,Press START," + test::kCyrillicText + "\r");

    const std::string edited = folder.write("edited.csv", "slot,original,translation\r\n29,Press PRINT,"
                                                              + test::kCyrillicText + "!\r\n");
    // The table sets only slot 29, so slot 28 and the name must come through the rewrite
    // unchanged.
    const test::CliRun imported = test::runCli({"translation", "import", lgm, edited});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "1 translations imported into " + lgm + "\n");
    const CTranslation after = loaded(lgm);
    EXPECT_EQ(after.text(28), test::kCyrillic1251);
    EXPECT_EQ(after.text(29), test::kCyrillic1251 + "!");
    EXPECT_EQ(after.name(), "Sofia");
}

TEST(TranslationCli, ARefusedImportLeavesTheFileUntouched)
{
    test::TempFolder folder;
    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(1, "before");
    const std::string lgm = folder.file("Kyiv.LGM");
    ASSERT_TRUE(LgmFile::save(translation, lgm));
    const std::string before = test::fileText(lgm);

    struct Case {
        std::string csv;
        std::string error;
    };
    const Case cases[] = {
        {"slot,original,translation\n1,,ok\n2,," + test::kGreekText + "\n",
         "Row 3: code page 1251 cannot hold the character \"\xCE\xA0\"."},
        {"slot,original,translation\n1,,ok\n1623,,x\n", "Row 3: slot \"1623\" is not a number from 0 to 1622."},
    };
    // Each bad table must leave the .LGM byte-identical, so the good row 2 before the bad row is
    // not written either; exit code 1 marks a refused table.
    for (const Case& c : cases) {
        const std::string csv = folder.write("bad.csv", c.csv);
        const test::CliRun run = test::runCli({"translation", "import", lgm, csv});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "rigtender-cli: " + csv + ": " + c.error + "\n");
        EXPECT_EQ(test::fileText(lgm), before);
    }
    // An unknown subcommand is a usage error with exit code 2, apart from the 1 of a refused
    // table.
    const test::CliRun usage = test::runCli({"translation", "merge", lgm});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "rigtender-cli: usage: translation export FILE.LGM OUT.csv | translation import FILE.LGM "
                         "IN.csv\n");
}

TEST(TranslationCli, ImportingIntoAnOlderFileKeepsItsOriginalAsBackup)
{
    test::TempFolder folder;
    // A version 0.07 file with 1623 numbered texts, which the import has to upgrade before it
    // saves.
    const auto bytes = test::handMadeLgm(30536, 0.07f, 0, "old", test::numberedTexts(1623));
    const std::string lgm = folder.write("old.lgm", std::string(bytes.begin(), bytes.end()));
    const std::string csv = folder.write("in.csv", "slot,original,translation\n0,,Start\n");
    const test::CliRun run = test::runCli({"translation", "import", lgm, csv});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "This file is from a previous revision. It will be updated now.\n"
                       "Original file backed up with extension .LXB\n");
    // The backup swaps the .lgm extension for .LXB and holds the file's original bytes.
    EXPECT_EQ(test::fileText(folder.file("old.LXB")), std::string(bytes.begin(), bytes.end()));
    const CTranslation after = loaded(lgm);
    EXPECT_EQ(after.text(0), "Start");
    // Going up from 0.07 puts an empty slot at 1067, so old text 1067 moves to slot 1068.
    EXPECT_EQ(after.text(1067), "");
    EXPECT_EQ(after.text(1068), "T1067");
}

} // namespace
} // namespace rt
