/*
 * Plays the whole game through its buttons, once for each kind of purchase the player cannot
 * afford, and checks that the shortage dialog opens with the right currency and price. Each case
 * seeds a new game, runs its own presses and returns the price it expects; the shared loop then
 * inspects the dialog, confirms that nothing was bought and closes it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Past the tutorial with the first two mines open by hand and no gold; the money is the case's.
void Seed(KeyValueStore& store, const char* money) {
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  for (int id = 1; id <= 2; ++id) store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
  store.SetString(SaveKeys::MoneyKey, money);
}

TEST(ShortageEndToEnd, ARefusedPurchaseOfEachKindOpensTheShortageDialogWithItsCurrency) {
  struct Case {
    const char* what;
    const char* money;
    // Makes the purchase; returns the price the dialog must show.
    std::string (*refuse)(GameDriver& game);
    bool gold;
  };
  const Case cases[] = {
      {"opening a mine", "5",
       [](GameDriver& g) {
         // The press itself succeeds although the purchase is refused: Press tells whether the
         // button could be pressed, not whether anything was bought.
         EXPECT_TRUE(g.Press("mine-3/open-button"));
         return g.TextOf("mine-3/upgrade-text");
       }, false},
      // Below the first level's price.
      {"a level", "4",
       [](GameDriver& g) {
         EXPECT_TRUE(g.Press("mine-1/level-button"));
         return g.TextOf("mine-1/upgrade-text");
       }, false},
      {"a manager for money", "5",
       [](GameDriver& g) {
         // The first press opens the manager's dialog; the second is the purchase that gets
         // refused.
         EXPECT_TRUE(g.Press("mine-2/manager-button"));
         EXPECT_TRUE(g.Press("manager-dialog/buy-button"));
         return g.TextOf("manager-dialog/price-text");
       }, false},
      {"an insider for gold", "5",
       [](GameDriver& g) {
         EXPECT_TRUE(g.Press("mine-2/insider-button"));
         EXPECT_TRUE(g.Press("insider-dialog/buy-button"));
         return std::string("6");
       }, true},
      {"a lock", "5",
       [](GameDriver& g) {
         EXPECT_TRUE(g.Press("lock-4/unlock-button"));
         return g.TextOf("lock-4/cost-text");
       }, false},
      {"investors for gold", "25000000000",
       [](GameDriver& g) {
         EXPECT_TRUE(g.Press("bottom-panel/investors-button"));
         // Gives the game time to bring up the investors screen before its buttons are pressed.
         g.Play(1);
         EXPECT_TRUE(g.Press("investors-screen/show-dialog-button"));
         EXPECT_TRUE(g.Press("investors-screen/buy-gold-button"));
         return std::string("15");
       }, true},
      {"tripled offline income for gold", "5",
       [](GameDriver& g) {
         // Mine 1 is automated so that it can earn while the game is closed; the hour that passes
         // in the restart below is what the offer pays for.
         g.RestartWith([](KeyValueStore& store) {
           store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 1), 1);
         });
         g.Play(3);
         g.Restart(std::chrono::hours(1));
         g.Play(2);
         EXPECT_TRUE(g.Visible("offline-income-dialog/window"));
         EXPECT_TRUE(g.Press("offline-income-dialog/gold-button"));
         // Refused: the offer stays, unpaid.
         EXPECT_TRUE(g.Visible("offline-income-dialog/window"));
         EXPECT_TRUE(g.Model().Wallet().IsOfflineIncomeOffered());
         return std::string("5");
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDriver game([&](KeyValueStore& store) { Seed(store, c.money); });
    game.Play(1);
    // Taken before the purchase, so the comparison below covers everything the case does.
    const BigRational investors = game.Model().Wallet().Investors();
    const std::string price = c.refuse(game);
    // Taken after the refusal, not before, because a case may play on and earn money in between;
    // it serves to show that closing the dialog costs nothing.
    const BigRational moneyAfter = game.Model().Wallet().Money();
    EXPECT_TRUE(game.Visible("no-resources-dialog/dialog"));
    // The money and gold widgets are checked both ways, so a dialog showing both currencies at
    // once fails too.
    EXPECT_EQ(game.Visible("no-resources-dialog/value-crystal-text"), c.gold);
    EXPECT_EQ(game.Visible("no-resources-dialog/crystal-icon"), c.gold);
    EXPECT_EQ(game.Visible("no-resources-dialog/value-money-text"), !c.gold);
    EXPECT_EQ(game.TextOf(c.gold ? "no-resources-dialog/value-crystal-text"
                                 : "no-resources-dialog/value-money-text"),
              price);
    // Nothing was bought.
    EXPECT_EQ(game.Model().Wallet().Investors(), investors);
    // MineAt counts from zero while save ids count from one: index 2 is mine 3, which the first
    // case tries to open.
    EXPECT_FALSE(game.Model().MineAt(2).IsOpened());
    // Index 1 is mine 2, whose manager was refused. The offline case automates mine 1, index 0,
    // and so does not disturb this check.
    EXPECT_FALSE(game.Model().MineAt(1).IsAutomated());
    EXPECT_EQ(game.Model().MineAt(0).Level(), 1);
    ASSERT_TRUE(game.Press("no-resources-dialog/ok-button"));
    EXPECT_FALSE(game.Visible("no-resources-dialog/dialog"));
    EXPECT_EQ(game.Model().Wallet().Money(), moneyAfter);
  }
}

}  // namespace
}  // namespace tycoon
