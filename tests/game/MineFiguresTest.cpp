// The mine panel's instruments on a real widget tree over a small economy: the levels a press
// buys, when a price is affordable and pays for itself, and amounts in the chosen notation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BuyQuantityChoice.h"
#include "economy/EconomyWorld.h"
#include "economy/IncomeRate.h"
#include "economy/PurchaseTimes.h"
#include "numerics/CurrencyDisplayer.h"
#include "platform/MemoryStringTables.h"
#include "services/NotationChoice.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/DurationText.h"
#include "ui/MineUi.h"

namespace tycoon {
namespace {

using testing::AuthoredMine;
using testing::EconomyWorld;
using testing::SaveMoney;
using testing::SaveOpenMine;

StringTable English() {
  return StringTable("StringLocalizationTable", "en",
                     {{"click_key", "Tap to mine"},
                      {"max_key", "Running"},
                      {"duration_seconds_key", "{0} s"},
                      {"duration_minutes_key", "{0} min {1} s"},
                      {"duration_hours_key", "{0} h {1} min"},
                      {"duration_day_key", "{0} day"},
                      {"duration_days_key", "{0} days"},
                      {"duration_in_key", "in {0}"},
                      {"duration_payback_key", "pays off in {0}"}});
}

class MineFiguresTest : public ::testing::Test {
 protected:
  Mine& AddMine(MineData data) {
    Mine& mine = world.AddMine(std::move(data));
    MineUi::Instruments instruments{&choice, &rate, &world.deposit, &words, &notation};
    panels.push_back(std::make_unique<MineUi>(
        MineUi::Build(tree, tab, mine.SaveId(), false),
        MineUi::Pictures{"i", "m", "o", "ui/open-disabled", "ui/open-enabled"}, mine, localizer,
        world.loop, instruments));
    return mine;
  }
  void Start() {
    world.scene.Add(choice);
    world.scene.Add(rate);
    world.scene.Add(notation);
    tree.AnnounceVisibility();
    world.Start();
  }
  const std::string& TextOf(const std::string& id) { return tree.Get<Text>(id).Content(); }
  bool Shown(const std::string& id) { return tree.GetAny(id).ActiveInHierarchy(); }

  MemoryKeyValueStore store;
  ManualClock clock;
  EconomyWorld world{store, clock};
  MemoryStringTables tables{{English()}};
  StringLocalizer localizer{tables};
  DurationText words{tables};
  BuyQuantityChoice choice{store};
  IncomeRate rate{world.deposit, world.loop.Routines()};
  NotationChoice notation{store};
  WidgetTree tree;
  Object& tab = tree.CreatePanel(tree.Root(), "coins-tab");
  std::vector<std::unique_ptr<MineUi>> panels;
};

// Prices from level 1: 40, 46, 52.9, 60.835, ... (factor 1.15).
TEST_F(MineFiguresTest, TheLevelButtonShowsAndBuysTheChosenNumberOfLevels) {
  SaveMoney(store, "850");
  SaveOpenMine(store, 2, false);
  Mine& mine = AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  Start();
  EXPECT_FALSE(Shown("mine-2/level-count-text"));
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "40");

  choice.Choose(BuyQuantity::Ten);
  const Mine::LevelPlan ten = mine.PlanLevels(10);
  EXPECT_TRUE(Shown("mine-2/level-count-text"));
  EXPECT_EQ(TextOf("mine-2/level-count-text"), "\u00d710");
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), CurrencyDisplayer::DisplayCurrency(ten.price));
  // 812.16... for ten levels: affordable with 850.
  EXPECT_EQ(tree.Get<Image>("mine-2/level-button-image").Tint(), MineUi::_availableColor);
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), true);
  ASSERT_TRUE(tree.Press("mine-2/level-button"));
  EXPECT_EQ(mine.Level(), 11);
  EXPECT_EQ(world.deposit.Money(), BigRational(850) - ten.price);
  // 37.8... left: the next ten are not affordable: the look says so, and a press buys nothing.
  EXPECT_EQ(tree.Get<Image>("mine-2/level-button-image").Tint(), MineUi::_notAvailableColor);
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), false);
  tree.Press("mine-2/level-button");
  EXPECT_EQ(mine.Level(), 11);

  // "Max" with too little money for one level: the press is off.
  choice.Choose(BuyQuantity::Max);
  EXPECT_FALSE(tree.Get<Button>("mine-2/level-button").Enabled());
  choice.Choose(BuyQuantity::One);
  EXPECT_TRUE(tree.Get<Button>("mine-2/level-button").Enabled());
  // One level of 61.47... is out of reach of 37.8... too: the mine's own judgement says so.
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), false);
  EXPECT_FALSE(Shown("mine-2/level-count-text"));
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), CurrencyDisplayer::DisplayCurrency(mine.UpgradeCost()));
}

TEST_F(MineFiguresTest, PricesSayWhenTheyAreAffordableAndWhenALevelPaysForItself) {
  // An automated mine earning 5 per 4 s cycle, 5/4 a second: the level of 40 is affordable in
  // 32 s and pays for itself in 40 / (5/4) = 32 s; the closed mine of 100 in 80 s.
  SaveMoney(store, "0");
  SaveOpenMine(store, 2, true);
  AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  AddMine(AuthoredMine(3, "5", "100", 4, 1.15f));
  Start();
  world.Advance(0.25);  // the first count waits for every start
  EXPECT_EQ(TextOf("mine-2/level-afford-text"), "in 32 s");
  EXPECT_EQ(TextOf("mine-2/level-payback-text"), "pays off in 32 s");
  EXPECT_EQ(TextOf("mine-2/income-rate-text"), "1");
  EXPECT_EQ(TextOf("mine-3/open-afford-text"), "in 1 min 20 s");
  // Counted once a second, not every frame: the count after the first cycle paid 5 at 4 s.
  world.Advance(3.75);
  EXPECT_EQ(TextOf("mine-2/level-afford-text"), "in 32 s");
  world.Advance(1);
  EXPECT_EQ(TextOf("mine-2/level-afford-text"), "in 28 s");
  EXPECT_EQ(TextOf("mine-3/open-afford-text"), "in 1 min 16 s");
}

TEST_F(MineFiguresTest, ThePaybackAndTheMinesIncomeFollowTheAcceleratorAndTheLevel) {
  // 400 per 4 s cycle, 100 a second; the level of 4000 pays for itself in 40 s, in 14 s at x3.
  SaveMoney(store, "0");
  SaveOpenMine(store, 2, true);
  Mine& mine = AddMine(AuthoredMine(2, "400", "4000", 4, 1.15f));
  rate.SetAccelerator(&world.accelerator);
  Start();
  world.Advance(0.25);
  EXPECT_EQ(TextOf("mine-2/level-payback-text"), "pays off in 40 s");
  EXPECT_EQ(TextOf("mine-2/income-rate-text"), "100");

  world.accelerator.running = true;
  world.Advance(1);
  EXPECT_EQ(TextOf("mine-2/level-payback-text"), "pays off in 14 s");
  EXPECT_EQ(TextOf("mine-2/income-rate-text"), "300");
  world.accelerator.running = false;
  world.Advance(1);
  EXPECT_EQ(TextOf("mine-2/level-payback-text"), "pays off in 40 s");
  EXPECT_EQ(TextOf("mine-2/income-rate-text"), "100");

  // A level bought: a new price and a new income, both shown at the next count.
  world.deposit.GetIncomeFromMine(BigRational(4000));
  ASSERT_TRUE(tree.Press("mine-2/level-button"));
  ASSERT_EQ(mine.Level(), 2);
  world.Advance(1);
  const std::string income = CurrencyDisplayer::DisplayCurrency(mine.GetIncomePerSecond());
  EXPECT_NE(income, "100");
  EXPECT_EQ(TextOf("mine-2/income-rate-text"), income);
  const std::optional<BigInteger> payback =
      PurchaseTimes::PaybackSeconds(mine.UpgradeCost(), mine.PlanLevels(1).incomePerSecondAdded);
  ASSERT_TRUE(payback);
  EXPECT_EQ(TextOf("mine-2/level-payback-text"), words.Payback(*payback));
}

TEST_F(MineFiguresTest, NoIncomeMeansNoTimeAndAnAffordablePriceNeedsNone) {
  SaveMoney(store, "50");
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  AddMine(AuthoredMine(3, "5", "100", 4, 1.15f));
  Start();
  EXPECT_EQ(TextOf("mine-2/level-afford-text"), "");  // 50 pays 40
  EXPECT_EQ(TextOf("mine-3/open-afford-text"), "");   // nothing automated: no income
}

TEST_F(MineFiguresTest, AChangeOfNotationWritesTheAmountsAgain) {
  SaveMoney(store, "0");
  SaveOpenMine(store, 2, false);
  store.SetString("UpgradeCostKey2", "12345");
  AddMine(AuthoredMine(2, "5", "40", 4, 1.15f));
  Start();
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "12.34 K");
  notation.Choose(Notation::Engineering);
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "12.3e3");
  notation.Choose(Notation::Scientific);
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "1.23e4");
}

}  // namespace
}  // namespace tycoon
