// Texts of a translation in their character sets: conversion at the edges,
// capital letters, Find, the CSV exchange and the printed listing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "TranslationTestData.h"
#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/TranslationCsv.h"
#include "sidedocs/translation/TranslationListing.h"
#include "sidedocs/translation/TranslationSearch.h"
#include "support/FakePlatform.h"

namespace rt {
namespace {

TEST(CodePage, EachSetConvertsBothWaysAndRefusesWhatItCannotHold)
{
    struct Case {
        int charSet;
        std::string utf8;
        std::string bytes;
    };
    // Each set 0 to 4 converts UTF-8 to its single-byte code page and back again without change.
    const Case cases[] = {
        {0, "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
        {1, "\xD0\x9F\xD1\x83\xD1\x81\xD0\xBA", "\x8F\xE3\xE1\xAA"}, // "Пуск" in 866
        {2, test::kCyrillicText, test::kCyrillic1251},
        {3, "\xC5\x81\xC3\xB3\xC5\xBA", "\xA3\xF3\x9F"}, // "Łóź" in 1250
        {4, test::kGreekText, test::kGreek1253},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePage::fromUtf8(c.utf8, c.charSet), c.bytes) << c.charSet;
        EXPECT_EQ(CodePage::toUtf8(c.bytes, c.charSet), c.utf8) << c.charSet;
    }
    std::string refused;
    // On refusal the out parameter receives, as UTF-8, the first character the set cannot hold;
    // the "ab" before it is accepted.
    EXPECT_FALSE(CodePage::fromUtf8("ab" + test::kGreekText, 2, &refused).has_value());
    EXPECT_EQ(refused, "\xCE\xA0");
    EXPECT_FALSE(CodePage::fromUtf8("\xD0\x96", 0, &refused).has_value()); // "Ж" is not Latin-1
    EXPECT_EQ(refused, "\xD0\x96");
    // A byte with no character in the set comes back as a replacement character rather than as a
    // refusal.
    EXPECT_EQ(CodePage::toUtf8("a\x98z", 2), "a\xEF\xBF\xBDz"); // 0x98 is undefined in 1251
    // info covers sets 0 to 4 only.
    EXPECT_EQ(CodePage::info(5), nullptr);
    EXPECT_STREQ(CodePage::info(1)->fontFace, "KRV 866 Bold (DOS Cyrillic)");
}

TEST(CodePage, CapitalLettersInTheSet)
{
    // upper works on code page bytes of the given set; ASCII letters are raised as well, while
    // digits and the space stay.
    EXPECT_EQ(CodePage::upper("\xED\xE0\xF2\xE8\xF1\xed\xe5\xf2\xe5 a1", 2), "\xCD\xC0\xD2\xC8\xD1\xCD\xC5\xD2\xC5 A1");
    EXPECT_EQ(CodePage::upper("\xE1\xDE\xF2", 4), "\xC1\xB9\xD3"); // "αής" -> "ΑΉΣ"
    // "ß" has no single capital letter: it stays.
    EXPECT_EQ(CodePage::upper("a\xDF", 3), "A\xDF");
    EXPECT_EQ(CodePage::upperUtf8(test::kGreekText), "\xCE\xA0\xCE\x91\xCE\xA4\xCE\x89\xCE\xA3\xCE\xA4\xCE\x95 "
                                                     "\xCE\x95\xCE\x9D\xCE\x91\xCE\xA1\xCE\x9E\xCE\x97");
}

TEST(CTranslation, PleaseMakeUpperFillsEveryTranslationWithItsCapitalisedOriginal)
{
    CTranslation translation;
    translation.setText(5, "mine");
    // Every slot 0..1622 gets its default literal in capitals, overwriting slot 5's own text; slot
    // 1623 has no literal and stays empty.
    translation.fillWithCapitalOriginals();
    EXPECT_EQ(translation.text(0), "RACKPILOT.NET");
    EXPECT_EQ(translation.text(5), "PLEASE CARD IN");
    EXPECT_EQ(translation.text(1622), "COMM ERROR COUNTS");
    EXPECT_EQ(translation.text(1623), "");
    for (int slot = 0; slot < 1623; ++slot) {
        std::string expected(catalog::defaultLiteral(slot));
        // std::toupper in the default C locale raises ASCII letters only.
        for (char& c : expected)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_EQ(translation.text(slot), expected) << slot;
    }
}

TEST(TranslationSearch, MatchesOriginalOrElseTranslationInBothDirections)
{
    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(40, test::kCyrillic1251);
    translation.setText(900, test::kCyrillic1251);
    const std::string lowerCyrillic = "\xD1\x81\xD1\x82\xD0\xB0\xD1\x80\xD1\x82"; // "старт"
    struct Case {
        std::string text;
        bool ignoreCase;
        SearchNotice notice;
        SearchDirection direction;
        int found;
    };
    constexpr auto kStart = SearchNotice::FindFromStart;
    constexpr auto kNext = SearchNotice::FindNext;
    constexpr auto kForward = SearchDirection::Forward;
    constexpr auto kBackward = SearchDirection::Backward;
    // One walk, so "Find Next" goes on from the match before it.
    const Case cases[] = {
        {"Batch Complete", false, kStart, kForward, 40},
        {"batch complete", false, kStart, kForward, -1},
        {"batch complete", true, kStart, kForward, 40},
        {lowerCyrillic, false, kStart, kForward, -1},
        {lowerCyrillic, true, kStart, kForward, 40},
        {lowerCyrillic, true, kNext, kForward, 900},
        {lowerCyrillic, true, kNext, kForward, -1},
        {lowerCyrillic, true, kStart, kBackward, 900},
        {lowerCyrillic, true, kNext, kBackward, 40},
        {"rackPilot.net", false, kStart, kBackward, 0},
        {"Counts\nCom", false, kStart, kForward, -1}, // no match across the two texts
    };
    // One walk serves every case, so a FindNext case goes on from the previous match while
    // FindFromStart begins again.
    SearchWalk walk;
    for (const Case& c : cases) {
        test::FakePlatform fake;
        SearchSettings settings;
        settings.setText(c.text);
        settings.ignoreCase = c.ignoreCase;
        settings.direction = c.direction;
        // rowText supplies each of the kTextCount rows' text for matching, prepared according to
        // ignoreCase.
        const auto found = walk.run(
            c.notice, TranslationSearch::settingsFor(settings), CTranslation::kTextCount,
            [&](std::size_t row) { return TranslationSearch::rowText(translation, static_cast<int>(row), c.ignoreCase); },
            std::nullopt, fake.prompt);
        // -1 stands for no match, which must come with exactly one "Text Not Found" prompt.
        EXPECT_EQ(found ? static_cast<int>(*found) : -1, c.found) << c.text;
        EXPECT_EQ(fake.prompt.texts(), c.found < 0 ? std::vector<std::string>{"Text Not Found"}
                                                   : std::vector<std::string>{});
    }
}

TEST(TranslationCsv, ExportsEveryRowQuotedAsSpreadsheetsWriteIt)
{
    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(0, test::kCyrillic1251);
    translation.setText(1, "a, \"b\"\nc");
    // The export starts with a BOM and the header, writes slots 0..1622 with their originals,
    // quotes fields holding a comma, quote or newline with inner quotes doubled, and ends every
    // row with CRLF.
    const std::string csv = TranslationCsv::exportText(translation);
    const std::string start = "\xEF\xBB\xBFslot,original,translation\r\n0,rackPilot.net," + test::kCyrillicText
                            + "\r\n1,rackPilot,\"a, \"\"b\"\"\nc\"\r\n2,Quorra.net Ready,\r\n";
    EXPECT_EQ(csv.substr(0, start.size()), start);
    EXPECT_TRUE(csv.ends_with("\r\n1622,Comm Error Counts,\r\n"));

    CTranslation back;
    ASSERT_TRUE(back.setCharSet(2));
    std::string error;
    int rows = 0;
    // rows counts the data rows read, 1623 here.
    ASSERT_TRUE(TranslationCsv::importText(csv, back, error, &rows)) << error;
    EXPECT_EQ(rows, 1623);
    EXPECT_EQ(back.texts(), translation.texts());
}

TEST(TranslationCsv, ImportSetsTheRowsGivenOrRefusesTheWholeTableNamingTheRow)
{
    const std::string header = "slot,original,translation\n";
    struct Case {
        std::string csv;
        std::string error;
    };
    // Refusals cover the header, which must match exactly, and slots, which take digits only with
    // no spaces; rows are counted as CSV records with the header as row 1, so the quoted "a\nb"
    // field keeps the Greek row at number 4.
    const Case refused[] = {
        {"slot;original;translation\n", "Row 1: the first row must be the header slot,original,translation."},
        {"", "Row 1: the first row must be the header slot,original,translation."},
        {header + "3,,x\n1623,,y\n", "Row 3: slot \"1623\" is not a number from 0 to 1622."},
        {header + "3,,x\n-1,,y\n", "Row 3: slot \"-1\" is not a number from 0 to 1622."},
        {header + "7 ,,x\n", "Row 2: slot \"7 \" is not a number from 0 to 1622."},
        {header + "3,,x\n4,,\"y\n", "Row 3: a quoted field is not closed."},
        {header + "3,x\n", "Row 2: a row needs the three fields slot, original and translation."},
        {header + "3,,x\n4,\"a\nb\",ok\n5,," + test::kGreekText + "\n",
         "Row 4: code page 1251 cannot hold the character \"\xCE\xA0\"."},
    };
    for (const Case& c : refused) {
        CTranslation translation;
        ASSERT_TRUE(translation.setCharSet(2));
        translation.setText(3, "kept");
        std::string error;
        EXPECT_FALSE(TranslationCsv::importText(c.csv, translation, error));
        EXPECT_EQ(error, c.error);
        // A refused table changes no slot: 3 keeps "kept", and 4, set by an earlier good row,
        // stays empty.
        EXPECT_EQ(translation.text(3), "kept");
        EXPECT_EQ(translation.text(4), "");
    }

    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(3, "kept");
    translation.setText(9, "cleared");
    std::string error;
    // Accepted here are a leading BOM, CRLF, a quoted slot number and an extra fourth field; the
    // original column's text is ignored, and an empty translation clears slot 9.
    ASSERT_TRUE(TranslationCsv::importText("\xEF\xBB\xBF" + header + "12,ignored," + test::kCyrillicText
                                               + "\r\n9,,\r\n\"10\",\"x\",\"say \"\"hi\"\"\",extra\n",
                                           translation, error))
        << error;
    EXPECT_EQ(translation.text(12), test::kCyrillic1251);
    EXPECT_EQ(translation.text(9), "");
    EXPECT_EQ(translation.text(10), "say \"hi\"");
    EXPECT_EQ(translation.text(3), "kept");
}

TEST(TranslationListing, TitleThenOneLinePerLiteralIn56LinePages)
{
    // TZ is set to UTC so the title's time from the timestamp comes out the same on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    CTranslation translation;
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(0, test::kCyrillic1251);
    translation.setText(1, std::string(50, 'y'));
    const auto pages = TranslationListing::layOut(translation, "Sofia.LGM", 1765555200);
    // 52 lines on the first page (4..55), then 56 a page: 1623 = 52 + 28 * 56 + 3.
    ASSERT_EQ(pages.size(), 30u);
    ASSERT_EQ(pages[0].size(), 53u);
    EXPECT_EQ(pages[0][0], (PrintLine{0, "Sofia.LGM - December 12, 2025 16:00 ", PrintLineKind::Title}));
    EXPECT_EQ(pages[0][1].line, 4);
    // A line is the original padded to 38, three spaces, then the translation padded to 38; the
    // converted text counts as 15 characters, not bytes, so 23 spaces follow it.
    EXPECT_EQ(pages[0][1].text, "rackPilot.net" + std::string(25, ' ') + "   " + test::kCyrillicText
                                    + std::string(38 - 15, ' '));
    // A 50-byte translation is cut to 38.
    EXPECT_EQ(pages[0][2].text, "rackPilot" + std::string(29, ' ') + "   " + std::string(38, 'y'));
    EXPECT_EQ(pages[0].back().line, 55);
    EXPECT_EQ(pages[1].front().line, 0);
    EXPECT_EQ(pages[1].size(), 56u);
    EXPECT_EQ(pages.back().size(), 3u);
    EXPECT_EQ(pages.back().back().text, "Comm Error Counts" + std::string(21, ' ') + "   " + std::string(38, ' '));
}

} // namespace
} // namespace rt
