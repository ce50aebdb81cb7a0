#include "economy/Deposit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

using std::chrono::seconds;

// Two mines, both open and automated: 10 per 4-second cycle and 6 per 1-second cycle (the last
// of the list), away for some seconds.
class OfflineIncomeTest : public ::testing::Test {
 public:
  MemoryKeyValueStore store;
  ManualClock clock;

  void LeaveFor(seconds away, bool secondAutomated = true) {
    SaveOpenMine(store, 1, true);
    SaveOpenMine(store, 2, secondAutomated);
    DateUtils::SetDateTime(store, "TimeKey", clock.UtcNow());
    clock.Advance(away);
  }
  static void AddMines(EconomyWorld& world) {
    world.AddMine(AuthoredMine(1, "10", "1", 4));
    world.AddMine(AuthoredMine(2, "6", "1", 1));
  }
};

TEST_F(OfflineIncomeTest, AutomatedMinesEarnTheirIncomePerSecondTimesTheSecondsAway) {
  Subscriptions subscriptions;
  struct Case {
    const char* investors;
    long long away;
    BigRational expected;
  };
  const Case cases[] = {
      {"0", 100, Whole(850)},                 // 10/4 x 100 + 6 x 100, the last mine included
      {"200", 100, Whole(5100)},              // multiplier 6
      {"0", 10 * 86400, Ratio(17, 2) * Whole(604800)},  // capped at seven days
      {"0", 604800, Ratio(17, 2) * Whole(604800)},
      {"0", 100LL * 365 * 86400, Ratio(17, 2) * Whole(604800)},  // beyond a 32-bit count
      {"0", 1, Ratio(17, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    store.Clear();
    store.SetString("InvestorsKey", c.investors);
    LeaveFor(seconds(c.away));
    EconomyWorld world(store, clock);
    AddMines(world);
    std::vector<BigRational> offers;
    subscriptions.Add(world.deposit.OfflineIncomeEvent,
                      [&](const BigRational& v) { offers.push_back(v); });
    world.Start();
    world.Advance(1.25);
    EXPECT_TRUE(offers.empty());  // counted 1.5 s after start
    world.Advance(0.25);
    EXPECT_EQ(offers, (std::vector<BigRational>{c.expected}));
    world.Advance(5);
    EXPECT_EQ(offers.size(), 1u);  // once per run
    EXPECT_EQ(world.deposit.OfflineIncome(), c.expected);
  }
}

TEST_F(OfflineIncomeTest, NothingIsOfferedWithoutTimeAway) {
  Subscriptions subscriptions;
  struct Case {
    const char* name;
    std::function<void(OfflineIncomeTest&)> setUp;
  };
  const Case cases[] = {
      {"first start", [](OfflineIncomeTest& t) { SaveOpenMine(t.store, 1, true); }},
      {"clock set back", [](OfflineIncomeTest& t) { t.LeaveFor(seconds(-3600)); }},
      {"no time passed", [](OfflineIncomeTest& t) { t.LeaveFor(seconds(0)); }},
      {"garbage time", [](OfflineIncomeTest& t) {
         t.LeaveFor(seconds(100));
         t.store.SetString("TimeKey", "yesterday");  // DateUtils warns and uses now
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapturingLog log;
    store.Clear();
    c.setUp(*this);
    EconomyWorld world(store, clock);
    AddMines(world);
    int offers = 0;
    subscriptions.Add(world.deposit.OfflineIncomeEvent, [&](const BigRational&) { ++offers; });
    world.Start();
    world.Advance(2);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(world.deposit.OfflineIncome(), Whole(0));
  }
}

TEST_F(OfflineIncomeTest, TheStartTimeIsSavedAtOnce) {
  LeaveFor(seconds(100));
  EconomyWorld world(store, clock);
  world.Start();
  EXPECT_EQ(DateUtils::GetDateTime(store, "TimeKey", {}),
            std::chrono::floor<seconds>(clock.UtcNow()));
}

// A clock set back (at a start, or while the game runs) never moves the saved time backwards:
// once the clock is right again, the time away is counted once.
TEST_F(OfflineIncomeTest, TheSavedTimeNeverMovesBackwards) {
  LeaveFor(seconds(0));
  const std::string before = store.GetString("TimeKey", "");
  clock.Advance(std::chrono::hours(-5));
  EconomyWorld world(store, clock);
  AddMines(world);
  world.Start();
  EXPECT_EQ(store.GetString("TimeKey", ""), before) << "a start on a clock set back";
  world.Advance(10);  // the mines pay: money changes, and with it the time would be saved
  EXPECT_GT(world.deposit.Money(), Whole(10));
  EXPECT_EQ(store.GetString("TimeKey", ""), before) << "a change of money on a clock set back";
  clock.Advance(std::chrono::hours(5) + seconds(20));
  world.deposit.GetIncomeFromMine(Whole(1));
  world.deposit.SaveMoney();
  EXPECT_EQ(DateUtils::GetDateTime(store, "TimeKey", {}),
            std::chrono::floor<seconds>(clock.UtcNow()));
}

TEST_F(OfflineIncomeTest, OpenMinesThatAreNotAutomatedEarnNothingOffline) {
  Subscriptions subscriptions;
  LeaveFor(seconds(100), /*secondAutomated=*/false);
  EconomyWorld world(store, clock);
  AddMines(world);
  std::optional<BigRational> perSecond;
  subscriptions.Add(world.deposit.IncomePerSecond, [&](const BigRational& v) { perSecond = v; });
  world.Start();
  world.Advance(1.5);
  EXPECT_EQ(world.deposit.OfflineIncome(), Whole(250));
  EXPECT_EQ(perSecond, Ratio(17, 2));
  world.deposit.CountFutureIncome(18000);
  EXPECT_EQ(world.deposit.FutureIncome(), Whole(45000));
}

TEST_F(OfflineIncomeTest, CollectingPaysOnceTwiceOrThreeTimesAndKeepsTheOffer) {
  LeaveFor(seconds(100));
  store.SetString("MoneyKey", "0");
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "40", "1", 4));  // 10 a second: 1000 in 100 s
  world.AddMine(AuthoredMine(2, "0", "1", 4));
  world.Start();
  world.Advance(1.5);
  ASSERT_EQ(world.deposit.OfflineIncome(), Whole(1000));
  const BigRational before = world.deposit.Money();
  world.deposit.GetTripleOfflineIncome();
  EXPECT_EQ(world.deposit.Money() - before, Whole(3000));
  world.deposit.GetDoubleOfflineIncome();
  world.deposit.GetOfflineIncome();
  EXPECT_EQ(world.deposit.Money() - before, Whole(6000));
  EXPECT_EQ(world.deposit.OfflineIncome(), Whole(1000));
}

// A game away again without being closed (a page hidden, then shown a while later) is counted
// again as at a start. An amount still on offer grows by the new count, so that the one dialog
// shows and pays everything; an amount already collected is replaced by the new one.
TEST_F(OfflineIncomeTest, ACountWhileAnOfferIsOpenAddsToIt) {
  struct Case {
    const char* name;
    std::function<void(Deposit&)> beforeAwayAgain;
    long long awayAgain;
    std::vector<BigRational> offers;
    BigRational collected;  // what GetOfflineIncome pays after the second count
  };
  const Case cases[] = {
      // 10 a second: 1000 for the first 100 s, 500 for the next 50 s.
      {"not collected", [](Deposit&) {}, 50, {Whole(1000), Whole(1500)}, Whole(1500)},
      {"collected", [](Deposit& d) { d.GetOfflineIncome(); }, 50, {Whole(1000), Whole(500)},
       Whole(500)},
      {"tripled", [](Deposit& d) { d.GetTripleOfflineIncome(); }, 50,
       {Whole(1000), Whole(500)}, Whole(500)},
      // Nothing earned the second time: no second offer, the first stays as it was.
      {"nothing more", [](Deposit&) {}, 0, {Whole(1000)}, Whole(1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.Clear();
    store.SetString("MoneyKey", "0");
    LeaveFor(seconds(100));
    EconomyWorld world(store, clock);
    world.AddMine(AuthoredMine(1, "10000", "1", 1000));  // 10 a second; no cycle ends here
    world.AddMine(AuthoredMine(2, "0", "1", 4));
    std::vector<BigRational> offers;
    Subscriptions subscriptions;
    subscriptions.Add(world.deposit.OfflineIncomeEvent,
                      [&](const BigRational& v) { offers.push_back(v); });
    world.Start();
    world.Advance(1.5);
    ASSERT_TRUE(world.deposit.IsOfflineIncomeOffered());
    c.beforeAwayAgain(world.deposit);

    DateUtils::SetDateTime(store, "TimeKey", clock.UtcNow());  // the page is hidden here
    clock.Advance(seconds(c.awayAgain));
    world.deposit.CountOfflineMoney();
    world.Advance(1.5);
    EXPECT_EQ(offers, c.offers);

    const BigRational before = world.deposit.Money();
    world.deposit.GetOfflineIncome();
    EXPECT_EQ(world.deposit.Money() - before, c.collected);
    EXPECT_FALSE(world.deposit.IsOfflineIncomeOffered());
  }
}

TEST_F(OfflineIncomeTest, IncomePerSecondCountsEveryOpenMineTwiceASecond) {
  Subscriptions subscriptions;
  SaveOpenMine(store, 1, false);
  SaveOpenMine(store, 3, false);
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "10", "1", 4));
  world.AddMine(AuthoredMine(2, "100", "1", 1));  // closed
  world.AddMine(AuthoredMine(3, "6", "1", 1));    // last of the list
  std::vector<BigRational> published;
  subscriptions.Add(world.deposit.IncomePerSecond,
                    [&](const BigRational& v) { published.push_back(v); });
  world.Start();
  world.Advance(1);
  // Once at start, before the mines here have loaded their state, then every 0.5 s.
  EXPECT_EQ(published, (std::vector<BigRational>{Whole(0), Ratio(17, 2), Ratio(17, 2)}));
}

TEST_F(OfflineIncomeTest, IncomePerSecondFollowsEveryChangeOfAMine) {
  Subscriptions subscriptions;
  SaveMoney(store, "1000");
  SaveOpenMine(store, 1, false);
  EconomyWorld world(store, clock);
  Mine& first = world.AddMine(AuthoredMine(1, "10", "1", 4, 1.0f));  // optimizer 3
  Mine& second = world.AddMine(AuthoredMine(2, "6", "1", 1, 1.0f));
  std::optional<BigRational> perSecond;
  subscriptions.Add(world.deposit.IncomePerSecond, [&](const BigRational& v) { perSecond = v; });
  world.Start();
  const auto figure = [&] {
    world.Advance(0.5);
    return *perSecond;
  };
  EXPECT_EQ(figure(), Ratio(10, 4));
  second.Open();
  EXPECT_EQ(figure(), Ratio(10, 4) + Whole(6));
  first.UpgradeLevel();
  EXPECT_EQ(figure(), Ratio(20, 4) + Whole(6));
  first.OptimizerHired();
  EXPECT_EQ(figure(), Ratio(60, 4) + Whole(6));
  while (first.Level() < 25) first.UpgradeLevel();  // the cycle halves to 2 s
  EXPECT_EQ(figure(), first.Income() / Whole(2) + Whole(6));
  world.deposit.CountFutureIncome(10);
  EXPECT_EQ(world.deposit.FutureIncome(), Whole(0));
  second.ManagerHired();
  world.deposit.CountFutureIncome(10);
  EXPECT_EQ(world.deposit.FutureIncome(), Whole(60));
  world.deposit.AddInvestorsByMoney(Whole(0));
  EXPECT_EQ(figure(), Whole(0));
}

TEST_F(OfflineIncomeTest, FutureIncomeIsCountedPublishedAndPaid) {
  Subscriptions subscriptions;
  store.SetString("InvestorsKey", "200");
  SaveOpenMine(store, 2, true);
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "10", "1", 4));
  world.AddMine(AuthoredMine(2, "6", "1", 1));
  std::vector<BigRational> published;
  subscriptions.Add(world.deposit.FutureIncomeEvent,
                    [&](const BigRational& v) { published.push_back(v); });
  world.Start();
  world.deposit.CountFutureIncome(18000);
  EXPECT_EQ(published, (std::vector<BigRational>{Whole(6 * 18000 * 6)}));
  const BigRational before = world.deposit.Money();
  world.deposit.GetFutureIncome();
  EXPECT_EQ(world.deposit.Money() - before, Whole(6 * 18000 * 6));
  EXPECT_EQ(world.deposit.FutureIncome(), Whole(6 * 18000 * 6));
}

TEST_F(OfflineIncomeTest, FutureIncomeWithoutAutomatedMinesIsPublishedAsZero) {
  Subscriptions subscriptions;
  SaveOpenMine(store, 1, false);
  EconomyWorld world(store, clock);
  world.AddMine(AuthoredMine(1, "10", "1", 4));
  std::vector<BigRational> published;
  subscriptions.Add(world.deposit.FutureIncomeEvent,
                    [&](const BigRational& v) { published.push_back(v); });
  world.Start();
  world.deposit.CountFutureIncome(18000);
  EXPECT_EQ(published, (std::vector<BigRational>{Whole(0)}));
}

}  // namespace
}  // namespace tycoon::testing
