/*
 * Runs the whole game scene over a store and clock owned by the fixture and reads the balance
 * texts of the top panel by id. Each test fills the store first, starts the world, then changes
 * balances through the wallet, so the path from wallet to text is covered. The last test reads the
 * growth counters of the texts instead.
 */
#include "ui/TopPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScreensWorld.h"

namespace tycoon::testing {
namespace {

// The world keeps references to both members, so they live here and outlast the world local to
// each test.
class TopPanelTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(TopPanelTest, ShowsWhatTheWalletPublishesAtItsStart) {
  ScreensWorld world(store, clock);
  world.Start();
  EXPECT_EQ(world.TextOf("top-panel/money-text"), "10");
  EXPECT_EQ(world.TextOf("top-panel/gold-text"), "0");
  EXPECT_EQ(world.TextOf("top-panel/investors-text"), "0");
}

TEST_F(TopPanelTest, EveryChangeOfABalanceIsShownInTheSuffixNotation) {
  store.SetString("MoneyKey", "1234567");
  store.SetString("GoldKey", "20");
  ScreensWorld world(store, clock);
  world.Start();
  EXPECT_EQ(world.TextOf("top-panel/money-text"), "1.23 M");
  EXPECT_EQ(world.TextOf("top-panel/gold-text"), "20");

  // 1234567 - 1230000 leaves 4567, shown as 4.56 K: further digits are cut off, as rounding would
  // give 4.57.
  world.Wallet().TryBuyMoney(BigRational(1230000));
  EXPECT_EQ(world.TextOf("top-panel/money-text"), "4.56 K");
  world.Wallet().GetIncomeGold(BigRational(6));
  EXPECT_EQ(world.TextOf("top-panel/gold-text"), "26");
  world.Wallet().AddInvestorsByGold(BigRational(1500));
  EXPECT_EQ(world.TextOf("top-panel/investors-text"), "1.50 K");
}

// The page jumps a balance when the game says it grew: only a rise that reads differently.
TEST_F(TopPanelTest, ABalanceThatGrowsAndReadsDifferentlyIsMarkedGrown) {
  store.SetString("MoneyKey", "1000");
  ScreensWorld world(store, clock);
  world.Start();
  Text& money = world.tree.Get<Text>("top-panel/money-text");
  Text& gold = world.tree.Get<Text>("top-panel/gold-text");
  struct Case {
    const char* what;
    std::function<void()> act;
    int moneyGrowths;
    int goldGrowths;
  };
  // The cases share one world and run in order, so growth is compared as a difference: 1000
  // becomes 1500, then 1300.
  const std::vector<Case> cases = {
      {"income", [&] { world.Wallet().GetIncomeFromMine(BigRational(500)); }, 1, 0},
      {"a purchase", [&] { world.Wallet().TryBuyMoney(BigRational(200)); }, 0, 0},
      {"gold", [&] { world.Wallet().GetIncomeGold(BigRational(6)); }, 0, 1},
      {"a rise hidden by the rounding", [&] {
         world.Wallet().GetIncomeFromMine(BigRational(100000));
         const int before = money.TimesGrown();
         // 101300 to 101301 changes nothing within two decimals, so only the larger income counts.
         world.Wallet().GetIncomeFromMine(BigRational(1));
         EXPECT_EQ(money.TimesGrown(), before);
       }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int moneyBefore = money.TimesGrown();
    const int goldBefore = gold.TimesGrown();
    c.act();
    EXPECT_EQ(money.TimesGrown() - moneyBefore, c.moneyGrowths);
    EXPECT_EQ(gold.TimesGrown() - goldBefore, c.goldGrowths);
  }
}

}  // namespace
}  // namespace tycoon::testing
