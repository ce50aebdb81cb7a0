/*
 * Checks how a chosen buy quantity turns into a number of levels for a mine, and how that choice
 * lasts from one object to the next. The first test prepares a mine's level and the money in a
 * store, starts a world over it and asks for the level count. The second lets one choice object
 * write to a store and later ones read from it.
 */
#include "economy/BuyQuantityChoice.h"

#include <gtest/gtest.h>

#include <vector>

#include "EconomyWorld.h"

namespace tycoon::testing {
namespace {

TEST(BuyQuantityChoice, CountsTheLevelsOfAPressForEachQuantity) {
  struct Case {
    const char* name;
    std::int32_t level;
    std::string money;
    BuyQuantity quantity;
    std::int32_t levels;
  };
  // Level prices from level 1: 40, 46, 52.9, 60.835, ... (factor 1.15).
  const std::vector<Case> cases = {
      {"one", 1, "0", BuyQuantity::One, 1},
      {"ten", 1, "0", BuyQuantity::Ten, 10},
      {"hundred", 1, "0", BuyQuantity::Hundred, 100},
      {"milestone from 1", 1, "0", BuyQuantity::NextMilestone, 24},
      {"milestone from 24", 24, "0", BuyQuantity::NextMilestone, 1},
      {"milestone from 25", 25, "0", BuyQuantity::NextMilestone, 25},
      {"max, three affordable", 1, "139", BuyQuantity::Max, 3},
      {"max, nothing affordable", 1, "39", BuyQuantity::Max, 0},
  };
  // Money limits Max alone: with "0" the fixed quantities still count 10 or 100 levels. Max with
  // 139 gives 3, because 40 + 46 + 52.9 = 138.9 fits and a fourth level would bring the sum to
  // 199.735.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore store;
    ManualClock clock;
    SaveMoney(store, c.money);
    SaveOpenMine(store, 2, false);
    store.SetInt("LevelKey2", c.level);
    EconomyWorld world(store, clock);
    Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
    world.Start();
    EXPECT_EQ(BuyQuantityChoice::LevelCount(c.quantity, mine, world.deposit.Money()), c.levels);
  }
}

TEST(BuyQuantityChoice, IsSavedAndADamagedSaveGivesOneLevel) {
  MemoryKeyValueStore store;
  {
    BuyQuantityChoice choice(store);
    choice.Start();
    EXPECT_EQ(choice.Value(), BuyQuantity::One);
    Last<BuyQuantity> changed;
    Subscriptions s;
    s.Add(choice.Changed, [&](BuyQuantity q) { changed(q); });
    choice.Choose(BuyQuantity::Max);
    EXPECT_EQ(changed.all, std::vector<BuyQuantity>{BuyQuantity::Max});
  }
  // A second object over the same store has to find Max there, since nothing else passes the
  // choice on.
  BuyQuantityChoice next(store);
  next.Start();
  EXPECT_EQ(next.Value(), BuyQuantity::Max);

  store.SetInt("BuyQuantityKey", 9);
  BuyQuantityChoice damaged(store);
  damaged.Start();
  EXPECT_EQ(damaged.Value(), BuyQuantity::One);
}

}  // namespace
}  // namespace tycoon::testing
