#include "economy/OfflineSummary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "EconomyWorld.h"

namespace tycoon::testing {
namespace {

using std::chrono::seconds;

// Five automated mines earning 1, 5, 3, 5 and 2 a second (one-second cycles), a sixth open but
// run by hand, away for some time.
TEST(OfflineSummary, SaysHowLongTheGameWasAwayWhetherTheCapCutItAndWhichMinesEarnedMost) {
  struct Case {
    long long away;
    bool capped;
    long long counted;  // seconds that earned
  };
  const std::vector<Case> cases = {
      {100, false, 100},
      {604800, false, 604800},  // exactly seven days: nothing is cut
      {604801, true, 604800},
      {10LL * 86400, true, 604800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    MemoryKeyValueStore store;
    ManualClock clock;
    const int incomes[] = {1, 5, 3, 5, 2, 7};
    for (int id = 1; id <= 6; ++id) SaveOpenMine(store, id, id != 6);
    DateUtils::SetDateTime(store, "TimeKey", clock.UtcNow());
    clock.Advance(seconds(c.away));
    EconomyWorld world(store, clock);
    for (int id = 1; id <= 6; ++id) {
      world.AddMine(AuthoredMine(id, std::to_string(incomes[id - 1]), "1", 1));
    }
    OfflineSummary summary(world.deposit);
    world.Start();
    world.Advance(2);

    EXPECT_EQ(summary.AwaySeconds(), c.away);
    EXPECT_EQ(summary.Capped(), c.capped);
    const std::vector<OfflineSummary::Share> top = summary.Top(3);
    ASSERT_EQ(top.size(), 3u);
    // 5, 5 (in list order), then 3; the rest 1 + 2; the hand-run mine earns nothing away.
    EXPECT_EQ(top[0].mine, &world.mine(1));
    EXPECT_EQ(top[1].mine, &world.mine(3));
    EXPECT_EQ(top[2].mine, &world.mine(2));
    EXPECT_EQ(top[0].amount, Whole(5 * c.counted));
    EXPECT_EQ(top[2].amount, Whole(3 * c.counted));
    EXPECT_EQ(summary.Rest(3), Whole(3 * c.counted));
    EXPECT_EQ(summary.RestCount(3), 2u);
    // The parts make the whole that is offered.
    EXPECT_EQ(top[0].amount + top[1].amount + top[2].amount + summary.Rest(3),
              *world.deposit.OfflineIncome());
  }
}

TEST(OfflineSummary, ACountThatAddsToTheOfferAddsToTheSummary) {
  MemoryKeyValueStore store;
  ManualClock clock;
  SaveOpenMine(store, 1, true);
  DateUtils::SetDateTime(store, "TimeKey", clock.UtcNow());
  clock.Advance(seconds(100));
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "2", "1", 1));
  OfflineSummary summary(world.deposit);
  world.Start();
  world.Advance(2);
  ASSERT_EQ(summary.AwaySeconds(), 100);
  // Away again, the first offer not collected: both times and both earnings.
  clock.Advance(seconds(50));
  world.deposit.CountOfflineMoney();
  world.Advance(2);
  EXPECT_EQ(summary.AwaySeconds(), 150);  // away counts from the last change of money
  EXPECT_EQ(summary.Top(3).at(0).amount, *world.deposit.OfflineIncome());
  // Collected, the next count starts a new summary.
  world.deposit.GetOfflineIncome();
  clock.Advance(seconds(10));
  world.deposit.CountOfflineMoney();
  world.Advance(2);
  EXPECT_EQ(summary.AwaySeconds(), 10);
}

}  // namespace
}  // namespace tycoon::testing
