/*
 * Checks what buying levels does to a mine: the price charged, the next price, the income, the
 * cycle time, the events published and the values saved. A test first fills the key-value store,
 * then builds an EconomyWorld on it, adds a mine from authored data and calls Start, so saved
 * values must be written before that call. Purchases then go through the mine, which takes the
 * money from the world's deposit and writes its progress back to the same store. Amounts are
 * compared as exact fractions, because a running mine keeps parts of a unit that the save drops.
 */
#include "economy/Mine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "platform/testing/CapturingLog.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

// Held as text because no built-in integer type can hold a number this large.
constexpr const char* Plenty = "1000000000000000000000000000000000000000000000000000000000000";

// Each test gets a new fixture and so an empty store; a test that loops over cases has to clear
// the store itself.
class MineUpgradeTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;

  // Buys levels and records what each purchase charged.
  static std::vector<BigRational> Buy(EconomyWorld& world, Mine& mine, int count) {
    // The charge is the fall in money across the call, so a refused purchase appears as 0 instead
    // of failing here.
    std::vector<BigRational> charged;
    for (int i = 0; i < count; ++i) {
      const BigRational before = world.deposit.Money();
      mine.UpgradeLevel();
      charged.push_back(before - world.deposit.Money());
    }
    return charged;
  }
};

// The price grows by the factor with each level: 40, then 40 x 1.15 = 46, then 46 x 1.15 = 52.9.
// Income grows by the authored 5: 5, 10, 15.
TEST_F(MineUpgradeTest, StandardMineWorkedExample) {
  SaveMoney(store, "1000");
  SaveOpenMine(store, 2, false);
  {
    EconomyWorld world(store, clock);
    Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
    world.Start();
    EXPECT_EQ(Buy(world, mine, 2), (std::vector<BigRational>{Whole(40), Whole(46)}));
    EXPECT_EQ(mine.Level(), 3);
    EXPECT_EQ(mine.Income(), Whole(15));
    EXPECT_EQ(mine.UpgradeCost(), Ratio(529, 10));  // 52.9 while the game runs
    EXPECT_EQ(store.GetString("UpgradeCostKey2", ""), "52");
    EXPECT_EQ(store.GetString("IncomeKey2", ""), "15");
    EXPECT_EQ(store.GetInt("LevelKey2", 0), 3);
    // The charge is the exact 52.9, not the saved 52. This purchase also moves the save on to
    // level 4, so the level 3 values have to be written back before the second start.
    EXPECT_EQ(Buy(world, mine, 1), (std::vector<BigRational>{Ratio(529, 10)}));
  }
  // After a restart only the whole part is left, and the factor applies to it.
  store.SetString("UpgradeCostKey2", "52");
  store.SetInt("LevelKey2", 3);
  store.SetString("IncomeKey2", "15");
  EconomyWorld next(store, clock);
  Mine& mine = next.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  next.Start();
  EXPECT_EQ(mine.UpgradeCost(), Whole(52));
  EXPECT_EQ(mine.IncomeUpgradeStep(), Whole(15));  // never saved: the loaded income
  Buy(next, mine, 1);
  // 52 x 1.15 = 59.8, where the unsaved fraction would have led to 60.835.
  EXPECT_EQ(mine.UpgradeCost(), Ratio(5980, 100));
  // The step is now the loaded income, so one level adds 15 instead of the authored 5.
  EXPECT_EQ(mine.Income(), Whole(30));
}

TEST_F(MineUpgradeTest, EveryTwentyFifthLevelHalvesTheCycleThenDoublesIncomeAndStep) {
  struct Case {
    std::int32_t authoredDuration;
    std::vector<std::int32_t> durationsAt;  // after levels 24, 25, 50, 75, 100
  };
  // Halving is integer division, so 3 goes to 1 and 1 goes to 0. Once the cycle is 0, later
  // multiples of 25 double the income instead.
  const Case cases[] = {{4, {4, 2, 1, 0, 0}}, {3, {3, 1, 0, 0, 0}}, {1, {1, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authoredDuration);
    store.Clear();
    SaveMoney(store, Plenty);
    SaveOpenMine(store, 2, false);
    EconomyWorld world(store, clock);
    // A factor of 1.0 keeps the price level, so a hundred purchases cannot run out of money.
    Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", c.authoredDuration, 1.0f));
    world.Start();
    std::vector<std::int32_t> durations;
    BigRational income = mine.Income(), step = mine.IncomeUpgradeStep();
    for (int level = 1; level < 100; ++level) {
      // Must be read before the purchase: the level that takes the cycle from 1 to 0 only halves.
      // With an authored 4 that is level 75, and the first doubling comes at level 100.
      const bool doubling = (level + 1) % 25 == 0 && mine.Duration() == 0;
      mine.UpgradeLevel();
      if (doubling) {
        // The old step is added before doubling, and the step itself doubles last. Swapping the
        // two lines would add the new step and give a larger income.
        income = (income + step) * Whole(2);
        step = step * Whole(2);
      } else {
        income = income + step;
      }
      ASSERT_EQ(mine.Income(), income) << "level " << mine.Level();
      ASSERT_EQ(mine.IncomeUpgradeStep(), step) << "level " << mine.Level();
      if (mine.Level() == 24 || mine.Level() % 25 == 0) durations.push_back(mine.Duration());
    }
    EXPECT_EQ(durations, c.durationsAt);
    EXPECT_EQ(store.GetInt("DurationKey2", -1), 0);
    // The step is in the store here because each case has passed at least one doubling by level
    // 100.
    EXPECT_EQ(store.GetString("IncomeUpgradeStepKey2", ""), step.ToString());
    EXPECT_EQ(store.GetString("IncomeKey2", ""), income.ToString());
  }
}

TEST_F(MineUpgradeTest, DurationThreeAtTheDoublingLevel) {
  SaveMoney(store, Plenty);
  SaveOpenMine(store, 2, false);
  store.SetInt("LevelKey2", 74);
  store.SetInt("DurationKey2", 0);
  store.SetString("IncomeKey2", "100");
  store.SetString("IncomeUpgradeStepKey2", "5");
  EconomyWorld world(store, clock);
  // The saved duration 0 wins over the authored 3. Starting from 3, level 75 would halve the cycle
  // to 1 and leave the income at 105.
  Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 3, 1.0f));
  world.Start();
  mine.UpgradeLevel();
  // (100 + 5) x 2 = 210.
  EXPECT_EQ(mine.Income(), Whole(210));
  EXPECT_EQ(mine.IncomeUpgradeStep(), Whole(10));
  EXPECT_EQ(mine.Duration(), 0);
}

TEST_F(MineUpgradeTest, FirstMineWorkedExample) {
  SaveMoney(store, "1000");
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine([] {
    MineData data = AuthoredMine(4, "1", "4", 1, 1.15f);
    data._isFirstMine = true;
    return data;
  }());
  world.Start();
  mine.Open();
  EXPECT_EQ(world.deposit.Money(), Whole(996));
  const std::vector<BigRational> charged = Buy(world, mine, 18);
  // The opening price once more, then the table; level 17 -> 18 costs 15 and makes the price
  // 15 x 1.15 under the standard rule.
  std::vector<BigRational> expected = {Whole(4)};
  // These sixteen prices replace the factor: after 4 comes 5, not 4.6. With the opening price
  // before them and 17.25 after them they make the 18 charges.
  for (int p : {5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15}) expected.push_back(p);
  expected.push_back(Ratio(1725, 100));
  EXPECT_EQ(charged, expected);
  EXPECT_EQ(mine.Level(), 19);
  EXPECT_EQ(mine.UpgradeCost(), Ratio(1725, 100) * Ratio(115, 100));
  EXPECT_EQ(mine.Income(), Whole(19));
}

TEST_F(MineUpgradeTest, FirstMineStillUsesTheTableAtLevelSixteenAndHalvesAtTwentyFive) {
  SaveMoney(store, Plenty);
  SaveOpenMine(store, 4, false);
  store.SetInt("LevelKey4", 16);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine([] {
    MineData data = AuthoredMine(4, "1", "4", 8, 1.15f);
    data._isFirstMine = true;
    return data;
  }());
  world.Start();
  // Reaching level 17 still takes the price from the table, its last entry 15; reaching level 18
  // multiplies that by 1.15.
  mine.UpgradeLevel();
  EXPECT_EQ(mine.UpgradeCost(), Whole(15));
  mine.UpgradeLevel();
  EXPECT_EQ(mine.UpgradeCost(), Ratio(1725, 100));
  while (mine.Level() < 25) mine.UpgradeLevel();
  // The first mine differs in its prices, but its cycle halves at level 25 like the others: 8 to
  // 4.
  EXPECT_EQ(mine.Duration(), 4);
}

TEST_F(MineUpgradeTest, PriceFactorComesFromTheSinglePrecisionProduct) {
  EXPECT_EQ(Mine::FromFloat(1.15f), Ratio(115, 100));
  // The float nearest 1.05 lies just below it, and times 100 in single precision it stays under
  // 105, so dropping the fraction leaves 104. For 1.15 the product rounds up to exactly 115. Doing
  // the product in double precision would change that result to 114.
  EXPECT_EQ(Mine::FromFloat(1.05f), Ratio(104, 100));
  EXPECT_EQ(Mine::FromFloat(1.06f), Ratio(105, 100));
  SaveMoney(store, "1000");
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "5", "100", 4, 1.05f));
  world.Start();
  mine.UpgradeLevel();
  EXPECT_EQ(mine.UpgradeCost(), Whole(104));
}

TEST_F(MineUpgradeTest, APurchasePublishesLevelIncomePriceAndLeavesAffordabilityStale) {
  Subscriptions subscriptions;
  SaveMoney(store, "50");
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  world.Start();
  std::vector<std::string> events;
  subscriptions.Add(mine.LevelEvent,
                    [&](std::int32_t v) { events.push_back("level " + std::to_string(v)); });
  subscriptions.Add(mine.IncomeEvent, [&](const BigRational& v, bool) {
    events.push_back("income " + v.ToString());
  });
  subscriptions.Add(mine.UpgradeCostEvent,
                    [&](const BigRational& v) { events.push_back("price " + v.ToString()); });
  subscriptions.Add(mine.IsButtonAvailable, [&](bool v) {
    events.push_back(std::string("affordable ") + (v ? "true" : "false"));
  });
  // Drops the calls recorded during the start, so that only those of the purchase are compared.
  world.recorder.calls.clear();
  mine.UpgradeLevel();
  // Money 10 against the old price 40: not affordable, as the next price 46 is not either.
  EXPECT_EQ(events, (std::vector<std::string>{"affordable false", "level 2", "income 10",
                                              "price 46"}));
  EXPECT_EQ(world.recorder.calls, (std::vector<std::string>{"PlayUpgradeSound"}));
  events.clear();
  // Any change of money judges affordability again, now against 46; money equal to the price is
  // enough.
  world.deposit.GetIncomeFromMine(Whole(36));  // 46: exactly the new price
  EXPECT_EQ(events, (std::vector<std::string>{"affordable true"}));
}

TEST_F(MineUpgradeTest, AffordabilityJudgedWhileNobodyListensIsAsStaleWhenShown) {
  Subscriptions subscriptions;
  // The panel is hidden during the purchase and shown afterwards. A first mine's price drops
  // from 8 to 5: the 5 left would pay the new price, but the judgement saw the old one.
  SaveMoney(store, "21");
  // Opening costs 8 and the first level 8 more: 21 - 8 - 8 = 5. Affordability was judged with 5
  // against 8, before the table set the price to 5.
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine([] {
    MineData data = AuthoredMine(2, "5", "8", 4);
    data._isFirstMine = true;
    return data;
  }());
  world.Start();
  mine.Open();
  mine.UpgradeLevel();
  ASSERT_EQ(world.deposit.Money(), Whole(5));
  ASSERT_EQ(mine.UpgradeCost(), Whole(5));
  std::vector<bool> shown;
  subscriptions.Add(mine.IsButtonAvailable, [&](bool v) { shown.push_back(v); });
  // Refreshing publishes the stored judgement again without making a new one.
  mine.RefreshEvents();
  world.deposit.GetIncomeGold(Whole(1));  // not money: still stale
  mine.RefreshEvents();
  // Even an income of 0 counts as a change of money, so 5 is now compared with 5 and the button
  // becomes available.
  world.deposit.GetIncomeFromMine(Whole(0));
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
}

TEST_F(MineUpgradeTest, AnUnaffordableLevelChangesNothing) {
  Subscriptions subscriptions;
  SaveMoney(store, "39");
  SaveOpenMine(store, 1, false);
  EconomyWorld world(store, clock);
  // The tutorial is attached so that a trigger from a refused purchase would show up among the
  // recorded calls.
  Mine& mine = world.AddMine(AuthoredMine(1, "5", "40", 4), /*withTutorial=*/true);
  world.Start();
  world.recorder.calls.clear();
  int events = 0;
  subscriptions.Add(mine.LevelEvent, [&](std::int32_t) { ++events; });
  subscriptions.Add(mine.UpgradeCostEvent, [&](const BigRational&) { ++events; });
  mine.UpgradeLevel();
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(world.recorder.calls.empty());
  EXPECT_EQ(mine.Level(), 1);
  // The level is first saved by a purchase, so a missing key shows that nothing was written.
  EXPECT_FALSE(store.HasKey("LevelKey1"));
}

}  // namespace
}  // namespace tycoon::testing

namespace tycoon::testing {
namespace {

// A level the game cannot reach comes only from a damaged save: near the top of the 32-bit range
// the next level-up would overflow and be saved negative.
TEST_F(MineUpgradeTest, ASavedLevelOutsideTheReachableRangeCountsAsMissing) {
  // The largest 32-bit value, the first level above the limit, and two below the lowest level, 1.
  const std::int32_t cases[] = {2147483647, Mine::MaxLevel + 1, 0, -5};
  for (const std::int32_t saved : cases) {
    SCOPED_TRACE(saved);
    store.Clear();
    SaveMoney(store, Plenty);
    SaveOpenMine(store, 2, false);
    store.SetInt("LevelKey2", saved);
    // Has to exist before the world starts, since the warning comes while the saved level is
    // loaded.
    CapturingLog log;
    EconomyWorld world(store, clock);
    Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
    world.Start();
    EXPECT_EQ(mine.Level(), 1);
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LevelKey2"), std::string::npos) << warnings[0];
    // Buying from the fallback level 1 replaces the damaged value in the store with 2.
    mine.UpgradeLevel();
    EXPECT_EQ(store.GetInt("LevelKey2", 0), 2);
  }
}

TEST_F(MineUpgradeTest, TheHighestLevelBuysNoFurther) {
  SaveMoney(store, Plenty);
  SaveOpenMine(store, 2, false);
  // The limit itself is a valid saved level; only values above it are rejected.
  store.SetInt("LevelKey2", Mine::MaxLevel);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  world.Start();
  const BigRational money = world.deposit.Money();
  mine.UpgradeLevel();
  EXPECT_EQ(mine.Level(), Mine::MaxLevel);
  // Money is plentiful, so it is the level limit that refuses the purchase, and it does so before
  // anything is charged.
  EXPECT_EQ(world.deposit.Money(), money);
  EXPECT_EQ(store.GetInt("LevelKey2", 0), Mine::MaxLevel);
}

}  // namespace
}  // namespace tycoon::testing
