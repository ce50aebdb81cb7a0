#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tycoon {
namespace {

TEST(Event, RaisesInSubscriptionOrderAndUnsubscribesExactlyOne) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  EventHandle b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  // The same callback twice is two subscriptions.
  auto c = [&](int v) { calls.push_back("c" + std::to_string(v)); };
  EventHandle c1 = event.Subscribe(c);
  event.Subscribe(c);
  event.Raise(1);
  event.Unsubscribe(b);
  event.Unsubscribe(c1);
  event.Unsubscribe(c1);  // twice is harmless
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "c1", "a2", "c2"}));
}

TEST(Event, RaiseWithoutSubscribersDoesNothing) {
  Event<> event;
  event.Raise();
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Event, RaiseUsesTheSubscribersAsTheyWereWhenItBegan) {
  Event<> event;
  std::vector<std::string> calls;
  EventHandle second;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("late"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Subscriptions, DropExactlyTheirOwnHandles) {
  Event<int> event;
  int kept = 0, dropped = 0;
  event.Subscribe([&](int) { ++kept; });
  {
    Subscriptions view;
    view.Add(event, [&](int) { ++dropped; });
    event.Raise(0);
  }
  event.Raise(0);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace tycoon
