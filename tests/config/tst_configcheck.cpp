// The configuration check over a document: the typical rules as the check
// reports them, warnings measured from the baseline, unknown codes left out,
// translated messages, and the question before a dump.
#include <gtest/gtest.h>

#include "catalog/TextSlots.h"
#include "config/ConfigurationCheck.h"
#include "support/FakePlatform.h"

namespace rt {
namespace {

struct Value {
    const char* mnemonic;
    int code;
    const char* text;
};

class Check : public ::testing::Test {
protected:
    // Both construction and destruction reset the text slots, so a translation installed by one
    // test cannot change another test's messages.
    Check() { catalog::prepareTextSlots(); }
    ~Check() override { catalog::prepareTextSlots(); }

    // Marks each stored value as known, because the check skips unknown codes.
    void set(const std::vector<Value>& values)
    {
        for (const Value& value : values) {
            CodeEntry* entry = m_doc.findEntry(value.mnemonic, value.code);
            ASSERT_NE(entry, nullptr) << value.mnemonic << " " << value.code;
            ASSERT_TRUE(m_doc.StoreEntryText(*entry, value.text));
            entry->known = 1;
        }
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        for (const CheckFinding& finding : ConfigurationCheck::run(m_doc))
            result.push_back(ConfigurationCheck::line(finding));
        return result;
    }

    test::FakePlatform m_fake;
    // Declared after `m_fake`, so the platform it is built from already exists.
    CrigTenderDoc m_doc{m_fake.platform()};
};

using Lines = std::vector<std::string>;

TEST_F(Check, IpAddressLastOctetOnlyWithAHostPort)
{
    set({{"SY", 721, "2130706432"}}); // 127.0.0.0
    // With no host port configured, a zero last octet is not reported.
    EXPECT_EQ(lines(), Lines{});
    set({{"SY", 707, "2"}});
    EXPECT_EQ(lines(), (Lines{"error\tCommunications\tSY 721\t721 IP Address\t2130706432\t"
                              "Last octet of address must not be zero."}));
    set({{"SY", 721, "2130706433"}});
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(Check, CommPortFunctionsSharedPrinterAndPrintServer)
{
    const struct {
        const char* functions[3];
        Lines expected;
    } cases[] = {
        {{"4", "9", "0"}, {}},
        {{"8", "8", "0"},
         {"error\tCommunications\tSY 701\t701 Comm 1 Function\t8 Shared Printer\tOnly one port may be configured for Shared Printer",
          "error\tCommunications\tSY 707\t707 Comm 2 Function\t8 Shared Printer\tOnly one port may be configured for Shared Printer"}},
        {{"9", "1", "0"},
         {"error\tCommunications\tSY 701\t701 Comm 1 Function\t9 Print Server\t"
          "For a Print Server exactly one Printer port must also be configured"}},
        {{"9", "9", "0"},
         {"error\tCommunications\tSY 701\t701 Comm 1 Function\t9 Print Server\tOnly one port may be configured for Print Server",
          "error\tCommunications\tSY 707\t707 Comm 2 Function\t9 Print Server\tOnly one port may be configured for Print Server"}},
        // The print server's own port lacks its printer before it meets the shared printer.
        {{"8", "9", "0"},
         {"error\tCommunications\tSY 701\t701 Comm 1 Function\t8 Shared Printer\t"
          "Can't configure a Print Server and Shared Printer in the same rackPilot",
          "error\tCommunications\tSY 707\t707 Comm 2 Function\t9 Print Server\t"
          "For a Print Server exactly one Printer port must also be configured"}},
    };
    // Every case sets all three ports, so no function is carried over from the case before.
    for (const auto& c : cases) {
        set({{"SY", 701, c.functions[0]}, {"SY", 707, c.functions[1]}, {"SY", 713, c.functions[2]}});
        EXPECT_EQ(lines(), c.expected) << c.functions[0] << c.functions[1] << c.functions[2];
    }
}

// Both factors start at the default level, which breaks the top-two-levels rule.
TEST_F(Check, MasterMeterFactorWithinTwoPercent)
{
    set({{"SY", 341, "1.0000"}, {"SY", 349, "1.0150"}});
    // Factors must sit at the top two security levels.
    EXPECT_EQ(lines(), (Lines{"error\tVolume Accuracy\tSY 341\t341 Meter Factor 1\t1.00000\t"
                              "Security level for parameter must be at top 2 levels.",
                              "error\tVolume Accuracy\tSY 349\t349 Master Meter Factor\t1.01500\t"
                              "Security level for parameter must be at top 2 levels."}));
    // Level 2 satisfies the rule for both factors, and 1.0150 is within 2% of 1.0000.
    for (int code : {341, 349})
        m_doc.SetSecurityLevel(*m_doc.findEntry("SY", code), 2);
    EXPECT_EQ(lines(), Lines{});
    set({{"SY", 349, "1.0250"}});
    // 1.0250 is 2.5% away from 1.0000, more than 2%, so both factors are reported.
    EXPECT_EQ(lines(), (Lines{"error\tVolume Accuracy\tSY 341\t341 Meter Factor 1\t1.00000\t"
                              "Factors must be within 2% of the master meter factor.",
                              "error\tVolume Accuracy\tSY 349\t349 Master Meter Factor\t1.02500\t"
                              "Factors must be within 2% of the master meter factor."}));
}

TEST_F(Check, AnalogHighValueAboveLowUnlessBothZero)
{
    set({{"CF", 412, "10"}, {"CF", 413, "5"}});
    // CF 411 is unset, so the high-versus-low rule is not checked.
    EXPECT_EQ(lines(), Lines{}) << "Analog I/O 2 unused: the code does not apply";
    set({{"CF", 411, "1"}});
    // With CF 411 set to 1, a low value of 10 above a high value of 5 is reported on the high
    // code.
    EXPECT_EQ(lines(), (Lines{"error\tAnalog Inputs\tCF 413\t413 Analog I/O 2 (4-20ma) High Value\t00005.00\t"
                              "Low value must be less than high value."}));
    set({{"CF", 412, "0"}, {"CF", 413, "0"}});
    // Both values at zero is allowed, and so is low 5 below high 10.
    EXPECT_EQ(lines(), Lines{});
    set({{"CF", 412, "5"}, {"CF", 413, "10"}});
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(Check, SummaryPrintTimeOnlyWithAPrinterPort)
{
    set({{"SY", 737, "13:00P"}});
    // Without a printer port, the print-time code is not checked.
    EXPECT_EQ(lines(), Lines{}) << "without a printer port the code does not apply";
    set({{"SY", 713, "4"}});
    EXPECT_EQ(lines(), (Lines{"error\tCommunications\tSY 737\t737 Summary Report Print Time\t13:00P\t"
                              "Entry is out of specified range."}));
    set({{"SY", 737, "07:15p"}});
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(Check, UnknownCodesAreNotLookedAt)
{
    set({{"SY", 707, "2"}});
    CodeEntry* address = m_doc.findEntry("SY", 721);
    // The value is stored but not marked known, so the check ignores it even though SY 707 makes
    // the rule apply.
    ASSERT_TRUE(m_doc.StoreEntryText(*address, "2130706432"));
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(Check, WarningsComeFromChangesSinceTheBaselineAfterTheErrors)
{
    set({{"SY", 141, "10"}, {"SY", 707, "2"}, {"SY", 721, "2130706432"}});
    // The baseline holds SY 141 as 10, so at first only the IP error is reported.
    m_doc.RememberBaseline();
    EXPECT_EQ(lines().size(), 1u);
    set({{"SY", 141, "12"}});
    // Changing SY 141 adds a warning. Warnings follow all errors in the output.
    EXPECT_EQ(lines(), (Lines{"error\tCommunications\tSY 721\t721 IP Address\t2130706432\t"
                              "Last octet of address must not be zero.",
                              "warning\tGeneral Purpose\tSY 141\t141 Batches per Transaction\t12\t"
                              "Transaction storage will be erased."}));
}

TEST_F(Check, MessagesFollowATranslation)
{
    set({{"SY", 707, "1"}, {"SY", 721, "2130706432"}});
    // Replacing the slot's text replaces the message the check prints. The other columns are not
    // translated.
    ASSERT_TRUE(catalog::setSlotText(1024, "Letztes Oktett darf nicht null sein."));
    EXPECT_EQ(lines(), (Lines{"error\tCommunications\tSY 721\t721 IP Address\t2130706432\t"
                              "Letztes Oktett darf nicht null sein."}));
}

TEST_F(Check, ADumpAsksOnlyWhenThereAreErrors)
{
    // With no errors, the dump is allowed without asking.
    EXPECT_TRUE(ConfigurationCheck::confirmDump(m_doc, m_fake.prompt));
    EXPECT_TRUE(m_fake.prompt.shown.empty());
    set({{"SY", 707, "1"}, {"SY", 721, "2130706432"}});
    // The fake prompt gives its answers in order. No refuses the dump and Yes allows it.
    m_fake.prompt.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(ConfigurationCheck::confirmDump(m_doc, m_fake.prompt));
    EXPECT_TRUE(ConfigurationCheck::confirmDump(m_doc, m_fake.prompt));
    ASSERT_EQ(m_fake.prompt.shown.size(), 2u);
    // The question states the error count and is a Yes/No warning.
    EXPECT_EQ(m_fake.prompt.shown[0].text, "The configuration check found 1 error(s).\nWrite to rackPilot.net anyway?");
    EXPECT_EQ(m_fake.prompt.shown[0].style, kMsgYesNo | kMsgIconWarning);
}

} // namespace
} // namespace rt
