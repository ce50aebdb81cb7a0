#include <gtest/gtest.h>

#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Past the tutorial, the first three mines open and automated, the Coins half-tab lock open, and
// enough money for investors (25 billion).
void ReadyForInvestors(KeyValueStore& store) {
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  for (int id = 1; id <= 3; ++id) {
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
  }
  store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, 1), 30);
  store.SetInt(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, 4), 1);
  store.SetString(SaveKeys::MoneyKey, "25000000000");
}

TEST(InvestorsEndToEnd, AMoneyPurchaseWhileCyclesRunResetsTheGameAndThePanelsFollow) {
  GameDriver game(ReadyForInvestors);
  game.Play(1);
  EXPECT_EQ(game.TextOf("mine-1/level-text"), "30/50");
  EXPECT_TRUE(game.Visible("mine-2/opened-ui"));
  Deposit& wallet = game.Model().Wallet();
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  game.Play(1);  // the offer is published every half second
  // The fourth root of 25 billion and what the mines earned meanwhile.
  const BigRational onOffer = wallet.GetInvestorsPurchase();
  ASSERT_EQ(onOffer, BigRational(397));
  EXPECT_EQ(game.TextOf("investors-screen/investors-text"), "397");
  ASSERT_TRUE(game.Press("investors-screen/show-dialog-button"));
  ASSERT_TRUE(game.Press("investors-screen/free-button"));
  EXPECT_FALSE(game.Visible("investors-screen/dialog"));
  EXPECT_EQ(wallet.Investors(), onOffer);
  EXPECT_EQ(wallet.Money(), BigRational(0));
  EXPECT_EQ(game.TextOf("top-panel/investors-text"), "397");
  EXPECT_EQ(game.TextOf("top-panel/money-text"), "0");
  // Every mine but the first closed again, every lock closed again.
  EXPECT_TRUE(game.Model().MineAt(0).IsOpened());
  for (std::size_t i = 1; i < 3; ++i) EXPECT_FALSE(game.Model().MineAt(i).IsOpened()) << i;
  // Back on Assets: the Coins half-tab lock covers its half again.
  ASSERT_TRUE(game.Press("bottom-panel/assets-button"));
  game.Play(1);
  EXPECT_TRUE(game.Visible("lock-4/cover"));
  EXPECT_FALSE(game.Visible("coins-panel/second-half"));
  // The mine panels show the reset: the first mine open at level 1, the others closed again.
  EXPECT_EQ(game.TextOf("mine-1/level-text"), "1/50");
  EXPECT_TRUE(game.Visible("mine-1/opened-ui"));
  EXPECT_TRUE(game.Visible("mine-2/closed-ui"));
  EXPECT_FALSE(game.Visible("mine-2/opened-ui"));
  EXPECT_TRUE(game.Visible("mine-1/progress-manual"));
  // The managers are gone with the reset: nothing pays by itself any more.
  EXPECT_FALSE(game.Model().MineAt(0).IsAutomated());
  game.Play(3);
  EXPECT_EQ(wallet.Money(), BigRational(0));
}

TEST(InvestorsEndToEnd, WithNoneOnOfferBothPurchasesAreOffAndAPressSpendsNothing) {
  // Below 10 money, no investor is on offer.
  GameDriver game([](KeyValueStore& store) {
    store.SetInt(SaveKeys::TutorialLevelKey, 11);
    store.SetString(SaveKeys::MoneyKey, "9");
  });
  game.Play(1);
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  game.Play(1);
  ASSERT_TRUE(game.Press("investors-screen/show-dialog-button"));
  EXPECT_FALSE(game.Press("investors-screen/free-button"));
  EXPECT_FALSE(game.Press("investors-screen/buy-gold-button"));
  EXPECT_EQ(game.Model().Wallet().Money(), BigRational(9));
  EXPECT_EQ(game.Model().Wallet().Investors(), BigRational(0));
}

}  // namespace
}  // namespace tycoon
