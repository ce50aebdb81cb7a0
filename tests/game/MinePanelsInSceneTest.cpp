// The mine panels and staff hire dialogs in the assembled game, played through the driver.
#include <gtest/gtest.h>

#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Taps the panel's production button whenever it can be tapped, until the wallet holds money.
void TapUntilMoney(GameDriver& game, const std::string& panel, long long money) {
  for (int frame = 0; frame < 2000 && game.Model().Wallet().Money() < BigRational(money); ++frame) {
    if (game.Pressable(panel + "/click-button")) game.Press(panel + "/click-button");
    game.Frames(1);
  }
  ASSERT_GE(game.Model().Wallet().Money(), BigRational(money));
}

std::int32_t ArrowShown(GameDriver& game) {
  std::int32_t shown = 0;
  for (std::int32_t step = 1; step <= 6; ++step) {
    if (game.Tree().GetAny("mine-1/arrow-step-" + std::to_string(step)).Active()) {
      EXPECT_EQ(shown, 0) << "two arrows";
      shown = step;
    }
  }
  return shown;
}

TEST(MinePanelsInScene, EveryMineHasItsPanelOnItsTabWithItsName) {
  GameDriver game;
  game.Frames(1);
  const GameContent& content = game.Model().Content();
  for (std::size_t i = 0; i < game.Model().MineCount(); ++i) {
    const std::string panel = "mine-" + std::to_string(game.Model().MineAt(i).SaveId());
    SCOPED_TRACE(panel);
    // In view at start: the Coins tab, where no lock covers it. A panel out of view holds
    // nothing and shows nothing yet.
    const bool inView =
        content.mines[i].tab == MineTab::Coins && content.LocksCovering(i).empty();
    EXPECT_EQ(game.Visible(panel), inView);
    EXPECT_EQ(game.Model().MineAt(i).LevelEvent.SubscriberCount(), inView ? 1u : 0u);
    const std::string& name = game.TextOf(panel + "/name-text");
    if (inView) {
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name, content.mines[i].data._mineAsset._mineNameKey);  // a text, not its key
    } else {
      EXPECT_EQ(name, "");
    }
    EXPECT_EQ(game.TextOf(panel + "/mine-name-text"), name);
    // The arrows are the tutorial mine's alone.
    EXPECT_EQ(game.Tree().Find(panel + "/arrow-step-1") != nullptr, i == 0);
  }
  EXPECT_EQ(game.TextOf("mine-1/name-text"), "Pebble Pit");
}

TEST(MinePanelsInScene, TheTutorialMinesPanelAndTheManagerDialogLeadTheFirstFourSteps) {
  GameDriver game;
  game.Frames(1);
  // The first start's consent comes first; nothing beneath it can be pressed until then.
  ASSERT_TRUE(game.Press("privacy-policy/accept-button"));
  EXPECT_EQ(ArrowShown(game), 1);
  EXPECT_FALSE(game.Pressable("mine-1/manager-button"));
  EXPECT_FALSE(game.Pressable("mine-1/insider-button"));

  ASSERT_TRUE(game.Press("mine-1/open-button"));
  EXPECT_TRUE(game.Visible("mine-1/opened-ui"));
  EXPECT_EQ(ArrowShown(game), 2);

  ASSERT_TRUE(game.Press("mine-1/click-button"));
  EXPECT_EQ(ArrowShown(game), 3);
  TapUntilMoney(game, "mine-1", 10);
  ASSERT_TRUE(game.Press("mine-1/level-button"));
  EXPECT_EQ(game.TextOf("mine-1/level-text"), "2/50");
  EXPECT_EQ(ArrowShown(game), 4);
  EXPECT_TRUE(game.Pressable("mine-1/manager-button"));
  EXPECT_FALSE(game.Pressable("mine-1/insider-button"));

  ASSERT_TRUE(game.Press("mine-1/manager-button"));
  EXPECT_TRUE(game.Visible("manager-dialog/dialog"));
  EXPECT_TRUE(game.Visible("manager-dialog/tutorial-arrow"));
  EXPECT_EQ(game.TextOf("manager-dialog/price-text"), "15");
  EXPECT_EQ(game.PictureOf("manager-dialog/currency-icon"), "currency/money");
  // The open dialog blocks the panel beneath it: closed to earn the price, then opened again.
  EXPECT_FALSE(game.Pressable("mine-1/click-button"));
  ASSERT_TRUE(game.Press("manager-dialog/close-button"));
  TapUntilMoney(game, "mine-1", 15);
  ASSERT_TRUE(game.Press("mine-1/manager-button"));
  ASSERT_TRUE(game.Press("manager-dialog/buy-button"));
  EXPECT_FALSE(game.Visible("manager-dialog/dialog"));
  EXPECT_EQ(game.Model().Tutorial().TutorialLevel(), 5);
  EXPECT_EQ(ArrowShown(game), 5);
  EXPECT_TRUE(game.Visible("mine-1/progress-automate"));
  EXPECT_FALSE(game.Visible("mine-1/progress-manual"));
  EXPECT_NE(game.PictureOf("mine-1/manager-image"), "staff/default-manager");
  EXPECT_TRUE(game.Pressable("mine-1/insider-button"));
  EXPECT_FALSE(game.Pressable("mine-1/optimizer-button"));
}

}  // namespace
}  // namespace tycoon
