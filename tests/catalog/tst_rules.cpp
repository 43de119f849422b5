// The validation rule lists carried by the catalogue and the typical rules,
// evaluated against configuration images.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/RuleCheck.h"
#include "catalog/RuleConditions.h"
#include "catalog/TextSlots.h"
#include "catalog/ValueText.h"

namespace rt::catalog {
namespace {

// "CF" codes are looked up in folders 1 to 4, "SY" codes in folders 5 to 12.
enum class Dir { Cf, Sy, Recipe };

const CodeDescriptor& code(Dir dir, int number)
{
    // Folder from the number: a CF code uses number / 100 (413 gives folder 4), an SY code number
    // / 100 + 4 (721 gives 11, 341 gives 7), and recipe codes all sit in kRecipeFolder.
    const int folder = dir == Dir::Cf ? number / 100 : dir == Dir::Sy ? number / 100 + 4 : kRecipeFolder;
    for (const CodeDescriptor* descriptor : folderCodes(folder)) {
        if (CodeNumber(*descriptor) == number)
            return *descriptor;
    }
    // On a miss the test is marked failed but keeps running on a default-built descriptor; it is
    // static, so the returned reference stays valid.
    ADD_FAILURE() << "no code " << number << " in folder " << folder;
    static const CodeDescriptor kMissing{};
    return kMissing;
}

// Test configuration: a zero-filled image of the full configuration size, written through
// StoreText and checked against the current bytes.
class Config {
public:
    Config() : m_image(kConfigurationImageSize, 0) {}
    Config& set(Dir dir, int number, const std::string& text, int instance = 0)
    {
        // Each store must succeed; returning *this lets several codes be set in one chained
        // statement.
        EXPECT_TRUE(StoreText(code(dir, number), instance, m_image, text)) << number;
        return *this;
    }
    // A new RuleContext per call reads the image as it is now, so later set calls are seen; the
    // default level 3 is high enough that RuleEvaluation accepts CF 201, which level 2 refuses.
    RuleOutcome check(Dir dir, int number, const RuleValue& candidate, int instance = 0, int level = 3) const
    {
        const RuleContext context(m_image, level);
        return evaluateRules(code(dir, number), candidate, instance, context);
    }
    const std::vector<std::uint8_t>& image() const { return m_image; }

private:
    std::vector<std::uint8_t> m_image;
};

std::vector<RuleListId> everyListId()
{
    // Starts at 1, leaving out the first enumerator, so the result has kCount - 1 ids, which the
    // coverage test compares against.
    std::vector<RuleListId> ids;
    for (int id = 1; id < static_cast<int>(RuleListId::kCount); ++id)
        ids.push_back(static_cast<RuleListId>(id));
    return ids;
}

TEST(RuleLists, EveryListEndsWithOneEmptyRule)
{
    std::set<int> messages;
    for (const RuleListId id : everyListId()) {
        const std::span<const RuleEntry> list = ruleList(id);
        // Each list needs at least one real rule plus the closing entry whose rule is null.
        ASSERT_GE(list.size(), 2u) << static_cast<int>(id);
        EXPECT_EQ(list.back().rule, nullptr) << static_cast<int>(id);
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            EXPECT_NE(list[i].rule, nullptr) << static_cast<int>(id) << " entry " << i;
            // Messages are text slot numbers, all within 900 to 1067.
            EXPECT_GE(list[i].message, 900);
            EXPECT_LE(list[i].message, 1067);
            // An applicability rule, when there is one, comes first.
            if (i > 0) {
                EXPECT_NE(list[i].message, kApplicabilityMessage) << static_cast<int>(id);
            }
            messages.insert(list[i].message);
        }
    }
    // 68 distinct messages are used across all lists; 1024 and 996 among them.
    EXPECT_EQ(messages.size(), 68u);
    EXPECT_TRUE(messages.count(1024));
    EXPECT_TRUE(messages.count(996));
    // The kNone list holds only the closing entry, so a code without rules has nothing to
    // evaluate.
    const std::span<const RuleEntry> none = ruleList(RuleListId::kNone);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].rule, nullptr);
}

TEST(RuleLists, EveryDescriptorWithAListFindsIt)
{
    int withList = 0;
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (descriptor.rule == RuleListId::kNone)
            continue;
        ++withList;
        // Each descriptor that names a list finds one with at least one rule, and more than 150
        // descriptors name one.
        EXPECT_GE(ruleList(descriptor.rule).size(), 2u) << descriptor.description;
    }
    EXPECT_GT(withList, 150);
}


// Configurations drawn at random (with a fixed seed, so a failure repeats): every
// code of every folder gets a value its dialog would accept, often a boundary,
// and a random security level.
class RandomConfigurations {
public:
    // The entry chain is built once and gives, in entry order, each descriptor with the instance
    // it is stored under.
    RandomConfigurations() : m_chain(buildEntryChain()) {}

    std::vector<std::uint8_t> next()
    {
        // Each call starts from a zeroed image, so no value from an earlier configuration
        // survives.
        std::vector<std::uint8_t> image(kConfigurationImageSize, 0);
        for (const EntryPlace& place : m_chain) {
            const CodeDescriptor& descriptor = *place.descriptor;
            StoreText(descriptor, place.instance, image, valueFor(descriptor));
            // A security level is written only when it lives in the configuration image and its
            // offset falls inside it; pick(4) gives a level from 0 to 3. StoreText's result is not
            // checked here.
            if (descriptor.securityLevel.image == ImageKind::Configuration
                && descriptor.securityLevel.offset < image.size())
                image[descriptor.securityLevel.offset] = static_cast<std::uint8_t>(pick(4));
        }
        return image;
    }

    // Candidates of every kind a rule meets: option numbers, boundaries, texts.
    std::vector<RuleValue> candidates(const CodeDescriptor& descriptor)
    {
        // Type 0 is treated as text: an empty string, well-formed and badly formed times and plain
        // letters.
        if (descriptor.type == 0)
            return {std::string(), std::string("07:15P"), std::string("13:00P"), std::string("ABC"),
                    std::string("12:30M")};
        std::vector<RuleValue> values;
        // Fixed numbers plus the descriptor's own bounds, each converted to the descriptor's
        // storage type by asType.
        for (double number : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 0.5, 1.03, 100.0, 255.0,
                              static_cast<double>(descriptor.low), static_cast<double>(descriptor.high)})
            values.push_back(asType(descriptor.type, number));
        return values;
    }

private:
    // Returns 0 to count - 1 inclusive, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::string valueFor(const CodeDescriptor& descriptor)
    {
        if (descriptor.type == 0) {
            static const char* const kTexts[] = {"", "07:15P", "ABC", "12:30M"};
            return kTexts[pick(4)];
        }
        const double low = descriptor.low;
        const double high = descriptor.high;
        // One of five choices: zero, the low bound, the high bound, low + 1 capped at high, or a
        // random value between the bounds; std::to_string writes six decimals, as "1.000000".
        switch (pick(5)) {
        case 0: return "0";
        case 1: return std::to_string(low);
        case 2: return std::to_string(high);
        case 3: return std::to_string(std::min(high, low + 1.0));
        default: return std::to_string(std::uniform_real_distribution<double>(low, high)(m_random));
        }
    }

    static RuleValue asType(std::uint8_t type, double number)
    {
        // Types 2 and 7 become 16-bit, 3 and 8 32-bit unsigned, 4 float, 5 double and all others
        // one byte; the integer casts drop the fraction, so 1.03 becomes 1 and 0.5 becomes 0.
        switch (type) {
        case 2:
        case 7: return static_cast<std::uint16_t>(number);
        case 3:
        case 8: return static_cast<std::uint32_t>(number);
        case 4: return static_cast<float>(number);
        case 5: return number;
        default: return static_cast<std::uint8_t>(number);
        }
    }

    std::vector<EntryPlace> m_chain;
    // A fixed seed gives the same images and values on every run.
    std::mt19937 m_random{20251212u};
};

// Every rule list says yes to some value in some configuration and something
// else (does not apply, warns, refused, out of range) to another: a list that
// always accepts or never accepts is a broken list.
TEST(RuleLists, EveryListBothPassesAndFailsSomeCase)
{
    constexpr int kConfigurations = 150;
    RandomConfigurations random;
    std::map<RuleListId, std::pair<int, int>> outcomes; // passes, failures
    // Only the first place found per list is kept, since emplace does not replace an existing key.
    std::map<RuleListId, std::pair<const CodeDescriptor*, int>> places;
    for (const EntryPlace& place : buildEntryChain()) {
        if (place.descriptor->rule != RuleListId::kNone)
            places.emplace(place.descriptor->rule, std::make_pair(place.descriptor, place.instance));
    }
    // The access codes are in no folder but carry lists of their own.
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (descriptor.rule != RuleListId::kNone)
            places.emplace(descriptor.rule, std::make_pair(&descriptor, 0));
    }
    for (int round = 0; round < kConfigurations; ++round) {
        const std::vector<std::uint8_t> image = random.next();
        // Even rounds use the highest access level and odd rounds level 2, so rules that depend on
        // the level meet both.
        const RuleContext context(image, round % 2 == 0 ? RuleContext::kHighestAccessLevel : 2);
        for (const auto& [id, place] : places) {
            for (const RuleValue& candidate : random.candidates(*place.first)) {
                const int result = evaluateRules(*place.first, candidate, place.second, context).result;
                auto& [passes, failures] = outcomes[id];
                // Every result other than kRuleAccepted counts as a failure, including not
                // applicable and a warning.
                if (result == kRuleAccepted)
                    ++passes;
                else
                    ++failures;
            }
        }
    }
    // One place per list id proves each list is carried by some code.
    EXPECT_EQ(places.size(), static_cast<std::size_t>(RuleListId::kCount) - 1) << "every list belongs to a code";
    for (const RuleListId id : everyListId()) {
        const auto& [passes, failures] = outcomes[id];
        // "?" marks a list that no code carries, so the messages below still name it.
        const std::string code = places.count(id) ? std::string(places[id].first->description) : "?";
        EXPECT_GT(passes, 0) << "list " << static_cast<int>(id) << " (" << code << ") never accepts";
        EXPECT_GT(failures, 0) << "list " << static_cast<int>(id) << " (" << code << ") never refuses";
    }
}

std::vector<std::string> messagesOf(Dir dir, int number)
{
    std::vector<std::string> texts;
    // The closing null entry is skipped, and each message slot is turned into its text, which
    // needs the slots prepared first.
    for (const RuleEntry& entry : ruleList(code(dir, number).rule)) {
        if (entry.rule)
            texts.push_back(slotText(entry.message));
    }
    return texts;
}

TEST(RuleLists, MessagesInListOrder)
{
    ASSERT_TRUE(prepareTextSlots());
    EXPECT_EQ(messagesOf(Dir::Sy, 341),
              (std::vector<std::string>{"Entry must not be zero.", "Factor varies more than Linearized Factor Deviation.",
                                        "Factors must be within 2% of the master meter factor.",
                                        "Security level for parameter must be at top 2 levels."}));
    EXPECT_EQ(messagesOf(Dir::Sy, 164),
              (std::vector<std::string>{"Noentry", "Must be at highest level of security.", "Access level not valid.",
                                        "Access level assigned to other security input."}));
    EXPECT_EQ(messagesOf(Dir::Sy, 721), (std::vector<std::string>{"Last octet of address must not be zero."}));
    EXPECT_EQ(messagesOf(Dir::Recipe, 11),
              (std::vector<std::string>{"Noentry", "Injector volume must not be zero if rate is programmed."}));
    const std::vector<std::string> comm = messagesOf(Dir::Sy, 713);
    ASSERT_EQ(comm.size(), 10u);
    // The comm port list has ten rules; only its ends are pinned.
    EXPECT_EQ(comm.front(), "Only two ports may be used for injector control.");
    EXPECT_EQ(comm.back(), "Can't configure a Print Server and Shared Printer in the same rackPilot");
    EXPECT_EQ(messagesOf(Dir::Cf, 413), (std::vector<std::string>{"Noentry", "Low value must be less than high value."}));
}

struct IpCase {
    const char* name;
    // Functions stored for the three comm ports, SY 701, 707 and 713.
    const char* functions[3];
    std::uint32_t address;
    int result;
};

TEST(TypicalRules, IpAddressLastOctet)
{
    // The last octet is only the low byte of the address: 0x0A000005 ends in 5 and passes,
    // 0x000001FF ends in 0xFF and passes though its other bytes are zero, while a low byte of zero
    // is refused when a host port is set.
    const IpCase cases[] = {
        {"no host port", {"0", "4", "5"}, 0x0A000000u, kRuleAccepted},
        {"terminal host, octet zero", {"1", "0", "0"}, 0x0A000000u, kRuleRefused},
        {"minicomputer host on comm 3", {"0", "0", "2"}, 0xC0A80100u, kRuleRefused},
        {"host, octet set", {"1", "0", "0"}, 0x0A000005u, kRuleAccepted},
        {"only the low byte counts", {"2", "0", "0"}, 0x000001FFu, kRuleAccepted},
        {"modbus host is not a host here", {"10", "0", "0"}, 0x0A000000u, kRuleAccepted},
    };
    for (const IpCase& c : cases) {
        Config config;
        config.set(Dir::Sy, 701, c.functions[0]).set(Dir::Sy, 707, c.functions[1]).set(Dir::Sy, 713, c.functions[2]);
        const RuleOutcome outcome = config.check(Dir::Sy, 721, c.address);
        EXPECT_EQ(outcome.result, c.result) << c.name;
        // A refusal carries message 1024; any other outcome carries -1.
        EXPECT_EQ(outcome.message, c.result == kRuleRefused ? 1024 : -1) << c.name;
    }
}

struct PortCase {
    const char* name;
    // Port 0, 1 or 2 maps to code 701 + 6 * port, giving 701, 707 or 713.
    int port;          // whose function is the candidate
    int candidate;
    const char* functions[3];
    int result;
    int message;
};

TEST(TypicalRules, CommPortFunctions)
{
    const PortCase cases[] = {
        {"first shared printer", 0, 8, {"0", "0", "0"}, kRuleAccepted, -1},
        {"second shared printer", 1, 8, {"8", "0", "0"}, kRuleRefused, 1030},
        {"re-entering its own shared printer", 0, 8, {"8", "0", "0"}, kRuleAccepted, -1},
        {"second print server", 1, 9, {"9", "0", "0"}, kRuleRefused, 1031},
        {"print server without a printer", 0, 9, {"0", "0", "0"}, kRuleRefused, 1029},
        {"print server with two printers", 0, 9, {"0", "4", "4"}, kRuleRefused, 1027},
        {"print server with one printer", 0, 9, {"0", "4", "1"}, kRuleAccepted, -1},
        {"shared printer beside a print server", 2, 8, {"9", "4", "0"}, kRuleRefused, 1027},
        {"print server beside a shared printer", 1, 9, {"8", "0", "4"}, kRuleRefused, 1027},
        {"print server beside a shared printer, one printer", 0, 9, {"0", "8", "0"}, kRuleRefused, 1029},
        {"third injector port", 2, 5, {"5", "5", "0"}, kRuleRefused, 1026},
        {"second card reader", 1, 6, {"6", "0", "0"}, kRuleRefused, 1034},
    };
    for (const PortCase& c : cases) {
        Config config;
        config.set(Dir::Sy, 701, c.functions[0]).set(Dir::Sy, 707, c.functions[1]).set(Dir::Sy, 713, c.functions[2]);
        const RuleOutcome outcome = config.check(Dir::Sy, 701 + 6 * c.port, std::uint8_t(c.candidate));
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
    }
}

TEST(TypicalRules, SharedPrinterAndPrintServerConflictDirectly)
{
    // The conflict rule on its own, apart from the printer-count rules before it.
    Config config;
    config.set(Dir::Sy, 701, "9");
    const RuleContext context(config.image());
    // The third argument is the port: with a print server (9) on port 0, a shared printer on port
    // 1 is refused but on port 0 it is accepted, since it replaces that port's own function, and
    // function 4 is never in conflict.
    EXPECT_EQ(rules::printServerOrSharedPrinter(context, 8, 1), kRuleRefused);
    EXPECT_EQ(rules::printServerOrSharedPrinter(context, 8, 0), kRuleAccepted);
    EXPECT_EQ(rules::printServerOrSharedPrinter(context, 4, 1), kRuleAccepted);
}

struct FactorCase {
    const char* name;
    float master;
    const char* factors[4];
    int result;
};

TEST(TypicalRules, MasterMeterFactor)
{
    const FactorCase cases[] = {
        {"zero master is accepted", 0.0f, {"1.50000", "0", "0", "0"}, kRuleAccepted},
        {"all within 2%", 1.0f, {"1.01000", "0.98500", "0", "1.01900"}, kRuleAccepted},
        {"one beyond 2%", 1.0f, {"1.00000", "0", "1.02100", "0"}, kRuleRefused},
        {"below by more than 2%", 1.0f, {"0.97000", "0", "0", "0"}, kRuleRefused},
        {"zero factors are unused", 1.0f, {"0", "0", "0", "0"}, kRuleAccepted},
    };
    for (const FactorCase& c : cases) {
        Config config;
        for (int k = 0; k < 4; ++k)
            config.set(Dir::Sy, 341 + 2 * k, c.factors[k]);
        const RuleContext context(config.image());
        // A zero master accepts anything; otherwise each non-zero factor must lie within 2% of it,
        // so 1.019 and 0.985 pass while 1.021 and 0.97 are refused.
        EXPECT_EQ(rules::masterFactor(context, c.master, 0), c.result) << c.name;
    }
}

TEST(TypicalRules, FactorListStopsAtTheFirstRefusal)
{
    Config config;
    config.set(Dir::Sy, 341, "1.10000");
    // The candidate 1.0 for SY 349 is 10% off the stored 1.10, so the factor rule refuses with
    // 1046 and no later rule is reported.
    RuleOutcome outcome = config.check(Dir::Sy, 349, 1.0f);
    EXPECT_EQ(outcome.result, kRuleRefused);
    EXPECT_EQ(outcome.message, 1046);
    config.set(Dir::Sy, 341, "1.00000");
    // Now the master's own security level (0, not at the top two) refuses.
    outcome = config.check(Dir::Sy, 349, 1.0f);
    EXPECT_EQ(outcome.result, kRuleRefused);
    EXPECT_EQ(outcome.message, 1059);
}

struct AnalogCase {
    const char* low;
    float high;
    int result;
};

TEST(TypicalRules, AnalogHighValue)
{
    const AnalogCase cases[] = {
        {"0", 0.0f, kRuleAccepted},      {"10.00", 5.0f, kRuleRefused}, {"10.00", 10.0f, kRuleAccepted},
        {"10.00", 20.0f, kRuleAccepted}, {"-5.00", -6.0f, kRuleRefused}, {"-5.00", 0.0f, kRuleAccepted},
        {"0", -1.0f, kRuleRefused},
    };
    for (const AnalogCase& c : cases) {
        Config config;
        // CF 411 set to 2 puts the 4-20 mA input in use; the high value must be at least the low
        // value, so equal values pass and 0 against -1 is refused, each refusal carrying 1012.
        config.set(Dir::Cf, 411, "2").set(Dir::Cf, 412, c.low);
        const RuleOutcome outcome = config.check(Dir::Cf, 413, c.high);
        EXPECT_EQ(outcome.result, c.result) << c.low << " " << c.high;
        EXPECT_EQ(outcome.message, c.result == kRuleAccepted ? -1 : 1012);
    }
    // With the 4-20 mA input unused the code does not apply.
    Config unused;
    unused.set(Dir::Cf, 412, "10.00");
    // With CF 411 left at zero the code does not apply, and message 996 is reported.
    EXPECT_EQ(unused.check(Dir::Cf, 413, 5.0f).result, kRuleNotApplicable);
    EXPECT_EQ(unused.check(Dir::Cf, 413, 5.0f).message, 996);
}

TEST(TypicalRules, SummaryReportPrintTime)
{
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"12:30P", kRuleAccepted}, {"01:00a", kRuleAccepted}, {"23:59M", kRuleAccepted}, {"00:00m", kRuleAccepted},
        {"00:30A", kRuleOutOfRange}, {"13:00P", kRuleOutOfRange}, {"24:00M", kRuleOutOfRange},
        {"12:60A", kRuleOutOfRange}, {"12:30X", kRuleOutOfRange}, {"1:30PM", kRuleOutOfRange},
        {"12-30P", kRuleOutOfRange}, {"12:30", kRuleOutOfRange}, {"12:30PM", kRuleOutOfRange},
        {"", kRuleOutOfRange},
    };
    Config printer;
    // Function 4 on the second port gives a printer, so SY 737 applies.
    printer.set(Dir::Sy, 707, "4");
    // Accepted texts have exactly six characters: two-digit hour, colon, two-digit minute and one
    // of A, P or M in either case; A and P allow hours 01 to 12 and M allows 00 to 23, and minutes
    // stop at 59. Every refusal carries 985.
    for (const auto& c : cases) {
        const RuleOutcome outcome = printer.check(Dir::Sy, 737, std::string(c.text));
        EXPECT_EQ(outcome.result, c.result) << c.text;
        EXPECT_EQ(outcome.message, c.result == kRuleAccepted ? -1 : 985) << c.text;
    }
    // Without a printer port the code does not apply, whatever the text.
    for (const char* function : {"0", "8", "9"}) {
        Config none;
        none.set(Dir::Sy, 701, function);
        // With no printer port, not even the text "bad" is checked.
        EXPECT_EQ(none.check(Dir::Sy, 737, std::string("bad")).result, kRuleNotApplicable) << function;
    }
}

TEST(TypicalRules, Dates)
{
    const struct {
        int day, month, year, result;
    } days[] = {
        {0, 1, 2000, kRuleOutOfRange},  {1, 1, 2000, kRuleAccepted},  {31, 1, 2000, kRuleAccepted},
        {32, 1, 2000, kRuleOutOfRange}, {30, 4, 2000, kRuleAccepted}, {31, 4, 2000, kRuleOutOfRange},
        {31, 6, 99, kRuleOutOfRange},   {31, 9, 10, kRuleOutOfRange}, {31, 11, 20, kRuleOutOfRange},
        {31, 12, 20, kRuleAccepted},    {29, 2, 2024, kRuleAccepted}, {29, 2, 24, kRuleAccepted},
        {29, 2, 2023, kRuleOutOfRange}, {29, 2, 72, kRuleAccepted},   {28, 2, 71, kRuleAccepted},
        {29, 2, 71, kRuleOutOfRange},   {30, 2, 2024, kRuleOutOfRange}, {1, 13, 2024, kRuleOutOfRange},
        {1, 0, 2024, kRuleOutOfRange},
    };
    // Month lengths come from the month, and February 29 depends on the full year: 24 and 72 are
    // leap years, 71 and 2023 are not.
    for (const auto& d : days)
        EXPECT_EQ(rules::dayOfMonthRule(d.day, d.month, d.year), d.result) << d.day << "/" << d.month << "/" << d.year;
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(rules::monthRule(month), kRuleAccepted);
    EXPECT_EQ(rules::monthRule(0), kRuleOutOfRange);
    EXPECT_EQ(rules::monthRule(13), kRuleOutOfRange);
    const struct {
        int year, full, result;
    } years[] = {
        {0, 2000, kRuleAccepted},  {37, 2037, kRuleAccepted}, {38, 2038, kRuleOutOfRange},
        {68, 2068, kRuleOutOfRange}, {69, 1969, kRuleOutOfRange}, {70, 1970, kRuleAccepted},
        {99, 1999, kRuleAccepted}, {1970, 1970, kRuleAccepted}, {2037, 2037, kRuleAccepted},
        {2038, 2038, kRuleOutOfRange}, {1969, 1969, kRuleOutOfRange},
    };
    // Two-digit years 0 to 37 map to 2000 onward and 38 to 99 to the 1900s, so 69 gives 1969;
    // four-digit years pass through, and only full years from 1970 to 2037 are accepted.
    for (const auto& y : years) {
        EXPECT_EQ(rules::fullYear(y.year), y.full) << y.year;
        EXPECT_EQ(rules::yearRule(y.year), y.result) << y.year;
    }
}

TEST(RuleEvaluation, AccessLevelAndWarnings)
{
    Config config;
    // The same candidate is accepted at level 3 and refused with 993 at level 2, so the level
    // alone decides.
    EXPECT_EQ(config.check(Dir::Cf, 201, std::uint8_t(8), 0, 3).result, kRuleAccepted);
    const RuleOutcome low = config.check(Dir::Cf, 201, std::uint8_t(8), 0, 2);
    EXPECT_EQ(low.result, kRuleRefused);
    EXPECT_EQ(low.message, 993);
    config.set(Dir::Sy, 141, "10");
    EXPECT_EQ(config.check(Dir::Sy, 141, std::uint8_t(10)).result, kRuleAccepted);
    // Re-entering the stored 10 is accepted; changing it to 12 gives a warning with 1023 rather
    // than a refusal.
    const RuleOutcome changed = config.check(Dir::Sy, 141, std::uint8_t(12));
    EXPECT_EQ(changed.result, kRuleWarning);
    EXPECT_EQ(changed.message, 1023);
}

TEST(RuleEvaluation, RecipeRulesCheckTheirOwnRecipe)
{
    Config config;
    config.set(Dir::Sy, 801, "1").set(Dir::Recipe, 1, "1", 6).set(Dir::Recipe, 12, "10.0", 6);
    // With recipe code 12 stored as 10.0 in instance 6, a zero for code 11 there is refused with
    // 1058, while 2.5 passes.
    EXPECT_EQ(config.check(Dir::Recipe, 11, 0.0f, 6).message, 1058);
    EXPECT_EQ(config.check(Dir::Recipe, 11, 2.5f, 6).result, kRuleAccepted);
    // Recipe 2 is not used: its injector code does not apply.
    EXPECT_EQ(config.check(Dir::Recipe, 11, 0.0f, 1).result, kRuleNotApplicable);
}

TEST(ConfigurationCheck, ReportsStoredRefusals)
{
    Config config;
    config.set(Dir::Sy, 701, "1").set(Dir::Sy, 721, "2130706432"); // 127.0.0.0
    // The fallback is an int16 so both returns have the same type, which is what lets the lambda's
    // return type be deduced.
    const auto findingFor = [](const std::vector<RuleFinding>& findings, int number) {
        for (const RuleFinding& finding : findings) {
            // Code 721 occurs in more than one folder's numbering, so the SY one is picked by
            // folder 11.
            if (CodeNumber(*finding.descriptor) == number && FolderOf(*finding.descriptor) == 11)
                return finding.outcome.message;
        }
        return std::int16_t{-1};
    };
    // The stored address has a zero low byte, so the check of stored values reports 1024 for it;
    // 167772161 ends in 1 and gives no finding.
    EXPECT_EQ(findingFor(checkConfiguration(config.image()), 721), 1024);
    config.set(Dir::Sy, 721, "167772161");
    EXPECT_EQ(findingFor(checkConfiguration(config.image()), 721), -1);
    // A short image is not looked at.
    const std::vector<std::uint8_t> shortImage(100, 0);
    // An image shorter than the configuration size yields no findings at all.
    EXPECT_TRUE(checkConfiguration(shortImage).empty());
}

TEST(ConfigurationCheck, StoredTextIsReadUpToItsZero)
{
    Config config;
    config.set(Dir::Sy, 737, "07:15P");
    const RuleValue value = storedValue(code(Dir::Sy, 737), 0, config.image());
    EXPECT_EQ(ruleText(value), "07:15P");
    // The shorter text overwrites the longer one, and reading stops at the first zero byte, so
    // nothing of "07:15P" is left in what is read back.
    config.set(Dir::Sy, 737, "7:15");
    EXPECT_EQ(ruleText(storedValue(code(Dir::Sy, 737), 0, config.image())), "7:15");
}

} // namespace
} // namespace rt::catalog
