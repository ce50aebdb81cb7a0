#include "ui/TopPanel.h"

#include <gtest/gtest.h>

#include "ScreensWorld.h"

namespace tycoon::testing {
namespace {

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

  world.Wallet().TryBuyMoney(BigRational(1230000));
  EXPECT_EQ(world.TextOf("top-panel/money-text"), "4.56 K");
  world.Wallet().GetIncomeGold(BigRational(6));
  EXPECT_EQ(world.TextOf("top-panel/gold-text"), "26");
  world.Wallet().AddInvestorsByGold(BigRational(1500));
  EXPECT_EQ(world.TextOf("top-panel/investors-text"), "1.50 K");
}

}  // namespace
}  // namespace tycoon::testing
