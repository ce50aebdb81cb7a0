/*
 * Checks that a Subscriptions holder ends exactly the subscriptions it holds when it is cleared or
 * destroyed, and that it copes with a move and with an event destroyed first. Handlers count their
 * calls around each Raise, so a subscription dropped too early or too late shows as a wrong count.
 */
#include "engine/Subscriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace tycoon {
namespace {

TEST(Subscriptions, DropExactlyTheirOwnWhenTheyGoAwayOrAreCleared) {
  Event<int> event;
  int kept = 0, dropped = 0, cleared = 0;
  Subscriptions model;
  model.Add(event, [&](int) { ++kept; });
  Subscriptions view;
  view.Add(event, [&](int) { ++cleared; });
  {
    Subscriptions shortLived;
    shortLived.Add(event, [&](int) { ++dropped; });
    event.Raise(0);
  }
  view.Clear();
  event.Raise(0);
  // Only the model's handler hears both raises; the others end between them.
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(event.SubscriberCount(), 1u);
  EXPECT_TRUE(view.Empty());
}

TEST(Subscriptions, AdoptedHandlesAreDroppedLikeTheirOwn) {
  Event<> event;
  int calls = 0;
  {
    Subscriptions holder;
    holder.Adopt(event, event.Subscribe([&] { ++calls; }));
    EXPECT_EQ(holder.Count(), 1u);
    event.Raise();
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(Subscriptions, AHolderThatOutlivesItsEventDropsNothing) {
  Subscriptions holder;
  auto event = std::make_unique<Event<int>>();
  holder.Add(*event, [](int) {});
  event.reset();
  holder.Clear();  // would touch the freed event without the lifetime check
  EXPECT_TRUE(holder.Empty());
}

TEST(Subscriptions, AMovedHolderKeepsTheSubscriptionsAndTheOldOneDropsNone) {
  Event<> event;
  int calls = 0;
  Subscriptions moved;
  {
    Subscriptions original;
    original.Add(event, [&] { ++calls; });
    // The moved-from holder is destroyed at the next brace, before the event is raised.
    moved = std::move(original);
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
  moved.Clear();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tycoon
