#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Taps the tutorial mine's button whenever it can be tapped, until the condition holds; false if
// it did not within the limit.
bool TapUntil(GameDriver& game, const std::function<bool()>& done, double limitSeconds) {
  const double end = game.Loop().Time() + limitSeconds;
  while (!done()) {
    if (game.Loop().Time() >= end) return false;
    if (game.Pressable("mine-1/click-button")) game.Press("mine-1/click-button");
    game.Frames(1);
  }
  return true;
}

// Quits, gives the save this much money (what hours of play would bring), and starts again;
// takes what the offline dialog offers for the moment away, as a player would before going on.
void RestartWithMoney(GameDriver& game, const std::string& money) {
  game.RestartWith([&](KeyValueStore& store) { store.SetString(SaveKeys::MoneyKey, money); });
  game.Play(2);
  if (game.Visible("offline-income-dialog/window")) {
    ASSERT_TRUE(game.Press("offline-income-dialog/collect-button"));
  }
}

TEST(TutorialEndToEnd, ANewGameGoesThroughAllTenLevelsToTheEnd) {
  GameDriver game;
  const auto level = [&] { return game.Model().Tutorial().TutorialLevel(); };
  const auto saved = [&] { return game.Store().GetInt(SaveKeys::TutorialLevelKey, -1); };
  game.Frames(1);
  ASSERT_EQ(level(), 1);
  // The consent of the first start lies over everything: nothing beneath it can be pressed.
  ASSERT_TRUE(game.Visible("privacy-policy/dialog"));
  EXPECT_FALSE(game.Press("mine-1/open-button"));
  ASSERT_TRUE(game.Press("privacy-policy/accept-button"));
  EXPECT_FALSE(game.Visible("privacy-policy/dialog"));
  // Level 1: only the opening is on offer; the screens' buttons wait for later levels.
  EXPECT_TRUE(game.Visible("mine-1/arrow-step-1"));
  EXPECT_FALSE(game.Visible("bottom-panel/investors-button"));
  EXPECT_FALSE(game.Visible("assets-screen/nft-button"));
  ASSERT_TRUE(game.Press("mine-1/open-button"));
  game.Frames(1);
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(saved(), 2);
  EXPECT_TRUE(game.Visible("mine-1/arrow-step-2"));
  EXPECT_FALSE(game.Visible("mine-1/arrow-step-1"));
  EXPECT_TRUE(game.Visible("tutorial-dialog/dialog"));
  EXPECT_EQ(game.TextOf("tutorial-dialog/dialog-text"),
            "Your first mine is open! Tap its button to run a production cycle.");

  // Level 2: one cycle by hand.
  ASSERT_TRUE(game.Press("mine-1/click-button"));
  game.Frames(1);
  EXPECT_EQ(level(), 3);

  // Level 3: a level upgrade, once the taps have paid for it.
  const auto levelPrice = [&] { return game.Model().MineAt(0).UpgradeCost(); };
  ASSERT_TRUE(TapUntil(game, [&] { return game.Model().Wallet().Money() >= levelPrice(); }, 600));
  ASSERT_TRUE(game.Press("mine-1/level-button"));
  game.Frames(1);
  EXPECT_EQ(level(), 4);

  // Levels 4 to 6: manager, insider, optimizer, each through its dialog once the taps have paid
  // its price; the staff buttons come on one by one.
  const MineData& tutorialMine = game.Model().Content().mines[0].data;
  struct Hire {
    const char* button;
    const char* dialog;
    std::string price;
    std::int32_t next;
  };
  for (const Hire& hire : {Hire{"mine-1/manager-button", "manager-dialog",
                                tutorialMine._managerAsset._amount, 5},
                           Hire{"mine-1/insider-button", "insider-dialog",
                                tutorialMine._insiderAsset._amount, 6},
                           Hire{"mine-1/optimizer-button", "optimizer-dialog",
                                tutorialMine._optimizerAsset._amount, 7}}) {
    SCOPED_TRACE(hire.dialog);
    const std::string dialog(hire.dialog);
    EXPECT_TRUE(game.Pressable(hire.button));
    const BigRational price = BigRational::Parse(hire.price);
    ASSERT_TRUE(TapUntil(game, [&] { return game.Model().Wallet().Money() >= price; }, 3600));
    ASSERT_TRUE(game.Press(hire.button));
    ASSERT_TRUE(game.Visible(dialog + "/dialog"));
    EXPECT_TRUE(game.Visible(dialog + "/tutorial-arrow"));
    ASSERT_TRUE(game.Press(dialog + "/buy-button"));
    game.Frames(1);
    EXPECT_FALSE(game.Visible(dialog + "/dialog"));
    EXPECT_EQ(level(), hire.next);
  }
  ASSERT_EQ(level(), 7);
  EXPECT_FALSE(game.Visible("tutorial-dialog/dialog"));
  EXPECT_TRUE(game.Visible("assets-screen/nft-button"));
  EXPECT_FALSE(game.Visible("bottom-panel/investors-button"));

  // Level 7: 25 000 000 money. The save is given it rather than waiting for it; the manager's
  // next payment is the change of money that counts.
  RestartWithMoney(game, "25000000");
  game.Play(1);
  ASSERT_EQ(level(), 8);
  EXPECT_TRUE(game.Visible("bottom-panel/investors-button"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/dialog"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/arrow-step-8"));
  EXPECT_EQ(game.TextOf("assets-tutorial-panel/dialog-text"),
            "You have earned 25 million. Visit the Investors screen and bring investors on board.");

  // Level 8: investors bought on the Investors screen.
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  game.Play(1);
  ASSERT_TRUE(game.Press("investors-screen/show-dialog-button"));
  ASSERT_TRUE(game.Press("investors-screen/free-button"));
  game.Frames(1);
  ASSERT_EQ(level(), 9);

  // Level 9: 333 x 10^18 money. The reset took the managers, so a tap brings the next change of
  // money that the tutorial judges.
  RestartWithMoney(game, "333000000000000000000");
  ASSERT_TRUE(TapUntil(game, [&] { return level() == 10; }, 10));

  // Level 10: the NFT tab chosen on the Assets screen.
  // A new start shows the Assets screen.
  ASSERT_TRUE(game.Visible("assets-screen"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/arrow-step-10"));
  EXPECT_EQ(game.TextOf("assets-tutorial-panel/dialog-text"),
            "The NFT market is within reach. Open the NFT tab.");
  ASSERT_TRUE(game.Press("assets-screen/nft-button"));
  game.Frames(1);
  EXPECT_EQ(level(), 11);
  EXPECT_EQ(saved(), 11);
  // Finished: no hint left anywhere, every control there.
  for (int step = 1; step <= 6; ++step) {
    EXPECT_FALSE(game.Visible("mine-1/arrow-step-" + std::to_string(step))) << step;
  }
  EXPECT_TRUE(game.Visible("bottom-panel/investors-button"));
  EXPECT_FALSE(game.Visible("assets-tutorial-panel/dialog"));
  EXPECT_FALSE(game.Visible("tutorial-dialog/dialog"));
  game.Restart();
  game.Frames(1);
  EXPECT_EQ(level(), 11);
}

}  // namespace
}  // namespace tycoon
