#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

// Every mine pays many times a frame: a mine's and a lock's affordability is judged again only
// when the money crosses one of the game's prices (or a price has changed), never between two.
TEST(AffordabilityDueTest, PricesAreJudgedAgainWhenMoneyCrossesOneOrAPriceChanged) {
  MemoryKeyValueStore store;
  ManualClock clock;
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "5", "40", 4));  // a level costs 40, then 46
  Lock& lock = world.AddLock(AuthoredLock(1, "100"));
  world.Start();  // money 10
  std::vector<std::string> judged;
  Subscriptions subscriptions;
  subscriptions.Add(mine.IsButtonAvailable,
                    [&](bool v) { judged.push_back(std::string("mine ") + (v ? "yes" : "no")); });
  subscriptions.Add(lock.IsButtonAvailable,
                    [&](bool v) { judged.push_back(std::string("lock ") + (v ? "yes" : "no")); });
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> judged;
  };
  Deposit& wallet = world.deposit;
  const Step steps[] = {
      // The first change after the start finds the prices that started since.
      {"15: below both", [&] { wallet.GetIncomeFromMine(Whole(5)); }, {"mine no", "lock no"}},
      {"20: still below", [&] { wallet.GetIncomeFromMine(Whole(5)); }, {}},
      {"40: exactly the level", [&] { wallet.GetIncomeFromMine(Whole(20)); },
       {"mine yes", "lock no"}},
      {"99: between", [&] { wallet.GetIncomeFromMine(Whole(59)); }, {}},
      {"100: exactly the lock", [&] { wallet.GetIncomeFromMine(Whole(1)); },
       {"mine yes", "lock yes"}},
      {"99 after a purchase", [&] { EXPECT_TRUE(wallet.TryBuyMoney(Whole(1))); },
       {"mine yes", "lock no"}},
      {"59 after a level: still between, the price now 46", [&] { mine.UpgradeLevel(); }, {}},
      {"59 again: the new price is judged", [&] { wallet.GetIncomeFromMine(Whole(0)); },
       {"mine yes", "lock no"}},
      {"45 after a purchase: below the new price", [&] { EXPECT_TRUE(wallet.TryBuyMoney(Whole(14))); },
       {"mine no", "lock no"}},
      {"45 plus a fraction: still below", [&] { wallet.GetIncomeFromMine(Ratio(99, 100)); }, {}},
      {"46", [&] { wallet.GetIncomeFromMine(Ratio(1, 100)); }, {"mine yes", "lock no"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    judged.clear();
    step.act();
    EXPECT_EQ(judged, step.judged);
  }
  EXPECT_EQ(wallet.Money(), Whole(46));
  EXPECT_EQ(mine.UpgradeCost(), Whole(46));
}

}  // namespace
}  // namespace tycoon::testing
