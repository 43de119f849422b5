// Choosing the configuration document for a side document's transfer: the
// chooser's lines and when the user is asked at all.
#include <gtest/gtest.h>

#include <memory>

#include "catalog/TextSlots.h"
#include "config/ConfigDocumentChoice.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/Loopback.h"

namespace rt {
namespace {

// Fixture that builds configuration documents on a fake platform. Each document is held by
// unique_ptr, so the references returned by open stay valid while the vector grows.
class DocumentChoiceTest : public ::testing::Test {
protected:
    // Text slots are prepared before each test, ahead of any document being made.
    void SetUp() override { catalog::prepareTextSlots(); }

    // Makes a document with the given title and link settings. Port 0 appears as TCP/IP in the
    // chooser lines.
    CrigTenderDoc& open(const std::string& title, int commPort, std::uint32_t address)
    {
        m_documents.push_back(std::make_unique<CrigTenderDoc>(m_fake.platform()));
        CrigTenderDoc& doc = *m_documents.back();
        doc.setTitle(title);
        doc.connection().setLinkSettings(commPort, address);
        return doc;
    }
    // Plain pointers in opening order, which is the form choose takes.
    std::vector<CrigTenderDoc*> documents() const
    {
        std::vector<CrigTenderDoc*> result;
        for (const auto& doc : m_documents)
            result.push_back(doc.get());
        return result;
    }

    test::FakePlatform m_fake;
    std::vector<std::unique_ptr<CrigTenderDoc>> m_documents;
};

// Each line is built from the title cut to twelve characters and padded to thirteen columns, then
// two tabs, then the port (Com<n>, or TCP/IP for port 0). Only the address's lowest byte is shown,
// so 0x0A0B0C63 appears as Address 99.
TEST_F(DocumentChoiceTest, LinesShowTitlePortAndUnitAddress)
{
    const struct {
        const char* title;
        int commPort;
        std::uint32_t address;
        const char* line;
    } cases[] = {
        {"Rack7", 1, 7, "Rack7        \t\t(Com1,  Address 7)"},
        {"TwelveChars!", 0, rt::test::kLoopback, "TwelveChars! \t\t(TCP/IP,  Address 1)"},
        {"LoadingRackNorth.ml", 12, 0x0A0B0C63u, "LoadingRackN \t\t(Com12,  Address 99)"},
        {"", 99, 0, "             \t\t(Com99,  Address 0)"},
        // Cut by characters: twelve of them, none broken.
        {"\xC3\x9C" "berladestelle1", 3, 255, "\xC3\x9C" "berladestel \t\t(Com3,  Address 255)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigDocumentChoice::line(open(c.title, c.commPort, c.address)), c.line) << c.title;
    }
}

// With no documents, choose returns nullptr and never calls the chooser.
TEST_F(DocumentChoiceTest, NoDocumentGivesNoneWithoutAsking)
{
    int asked = 0;
    EXPECT_EQ(ConfigDocumentChoice::choose({}, [&](const std::vector<std::string>&) {
                  ++asked;
                  return std::optional<std::size_t>(0);
              }),
              nullptr);
    EXPECT_EQ(asked, 0);
}

// A single document is returned even though this chooser would cancel, because the chooser is
// never called.
TEST_F(DocumentChoiceTest, OnlyDocumentIsTakenWithoutAsking)
{
    CrigTenderDoc& only = open("Rack7", 1, 7);
    int asked = 0;
    EXPECT_EQ(ConfigDocumentChoice::choose(documents(),
                                           [&](const std::vector<std::string>&) {
                                               ++asked;
                                               return std::optional<std::size_t>();
                                           }),
              &only);
    EXPECT_EQ(asked, 0);
}

TEST_F(DocumentChoiceTest, UserPicksAmongSeveral)
{
    open("TwelveChars!", 1, 7);
    CrigTenderDoc& second = open("Net", 0, rt::test::kLoopback);
    std::vector<std::string> shown;
    // pick builds a chooser that records the lines it was shown and returns a fixed answer. The
    // recorded lines are captured by reference, the answer by value.
    const auto pick = [&](std::optional<std::size_t> answer) {
        return [&shown, answer](const std::vector<std::string>& lines) {
            shown = lines;
            return answer;
        };
    };

    EXPECT_EQ(ConfigDocumentChoice::choose(documents(), pick(1)), &second);
    EXPECT_EQ(shown, (std::vector<std::string>{"TwelveChars! \t\t(Com1,  Address 7)",
                                               "Net          \t\t(TCP/IP,  Address 1)"}));
    // The answer is an index into the shown lines, which follow the order of documents().
    EXPECT_EQ(ConfigDocumentChoice::choose(documents(), pick(0)), m_documents[0].get());
    // Cancelled, nothing chosen, or a line that is not there: no document.
    EXPECT_EQ(ConfigDocumentChoice::choose(documents(), pick(std::nullopt)), nullptr);
    // Index 2 is past the two lines shown, and a null chooser is handled like a cancel; both give
    // no document.
    EXPECT_EQ(ConfigDocumentChoice::choose(documents(), pick(2)), nullptr);
    EXPECT_EQ(ConfigDocumentChoice::choose(documents(), nullptr), nullptr);
}

} // namespace
} // namespace rt
