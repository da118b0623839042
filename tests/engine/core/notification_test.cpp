/*
 * Checks that a notification reaches its current subscribers in turn, and that tickets returned by
 * subscribe remove one subscription each. Handlers record what they hear, and the lists are
 * compared after subscribing, notifying and unsubscribing in different orders, including from
 * inside a handler.
 */
#include "engine/core/notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

using Said = Notification<const std::string&>;

TEST(Notification, EverySubscriberHearsEachMessageUntilItUnsubscribes) {
    Said said;
    std::vector<std::string> a, b;
    Said::Ticket ta = said.subscribe([&](const std::string& m) { a.push_back(m); });
    said.subscribe([&](const std::string& m) { b.push_back(m); });
    said.notify("one");
    said.unsubscribe(ta);
    said.unsubscribe(ta);  // twice is harmless
    // Ticket 0 removes nothing, so a variable that starts at 0 can stand for "not subscribed".
    said.unsubscribe(0);
    said.notify("two");
    EXPECT_EQ(a, std::vector<std::string>{"one"});
    EXPECT_EQ(b, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(said.subscribers(), 1u);
}

TEST(Notification, SubscribingTwiceHearsTwiceAndEachTicketRemovesOne) {
    Said said;
    int heard = 0;
    auto count = [&](const std::string&) { ++heard; };
    Said::Ticket first = said.subscribe(count);
    said.subscribe(count);
    said.notify("x");
    EXPECT_EQ(heard, 2);
    said.unsubscribe(first);
    said.notify("x");
    EXPECT_EQ(heard, 3);
}

// A screen's script may be disabled by what it hears, which unsubscribes
// handlers in the middle of the delivery.
TEST(Notification, HandlersRemovedOrAddedDuringADeliveryWaitForTheNext) {
    Said said;
    std::vector<std::string> seen;
    Said::Ticket second = 0, late = 0;
    // The handler refers to the ticket it is being assigned to, which works because it first runs
    // at notify, after the assignment. During "a" it removes itself and second, so second never
    // hears "a", and late, added in the same delivery, first hears "b".
    Said::Ticket first = said.subscribe([&](const std::string& m) {
        seen.push_back("first " + m);
        said.unsubscribe(first);
        said.unsubscribe(second);
        if (!late)
            late = said.subscribe([&](const std::string& n) { seen.push_back("late " + n); });
    });
    second = said.subscribe([&](const std::string& m) { seen.push_back("second " + m); });
    said.notify("a");
    said.notify("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"first a", "late b"}));
}

}  // namespace
}  // namespace lq
