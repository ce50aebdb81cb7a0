/*
 * Plays the Investors screen from saved values to the wallet, the mines, the tutorial and the
 * reports. A test writes the store first, then builds a ScreensWorld on it and starts it, because
 * the starting money, investors, gold and mines come from those keys. The screen's figures and
 * button states follow values the wallet publishes from time to time, so Advance() is needed
 * before a change of money shows there. A purchase, by contrast, acts on the wallet as it is at
 * the press.
 */
#include "ui/InvestorsScreenUi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreensWorld.h"

namespace tycoon::testing {
namespace {

using Names = std::vector<std::string>;

class InvestorsScreenUiTest : public ::testing::Test {
 protected:
  // Level 11 keeps the tutorial out of the way: the level-8 step and its arrows are over. A test
  // that needs another level overwrites the key before it builds its world.
  void SetUp() override { store.SetInt("TutorialLevelKey", 11); }

  // Starts, shows the Investors screen and opens its purchase dialog.
  static void OpenPurchaseDialog(ScreensWorld& world) {
    world.Start();
    ASSERT_TRUE(world.Press("bottom-panel/investors-button"));
    ASSERT_TRUE(world.Press("investors-screen/show-dialog-button"));
    // Opening the dialog makes reports and click sounds of its own; they are cleared so that the
    // counts in a test belong to the purchase.
    world.analyticsSdk.ClearEvents();
    world.audioOutput.ClearLog();
  }

  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(InvestorsScreenUiTest, EveryShowingReportsTheScreenAndTheFiguresFillInWithinHalfASecond) {
  store.SetString("MoneyKey", "10000");  // 10 on offer
  store.SetString("InvestorsKey", "100");
  SaveOpenMine(store, 2, false);  // 10 per 2 s: 5 a second, x3 for 100 investors
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("bottom-panel/investors-button");
  // The figures take up to half a second to reach their values, so they are read after that time.
  world.Advance(0.5);
  EXPECT_EQ(world.TextOf("investors-screen/before-value-text"), "15/s");
  EXPECT_EQ(world.TextOf("investors-screen/after-value-text"), "16/s");  // 5 x 110 x 3/100 = 16.5
  EXPECT_EQ(world.TextOf("investors-screen/money-text"), "10.00 K");
  EXPECT_EQ(world.TextOf("investors-screen/investors-text"), "10");

  world.Press("bottom-panel/assets-button");
  // Leaving the screen must drop its subscriptions. If they stayed, each return would add another
  // set and the count at the end of this test would be 2 instead of 1.
  EXPECT_EQ(world.Wallet().IncomePerSecond.SubscriberCount(), 0u);
  EXPECT_EQ(world.Wallet().MoneyInvestorsPurchase.SubscriberCount(), 0u);
  EXPECT_EQ(world.Wallet().IncomeAfterInvestorsPerSecond.SubscriberCount(), 0u);
  world.Press("bottom-panel/investors-button");
  // The first entry comes from the start on Coins; the second showing of Investors is reported
  // again.
  EXPECT_EQ(world.ScreenReports(), (Names{"CoinsScreen", "InvestorsScreen", "InvestorsScreen"}));
  EXPECT_EQ(world.Wallet().IncomePerSecond.SubscriberCount(), 1u);
}

TEST_F(InvestorsScreenUiTest, TheDialogOpensAndClosesWithAClick) {
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("bottom-panel/investors-button");
  world.audioOutput.ClearLog();
  EXPECT_FALSE(world.Visible("investors-screen/dialog"));
  world.Press("investors-screen/show-dialog-button");
  EXPECT_TRUE(world.Visible("investors-screen/dialog"));
  world.Press("investors-screen/close-dialog-button");
  EXPECT_FALSE(world.Visible("investors-screen/dialog"));
  // One sound for opening and one for closing.
  EXPECT_EQ(world.SwitchSounds(), 2);
}

TEST_F(InvestorsScreenUiTest, BuyingWithMoneySpendsItAllResetsTheMinesAndClosesTheDialog) {
  store.SetString("MoneyKey", "10000");
  store.SetString("InvestorsKey", "5");
  SaveOpenMine(store, 2, true);
  // A level well above 1, so that the reset can be seen in the store. The save numbers this mine
  // 2, while the world reaches it by index as Mine(1).
  store.SetInt("LevelKey2", 30);
  ScreensWorld world(store, clock);
  OpenPurchaseDialog(world);
  ASSERT_TRUE(world.Press("investors-screen/free-button"));
  EXPECT_EQ(world.Wallet().Money(), BigRational(0));
  // 5 saved + 10 offered for 10000 money = 15.
  EXPECT_EQ(world.Wallet().Investors(), BigRational(15));
  EXPECT_FALSE(world.Mine(1).IsOpened());
  EXPECT_EQ(store.GetInt("LevelKey2", 0), 1);
  EXPECT_FALSE(world.Visible("investors-screen/dialog"));
  EXPECT_EQ(world.Spendings(), Names{"FreeInvestorsMultiplier"});
  EXPECT_EQ(world.SwitchSounds(), 2);  // the purchase's click and the closing one
  EXPECT_EQ(world.TextOf("top-panel/investors-text"), "15");
}

TEST_F(InvestorsScreenUiTest, BuyingForGoldAddsInvestorsAndLeavesMoneyAndMines) {
  store.SetString("MoneyKey", "10000");
  store.SetString("GoldKey", "20");
  SaveOpenMine(store, 2, true);
  ScreensWorld world(store, clock);
  OpenPurchaseDialog(world);
  ASSERT_TRUE(world.Press("investors-screen/buy-gold-button"));
  // The price is 15 gold: 20 - 15 = 5. The same 10 investors come as for money, but the money and
  // the open mine stay.
  EXPECT_EQ(world.Wallet().Gold(), BigRational(5));
  EXPECT_EQ(world.Wallet().Investors(), BigRational(10));
  EXPECT_EQ(world.Wallet().Money(), BigRational(10000));
  EXPECT_TRUE(world.Mine(1).IsOpened());
  EXPECT_FALSE(world.Visible("investors-screen/dialog"));
  EXPECT_EQ(world.Spendings(), Names{"GoldInvestorsMultiplier"});
}

TEST_F(InvestorsScreenUiTest, AGoldPurchaseWithoutFifteenGoldChangesNothingAndShowsTheShortage) {
  store.SetString("MoneyKey", "10000");
  // One gold below the price of 15.
  store.SetString("GoldKey", "14");
  // At level 8 a completed purchase would move the tutorial on, so a refused one that did so by
  // mistake would be noticed.
  store.SetInt("TutorialLevelKey", 8);
  ScreensWorld world(store, clock);
  OpenPurchaseDialog(world);
  world.Press("investors-screen/buy-gold-button");
  EXPECT_EQ(world.Wallet().Gold(), BigRational(14));
  EXPECT_EQ(world.Wallet().Investors(), BigRational(0));
  EXPECT_TRUE(world.Visible("investors-screen/dialog"));
  EXPECT_EQ(world.tutorial.TutorialLevel(), 8);
  EXPECT_TRUE(world.Spendings().empty());
  EXPECT_EQ(world.SwitchSounds(), 0);
  EXPECT_TRUE(world.Visible("no-resources-dialog/dialog"));
  // The dialog names the full price, not the 1 gold that is missing.
  EXPECT_EQ(world.TextOf("no-resources-dialog/value-crystal-text"), "15");
  EXPECT_TRUE(world.Visible("no-resources-dialog/crystal-icon"));
}

TEST_F(InvestorsScreenUiTest, EitherPurchaseAdvancesTheTutorialAtLevelEightOnly) {
  // Both buttons take level 8 to 9. The other rows use levels on either side and the finished 11,
  // where a purchase must succeed and still leave the level alone.
  const struct {
    const char* button;
    std::int32_t level;
    std::int32_t after;
  } cases[] = {{"free-button", 8, 9}, {"buy-gold-button", 8, 9},  {"free-button", 7, 7},
               {"buy-gold-button", 9, 9}, {"free-button", 11, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.level));
    // A fresh store for each case, since a purchase changes the saved money, gold and level that
    // the next case would start from.
    MemoryKeyValueStore fresh;
    fresh.SetString("MoneyKey", "100");
    fresh.SetString("GoldKey", "15");
    fresh.SetInt("TutorialLevelKey", c.level);
    ScreensWorld world(fresh, clock);
    world.Start();
    // The bottom panel is hidden before level 8; the screen is shown as the player would see it.
    world.tree.GetAny("assets-screen").SetActive(false);
    world.tree.GetAny("investors-screen").SetActive(true);
    world.Press("investors-screen/show-dialog-button");
    ASSERT_TRUE(world.Press(std::string("investors-screen/") + c.button));
    // 100 money puts 3 investors on offer. Checking them proves the purchase went through, so an
    // unchanged level is not just a press that did nothing.
    EXPECT_EQ(world.Wallet().Investors(), BigRational(3));
    EXPECT_EQ(world.tutorial.TutorialLevel(), c.after);
  }
}

TEST_F(InvestorsScreenUiTest, TheHintArrowsShowExactlyAtLevelEight) {
  // The neighbours 7 and 9 show that the arrows neither come early nor stay late.
  for (std::int32_t level : {7, 8, 9}) {
    SCOPED_TRACE(level);
    MemoryKeyValueStore fresh;
    fresh.SetInt("TutorialLevelKey", level);
    ScreensWorld world(fresh, clock);
    world.Start();
    world.tree.GetAny("investors-screen").SetActive(true);
    for (const char* arrow : {"arrow-step8-1", "arrow-step8-2", "arrow-step8-3"}) {
      EXPECT_EQ(world.Visible(std::string("investors-screen/") + arrow), level == 8) << arrow;
    }
  }
}

// With nothing on offer a purchase would spend all the money, or 15 gold, for no investor.
TEST_F(InvestorsScreenUiTest, WithNoneOnOfferBothPurchasesAreOffAndDoNothing) {
  // One coin below the 10 that bring the first investor. There is enough gold for the other
  // button, so it is the empty offer that turns it off.
  store.SetString("MoneyKey", "9");
  store.SetString("GoldKey", "20");
  store.SetInt("TutorialLevelKey", 8);
  SaveOpenMine(store, 2, false);
  ScreensWorld world(store, clock);
  OpenPurchaseDialog(world);
  for (const char* button : {"free-button", "buy-gold-button"}) {
    SCOPED_TRACE(button);
    const std::string id = std::string("investors-screen/") + button;
    EXPECT_FALSE(world.Pressable(id));
    EXPECT_FALSE(world.Press(id));
  }
  EXPECT_EQ(world.Wallet().Money(), BigRational(9));
  EXPECT_EQ(world.Wallet().Gold(), BigRational(20));
  EXPECT_TRUE(world.Mine(1).IsOpened());
  EXPECT_EQ(world.tutorial.TutorialLevel(), 8);
  EXPECT_TRUE(world.Spendings().empty());
  EXPECT_TRUE(world.Visible("investors-screen/dialog"));
  // Instead of two buttons off for no reason: the money that brings the first one.
  EXPECT_TRUE(world.Visible("investors-screen/needed-note"));
  EXPECT_EQ(world.TextOf("investors-screen/needed-money-text"), "10");

  // One more coin puts one on offer: the buttons come on with the next publication.
  world.Wallet().GetIncomeFromMine(BigRational(1));
  world.Advance(0.5);
  EXPECT_TRUE(world.Pressable("investors-screen/free-button"));
  EXPECT_TRUE(world.Pressable("investors-screen/buy-gold-button"));
  EXPECT_FALSE(world.Visible("investors-screen/needed-note"));

  // A money purchase takes all the money again: the note is back at the next showing.
  world.Press("investors-screen/free-button");
  // No time passes after the purchase, so the note has to be brought up to date by the showing
  // itself and cannot wait for the next publication.
  world.Press("investors-screen/show-dialog-button");
  EXPECT_TRUE(world.Visible("investors-screen/needed-note"));
}

TEST_F(InvestorsScreenUiTest, AnOfferGoneSinceTheLastPublicationBuysNothing) {
  store.SetString("MoneyKey", "10");
  store.SetString("GoldKey", "20");
  ScreensWorld world(store, clock);
  OpenPurchaseDialog(world);
  ASSERT_TRUE(world.Pressable("investors-screen/free-button"));
  // 10 - 1 = 9, which offers nobody. No time is advanced, so the buttons still stand as last
  // published and cannot be what stops the purchase; the offer has to be counted again at the
  // press. Otherwise 9 money or 15 gold would go for no investor.
  world.Wallet().TryBuyMoney(BigRational(1));  // between two publications
  world.Press("investors-screen/free-button");
  world.Press("investors-screen/buy-gold-button");
  EXPECT_EQ(world.Wallet().Money(), BigRational(9));
  EXPECT_EQ(world.Wallet().Gold(), BigRational(20));
  EXPECT_EQ(world.Wallet().Investors(), BigRational(0));
}

}  // namespace
}  // namespace tycoon::testing
