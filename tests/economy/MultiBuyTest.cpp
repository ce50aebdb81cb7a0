#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "economy/Mine.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

// Everything a level purchase can change, read from the mine, the wallet and the store.
struct Outcome {
  BigRational money;
  std::int32_t level = 0;
  std::int32_t duration = 0;
  BigRational income;
  BigRational step;
  BigRational price;
  std::vector<std::string> saved;
  std::size_t tutorialTriggers = 0;
  std::size_t shortages = 0;
  BigRational lastShortage;

  bool operator==(const Outcome&) const = default;
};

struct Situation {
  const char* name;
  std::string money;
  std::int32_t level;  // saved before the start
  std::string price;   // saved price of the next level
  bool firstMine = false;
  bool investors = false;
  bool accelerator = false;
  std::int32_t duration = -1;  // saved cycle time, if any
};

class MultiBuy {
 public:
  explicit MultiBuy(const Situation& setup) {
    SaveMoney(store, setup.money);
    SaveOpenMine(store, 1, true);
    store.SetInt("LevelKey1", setup.level);
    store.SetString("UpgradeCostKey1", setup.price);
    if (setup.investors) store.SetString("InvestorsKey", "200");
    if (setup.duration >= 0) store.SetInt("DurationKey1", setup.duration);
    world = std::make_unique<EconomyWorld>(store, clock);
    MineData data = AuthoredMine(1, "5", "40", 4, 1.15f);
    data._isFirstMine = setup.firstMine;
    mine = &world->AddMine(std::move(data), true);
    world->accelerator.running = setup.accelerator;
    shortageWatch.Add(world->deposit.NotEnoughResourcesEvent,
        [this](const BigRational& price, Deposit::Currency) {
          ++shortages;
          lastShortage = price;
        });
    world->Start();
    world->recorder.calls.clear();
  }

  Outcome Read() const {
    Outcome o;
    o.money = world->deposit.Money();
    o.level = mine->Level();
    o.duration = mine->Duration();
    o.income = mine->Income();
    o.step = mine->IncomeUpgradeStep();
    o.price = mine->UpgradeCost();
    for (const char* key : {"MoneyKey", "LevelKey1", "IncomeKey1", "UpgradeCostKey1",
                            "IncomeUpgradeStepKey1", "DurationKey1"}) {
      o.saved.push_back(std::string(key) + "=" +
                        (store.HasKey(key) ? store.GetString(key, "") +
                                                 std::to_string(store.GetInt(key, -1))
                                           : "-"));
    }
    o.tutorialTriggers = world->recorder.Count("OnUpgradeFirstMine");
    o.shortages = shortages;
    o.lastShortage = lastShortage;
    return o;
  }

  MemoryKeyValueStore store;
  ManualClock clock;
  std::unique_ptr<EconomyWorld> world;
  Mine* mine = nullptr;
  std::size_t shortages = 0;
  BigRational lastShortage;
  Subscriptions shortageWatch;
};

// n levels in one press against n single presses, each on its own fresh game. Prices here:
// 40 x 1.15^k for a standard mine at level 1 (40, 46, 52.9, 60.835, ...).
TEST(MultiBuy, IsExactlyWhatAsManySinglePressesDo) {
  struct Case {
    Situation setup;
    std::int32_t count;
    std::int32_t expectBought;
  };
  const std::vector<Case> cases = {
      {{"ten from level 1", "100000", 1, "40"}, 10, 10},
      // Levels 20 to 30 cross the 25th: the cycle halves inside the press.
      {{"across level 25", "100000000", 20, "40"}, 10, 10},
      // Past level 100 the cycle is 0 and the 100th doubles income and step.
      {{"doubling at level 100", "1" + std::string(40, '0'), 95, "40", false, false, false, 0},
       10, 10},
      {{"first mine through its table", "1000", 1, "40", true}, 20, 20},
      {{"with investors", "100000", 1, "40", false, true}, 10, 10},
      {{"with the accelerator", "100000", 1, "40", false, false, true}, 10, 10},
      // 40 + 46 = 86: exactly affordable, and a money of 85 is short.
      {{"exactly affordable", "86", 1, "40"}, 2, 2},
      {{"one short", "85", 1, "40"}, 2, 0},
      {{"one level", "40", 1, "40"}, 1, 1},
      {{"one level short", "39", 1, "40"}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup.name);
    MultiBuy once(c.setup);
    EXPECT_EQ(once.mine->UpgradeLevels(c.count), c.expectBought);

    MultiBuy singles(c.setup);
    if (c.expectBought == c.count) {
      for (int i = 0; i < c.count; ++i) singles.mine->UpgradeLevel();
    } else {
      // A refused press changes nothing; the one press reports the whole price short.
      EXPECT_EQ(once.shortages, 1u);
      EXPECT_EQ(once.lastShortage, once.mine->PlanLevels(c.count).price);
      singles.shortages = 1;
      singles.lastShortage = once.lastShortage;
    }
    EXPECT_EQ(once.Read(), singles.Read());
    // One sound for the press, whatever it bought.
    EXPECT_EQ(once.world->recorder.Count("PlayUpgradeSound"), c.expectBought > 0 ? 1u : 0u);
  }
}

TEST(MultiBuy, OnePressPublishesOnceTheLevelItReached) {
  MultiBuy game({"", "100000", 1, "40"});
  Last<std::int32_t> levels;
  Last<BigRational> prices;
  Subscriptions s;
  s.Add(game.mine->LevelEvent, [&](std::int32_t l) { levels(l); });
  s.Add(game.mine->UpgradeCostEvent, [&](const BigRational& p) { prices(p); });
  game.mine->UpgradeLevels(10);
  EXPECT_EQ(levels.all, std::vector<std::int32_t>{11});
  ASSERT_EQ(prices.count, 1);
  EXPECT_EQ(*prices.value, game.mine->UpgradeCost());
}

// The plan a button shows: the price of the levels together, and with a budget as many as it
// pays for (the price of "max").
TEST(MultiBuy, PlansThePriceAndHowManyMoneyPaysFor) {
  struct Case {
    const char* name;
    std::optional<BigRational> budget;
    std::int32_t count;
    std::int32_t planned;
    BigRational price;
    BigRational added;  // income per second: 5 per level over the 4 s cycle
  };
  // 40 + 46 + 52.9 = 138.9; the fourth level costs 60.835 more.
  const std::vector<Case> cases = {
      {"three without budget", std::nullopt, 3, 3, Ratio(1389, 10), Ratio(15, 4)},
      {"budget exactly three", Ratio(1389, 10), 1000, 3, Ratio(1389, 10), Ratio(15, 4)},
      {"budget a little less than three", Whole(138), 1000, 2, Whole(86), Ratio(10, 4)},
      {"nothing affordable", Whole(39), 1000, 0, Whole(0), Whole(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MultiBuy game({"", "0", 1, "40"});
    const Mine::LevelPlan plan = game.mine->PlanLevels(c.count, c.budget ? &*c.budget : nullptr);
    EXPECT_EQ(plan.count, c.planned);
    EXPECT_EQ(plan.price, c.price);
    EXPECT_EQ(plan.incomePerSecondAdded, c.added);
  }
}

}  // namespace
}  // namespace tycoon::testing
