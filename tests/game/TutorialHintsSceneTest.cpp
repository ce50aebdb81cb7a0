/*
 * Drives a whole game through the driver and checks what the player sees of the tutorial: the hint
 * dialogs with their texts, the arrows, and the moving decorations. Tests of later steps store a
 * tutorial level through the driver's constructor, then run frames and read widgets by their tree
 * path. Movement is judged by comparing a widget's position before and after a few frames, so the
 * moment at which a position is recorded decides what a test proves.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Used inside the callback handed to the driver's constructor, so a test can begin at a late step
// without playing the earlier ones.
void AtLevel(KeyValueStore& store, std::int32_t level) { store.SetInt(SaveKeys::TutorialLevelKey, level); }

TEST(TutorialHintsScene, TheHintDialogFollowsTheTutorialMinesFirstSteps) {
  GameDriver game;
  game.Frames(1);
  EXPECT_FALSE(game.Visible("tutorial-dialog/dialog"));
  // The test asks for no frame between a mine action and its checks, so the dialog has to change
  // during the action itself.
  game.Model().MineAt(0).Open();
  EXPECT_TRUE(game.Visible("tutorial-dialog/dialog"));
  EXPECT_EQ(game.TextOf("tutorial-dialog/dialog-text"),
            "Your first mine is open! Tap its button to run a production cycle.");
  game.Model().MineAt(0).OnMiningClick();
  EXPECT_EQ(game.TextOf("tutorial-dialog/dialog-text"),
            "Nice haul. Spend some of it on a level upgrade to raise the income.");
}

TEST(TutorialHintsScene, AtStepEightTheAssetsHintAndEveryArrowOfItSwing) {
  GameDriver game([](KeyValueStore& store) { AtLevel(store, 8); });
  Widget& arrow = game.Tree().GetAny("assets-tutorial-panel/arrow-step-8");
  // Recorded before the first frame, while the arrow has not swung yet. The later checks need this
  // resting place.
  const float place = arrow.Position().x;
  game.Frames(1);
  EXPECT_FALSE(game.Visible("tutorial-dialog/dialog"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/dialog"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/arrow-step-8"));
  EXPECT_FALSE(game.Visible("assets-tutorial-panel/arrow-step-10"));
  EXPECT_EQ(game.TextOf("assets-tutorial-panel/dialog-text"),
            "You have earned 25 million. Visit the Investors screen and bring investors on board.");

  EXPECT_NE(arrow.Position().x, place) << "it swings";
  // Off to the Investors screen: the Assets screen's arrow goes back to its place.
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  // Checked straight after the press, so the reset must come with the screen change. The check
  // after three more frames shows that the swing has stopped too.
  EXPECT_EQ(arrow.Position().x, place);
  game.Frames(3);
  EXPECT_EQ(arrow.Position().x, place);
}

TEST(TutorialHintsScene, AtStepTenOnlyTheStepTenArrowIsShown) {
  GameDriver game([](KeyValueStore& store) { AtLevel(store, 10); });
  game.Frames(1);
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/dialog"));
  EXPECT_FALSE(game.Visible("assets-tutorial-panel/arrow-step-8"));
  EXPECT_TRUE(game.Visible("assets-tutorial-panel/arrow-step-10"));
  EXPECT_EQ(game.TextOf("assets-tutorial-panel/dialog-text"),
            "The NFT market is within reach. Open the NFT tab.");
}

TEST(TutorialHintsScene, TheScreensDecorationsMoveOnlyWhileTheirScreenIsShown) {
  GameDriver game([](KeyValueStore& store) { AtLevel(store, 11); });
  Widget& money = game.Tree().GetAny("assets-screen/drifting-money");
  Widget& investors = game.Tree().GetAny("investors-screen/floating-investors");
  RawImage& backdrop = game.Tree().Get<RawImage>("assets-screen/backdrop");
  const Vector3 investorsAt = investors.Position();
  game.Frames(3);
  EXPECT_GT(money.Position().x, 0);
  EXPECT_GT(backdrop.Rect().x, 0);
  EXPECT_EQ(investors.Position(), investorsAt);
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  // Recorded after the press: the money need only stand still from here on, wherever it drifted
  // to, and need not return to its start as the arrow does.
  const Vector3 moneyAt = money.Position();
  game.Frames(3);
  EXPECT_EQ(money.Position(), moneyAt);
  EXPECT_GT(investors.Position().y, investorsAt.y);
}

}  // namespace
}  // namespace tycoon

namespace tycoon {
namespace {

// The consent dialog's picture floats while the dialog is up, and stands still once accepted.
TEST(TutorialHintsScene, TheConsentPictureFloatsWhileTheDialogIsUp) {
  testing::GameDriver game;
  Widget& picture = game.Tree().GetAny("privacy-policy/hero-image");
  game.Frames(2);
  EXPECT_GT(picture.Position().y, 0);
  ASSERT_TRUE(game.Press("privacy-policy/accept-button"));
  const Vector3 stopped = picture.Position();
  game.Frames(2);
  EXPECT_EQ(picture.Position(), stopped);
}

}  // namespace
}  // namespace tycoon
