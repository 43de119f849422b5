// The one guard of controller exchanges: nesting, the busy notices, and the
// calls that wait for the link to be free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/ExchangeGuard.h"

namespace rt {
namespace {

TEST(ExchangeGuard, NestedScopesHoldTheGuardUntilTheOutermostEnds)
{
    ExchangeGuard guard;
    std::vector<bool> told;
    // The listener records every busy notice, so the vector shows which changes were reported.
    guard.addListener([&](bool busy) { told.push_back(busy); });
    EXPECT_FALSE(guard.busy());
    {
        ExchangeGuard::Scope outer(guard);
        {
            // A nested begin on a guard that is already busy must add no notice, which is why told
            // ends as just {true, false}.
            ExchangeGuard::Scope inner(guard);
            EXPECT_TRUE(guard.busy());
        }
        EXPECT_TRUE(guard.busy()) << "the outer exchange still runs";
    }
    EXPECT_FALSE(guard.busy());
    // One notice when the outer scope opens and one when it closes; the inner scope adds none.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // An unmatched end changes nothing and tells nobody.
    guard.end();
    EXPECT_FALSE(guard.busy());
    EXPECT_EQ(told.size(), 2u);
}

TEST(ExchangeGuard, WaitingCallsRunInOrderOnceTheLinkIsFree)
{
    ExchangeGuard guard;
    std::vector<std::string> ran;
    // On a free guard the call runs before whenFree returns.
    guard.whenFree([&] { ran.push_back("free at once"); });
    EXPECT_EQ(ran, std::vector<std::string>{"free at once"});

    guard.begin();
    guard.whenFree([&] { ran.push_back("first"); });
    guard.whenFree([&] { ran.push_back("second"); });
    // An empty function is queued among the others; the expected list shows it runs nothing and
    // does not stop the calls queued before it.
    guard.whenFree({});
    EXPECT_EQ(ran.size(), 1u) << "nothing runs while the exchange runs";
    guard.end();
    // end runs the waiting calls in the order they were added.
    EXPECT_EQ(ran, (std::vector<std::string>{"free at once", "first", "second"}));
}

TEST(ExchangeGuard, WaitingCallThatStartsAnExchangeHoldsTheRest)
{
    ExchangeGuard guard;
    std::vector<std::string> ran;
    std::vector<bool> told;
    guard.addListener([&](bool busy) { told.push_back(busy); });
    guard.begin();
    // This call begins a new exchange, so the guard is busy again when it returns and the next
    // waiting call has to stay queued.
    guard.whenFree([&] {
        ran.push_back("starts one");
        guard.begin();
    });
    guard.whenFree([&] { ran.push_back("waits for it"); });
    guard.end();
    EXPECT_TRUE(guard.busy());
    EXPECT_EQ(ran, std::vector<std::string>{"starts one"});
    guard.end();
    EXPECT_EQ(ran, (std::vector<std::string>{"starts one", "waits for it"}));
    // The false notice from the first end comes before the true from the begin inside the waiting
    // call, so the free notice is given before the waiting calls run.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST(ExchangeGuard, RemovedListenerIsNoLongerTold)
{
    ExchangeGuard guard;
    int first = 0;
    int second = 0;
    // Declared before the first listener so that listener can capture it by reference; it holds
    // the real id from the next add onward, before any notice is sent.
    int secondId = 0;
    const int firstId = guard.addListener([&](bool) {
        ++first;
        // Removing another listener while being told keeps it from hearing this notice.
        guard.removeListener(secondId);
    });
    secondId = guard.addListener([&](bool) { ++second; });
    guard.begin();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    guard.removeListener(firstId);
    // With both listeners removed, end reaches nobody and the counters stay as they were.
    guard.end();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

} // namespace
} // namespace rt
