/*
 * Checks the subscriber list of Event: callbacks run in the order they subscribed, a handle
 * removes exactly one subscription, and a raise keeps to the list it began with. The last test
 * counts copies of the callbacks to show that this costs nothing unless the list changes during a
 * raise.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tycoon {
namespace {

TEST(Event, RaisesInSubscriptionOrderAndUnsubscribesExactlyOne) {
  Event<int> event;
  std::vector<std::string> calls;
  const EventHandle a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  const EventHandle b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  // The same callback twice is two subscriptions.
  auto c = [&](int v) { calls.push_back("c" + std::to_string(v)); };
  const EventHandle c1 = event.Subscribe(c);
  const EventHandle c2 = event.Subscribe(c);
  // The handles, not the callbacks, identify a subscription, so removing c1 leaves c2 in place.
  EXPECT_NE(c1, c2);
  event.Raise(1);
  event.Unsubscribe(b);
  event.Unsubscribe(c1);
  event.Unsubscribe(c1);  // twice is harmless
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "c1", "a2", "c2"}));
  event.Unsubscribe(a);
  event.Unsubscribe(c2);
}

TEST(Event, RaiseAfterEverySubscriberLeftCallsNobody) {
  Event<int> event;
  int calls = 0;
  const EventHandle first = event.Subscribe([&](int) { ++calls; });
  const EventHandle second = event.Subscribe([&](int) { ++calls; });
  event.Raise(0);
  event.Unsubscribe(first);
  event.Unsubscribe(second);
  event.Raise(0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Event, RaiseUsesTheSubscribersAsTheyWereWhenItBegan) {
  Event<> event;
  std::vector<std::string> calls;
  EventHandle second;
  EventHandle late;
  const EventHandle first = event.Subscribe([&] {
    calls.push_back("first");
    // This runs in both raises; the second time the handle is already gone, which has to be
    // harmless. The check of late below keeps the callback from being added twice.
    event.Unsubscribe(second);
    if (!late) late = event.Subscribe([&] { calls.push_back("late"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
  event.Unsubscribe(first);
  event.Unsubscribe(late);
}

}  // namespace
}  // namespace tycoon

namespace tycoon {
namespace {

// A hundred thousand mines subscribe to the money: copying the list at every subscription made
// the start quadratic.
TEST(Event, ChangingTheListCopiesNoCallbackUnlessARaiseHoldsIt) {
  // Only the copy constructor counts. Moves are free, so storing a callback or growing the list by
  // moving leaves the counter at 0.
  struct Counted {
    int* copies;
    Counted(int* c) : copies(c) {}
    Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    Counted(Counted&&) = default;
    void operator()(int) const {}
  };
  int copies = 0;
  Event<int> event;
  std::vector<EventHandle> handles;
  for (int i = 0; i < 1000; ++i) handles.push_back(event.Subscribe(Counted(&copies)));
  // Removes the handles 0, 2, 4 up to 998, which leaves 500 subscribers.
  for (int i = 0; i < 500; ++i) event.Unsubscribe(handles[static_cast<std::size_t>(i) * 2]);
  EXPECT_EQ(copies, 0);
  event.Raise(1);
  EXPECT_EQ(copies, 0) << "a raise holds the list, it does not copy it";

  // A change during a raise copies the list once, so the raise goes on with the one it began with.
  std::vector<EventHandle> added;
  EventHandle inside = event.Subscribe([&](int) {
    if (added.empty()) added.push_back(event.Subscribe([](int) {}));
  });
  event.Raise(2);
  // One copy of the list copies the 500 remaining Counted callbacks once each. With inside and the
  // one it added, 502 are subscribed.
  EXPECT_EQ(copies, 500);
  EXPECT_EQ(event.SubscriberCount(), 502u);
  event.Unsubscribe(inside);
}

}  // namespace
}  // namespace tycoon
