/*
 * Tests the progress model's percentage caption, the in-memory profile's sections and keys, and
 * the fake platform's scripted prompts, wait cursor and cancel checks.
 */
#include <gtest/gtest.h>

#include "platform/MemoryProfile.h"
#include "platform/ProgressModel.h"
#include "support/FakePlatform.h"

using namespace rt;

TEST(ProgressModel, CaptionChangesOnlyWithThePercentage)
{
    ProgressModel model;
    model.reset("Reading Equations...");
    // Over 0 to 200, position 90 is 45%; 91 is 45.5%, truncated to 45% again, so setPosition
    // returns false.
    EXPECT_TRUE(model.setRange(0, 200, 2));
    EXPECT_TRUE(model.setPosition(90));
    EXPECT_EQ(model.caption(), "Reading Equations... [45%]");
    EXPECT_FALSE(model.setPosition(91)) << "45% again must not rewrite the caption";
    // The step of 2 moves 91 to 93, which is 46.5%, shown as 46%.
    EXPECT_TRUE(model.step());
    EXPECT_EQ(model.position(), 93);
    EXPECT_EQ(model.caption(), "Reading Equations... [46%]");
    // Positions past the end are not clamped: 300 of 200 shows 150%.
    EXPECT_TRUE(model.setPosition(300));
    EXPECT_EQ(model.caption(), "Reading Equations... [150%]");
}

TEST(ProgressModel, EmptyRangeHidesBarAndKeepsZeroPercent)
{
    ProgressModel model;
    model.reset("Title");
    // A range whose start equals its end is refused, hides the bar, and leaves the caption with no
    // percentage.
    EXPECT_FALSE(model.setRange(5, 5, 1));
    EXPECT_FALSE(model.barVisible());
    EXPECT_FALSE(model.setPosition(5));
    EXPECT_EQ(model.percent(), 0);
    EXPECT_EQ(model.caption(), "Title");
}

TEST(MemoryProfile, IntegersAndStrings)
{
    MemoryProfile profile;
    EXPECT_EQ(profile.getString("Comm", "COM3", "38400,N,8,1"), "38400,N,8,1");
    EXPECT_EQ(profile.getInt("Comm", "COM3_Protocol", 1), 1);
    profile.setInt("Comm", "COM3_Protocol", 0);
    profile.setString("Comm", "COM3", "9600,E,7,1");
    EXPECT_TRUE(profile.hasValue("Comm", "COM3"));
    EXPECT_EQ(profile.getInt("Comm", "COM3_Protocol", 1), 0);
    EXPECT_EQ(profile.getString("Comm", "COM3", ""), "9600,E,7,1");
    EXPECT_FALSE(profile.hasValue("General", "COM3"));
}

TEST(FakePlatform, RecordsMessagesAndScriptsAnswers)
{
    test::FakePlatform fake;
    Platform platform = fake.platform();
    fake.prompt.answers = {Answer::Retry};
    EXPECT_EQ(platform.prompt.message("first", "Cap", kMsgAbortRetryIgnore), Answer::Retry);
    // Only one answer was scripted, so this second message, which has no caption, gets Abort from
    // the fake.
    EXPECT_EQ(platform.prompt.message("second", kMsgAbortRetryIgnore), Answer::Abort);
    ASSERT_EQ(fake.prompt.shown.size(), 2u);
    EXPECT_EQ(fake.prompt.shown[0].caption, "Cap");
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{"first", "second"}));
    {
        WaitCursor wait(platform.prompt);
        // WaitCursor holds the fake's depth at 1 for its scope and drops it back when destroyed.
        EXPECT_EQ(fake.prompt.waitDepth, 1);
    }
    EXPECT_EQ(fake.prompt.waitDepth, 0);

    // The fake reports cancel on the third check, not on the first two.
    fake.progress.cancelAtCheck = 3;
    platform.progress.create("Reading", true);
    EXPECT_FALSE(platform.progress.checkCancelled());
    EXPECT_FALSE(platform.progress.checkCancelled());
    EXPECT_TRUE(platform.progress.checkCancelled());
}
