/*
 * Checks the two buttons that swap the assets and investors screens, along with their pictures,
 * the background and the switch sound. Each world is built over a store that already holds a
 * tutorial level, because that level decides whether the buttons are visible. Choosing the other
 * screen switches and plays one sound; choosing the current one only opens a dialog that names it
 * and blocks the panel until its OK. The last tests cover changes while the world runs: the
 * tutorial reaching level 8, and the panel being hidden and shown again.
 */
#include "ui/BottomPanelUi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreensWorld.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

class BottomPanelUiTest : public ::testing::Test {
 protected:
  // Past the tutorial, so that both buttons are there.
  void SetUp() override { store.SetInt("TutorialLevelKey", 11); }

  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(BottomPanelUiTest, SwitchingToInvestorsAndBackSwapsScreensPicturesAndBackground) {
  ScreensWorld world(store, clock);
  world.Start();
  EXPECT_TRUE(world.Visible("assets-screen"));
  EXPECT_FALSE(world.Visible("investors-screen"));
  // The state after Start is pinned first, so that the checks after the press prove a change and
  // not a value that was there all along.
  EXPECT_EQ(world.PictureOf("background"), "bg-assets");

  ASSERT_TRUE(world.Press("bottom-panel/investors-button"));
  EXPECT_FALSE(world.Visible("assets-screen"));
  EXPECT_TRUE(world.Visible("investors-screen"));
  EXPECT_EQ(world.PictureOf("bottom-panel/investors-image"), "bottom-on");
  EXPECT_EQ(world.PictureOf("bottom-panel/assets-image"), "bottom-off");
  EXPECT_EQ(world.PictureOf("background"), "bg-investors");
  // The selected flag is checked apart from the picture, on both buttons, so that two selected
  // buttons or none would be noticed.
  EXPECT_TRUE(world.tree.Get<Button>("bottom-panel/investors-button").Selected());
  EXPECT_FALSE(world.tree.Get<Button>("bottom-panel/assets-button").Selected());

  // The Investors screen is marked current, so Assets can be chosen again.
  ASSERT_TRUE(world.Press("bottom-panel/assets-button"));
  EXPECT_TRUE(world.Visible("assets-screen"));
  EXPECT_FALSE(world.Visible("investors-screen"));
  EXPECT_EQ(world.PictureOf("bottom-panel/assets-image"), "bottom-on");
  EXPECT_EQ(world.PictureOf("bottom-panel/investors-image"), "bottom-off");
  EXPECT_EQ(world.PictureOf("background"), "bg-assets");
  EXPECT_TRUE(world.tree.Get<Button>("bottom-panel/assets-button").Selected());
  EXPECT_FALSE(world.tree.Get<Button>("bottom-panel/investors-button").Selected());
  // One sound for each of the two switches, and none from Start.
  EXPECT_EQ(world.SwitchSounds(), 2);
}

TEST_F(BottomPanelUiTest, ChoosingTheCurrentScreenOnlyNamesItWithoutASound) {
  using Screen = DialogController::CurrentScreenEnum;
  ScreensWorld world(store, clock);
  world.Start();
  std::vector<Screen> asked;
  Subscriptions held;
  held.Add(world.dialogs.CurrentScreenDialogEvent, [&](Screen s) { asked.push_back(s); });
  CapturingLog log;

  world.Press("bottom-panel/assets-button");
  EXPECT_TRUE(world.Visible("assets-screen"));
  EXPECT_EQ(world.SwitchSounds(), 0);
  // The dialog blocks the panel beneath it until its OK.
  EXPECT_FALSE(world.Press("bottom-panel/investors-button"));
  ASSERT_TRUE(world.Press("current-screen-dialog/ok-button"));

  // The first press switches to Investors; the second finds it current and only names it. That
  // makes two requests in all, Assets from the earlier press and Investors from this one, but a
  // single sound.
  world.Press("bottom-panel/investors-button");
  world.Press("bottom-panel/investors-button");
  EXPECT_TRUE(world.Visible("investors-screen"));
  EXPECT_EQ(world.SwitchSounds(), 1);  // the switch only
  EXPECT_EQ(asked, (std::vector<Screen>{Screen::AssetScreen, Screen::InvestorsScreen}));
  EXPECT_EQ(log.Count("[DialogController] show dialog AssetScreen"), 1u);
  EXPECT_EQ(log.Count("[DialogController] show dialog InvestorsScreen"), 1u);
}

TEST_F(BottomPanelUiTest, ButtonsAreHiddenThroughTutorialLevelsOneToSeven) {
  // The hidden range is exactly 1 to 7. Levels of 0 and below show the buttons just as levels from
  // 8 upwards do, so the rule is not a plain "at least 8".
  const struct {
    std::int32_t level;
    bool shown;
  } cases[] = {{-5, true}, {0, true}, {1, false}, {4, false}, {7, false},
               {8, true},  {10, true}, {11, true}, {40, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    MemoryKeyValueStore fresh;
    fresh.SetInt("TutorialLevelKey", c.level);
    ScreensWorld world(fresh, clock);
    world.Start();
    EXPECT_EQ(world.Visible("bottom-panel/assets-button"), c.shown);
    EXPECT_EQ(world.Visible("bottom-panel/investors-button"), c.shown);
    // Press reports whether the press got through, so a hidden button must also refuse it and not
    // merely be invisible.
    EXPECT_EQ(world.Press("bottom-panel/investors-button"), c.shown);
  }
}

TEST_F(BottomPanelUiTest, TheButtonsAppearWhenTheTutorialReachesLevelEight) {
  store.SetInt("TutorialLevelKey", 7);
  ScreensWorld world(store, clock);
  world.Start();
  EXPECT_FALSE(world.Visible("bottom-panel/investors-button"));
  // This income takes the tutorial from level 7 to 8. The world is not rebuilt in between, so the
  // buttons have to appear in response to the level change itself.
  world.Wallet().GetIncomeFromMine(BigRational(25000000));
  EXPECT_EQ(world.tutorial.TutorialLevel(), 8);
  EXPECT_TRUE(world.Visible("bottom-panel/investors-button"));
}

TEST_F(BottomPanelUiTest, HidingAndShowingThePanelSubscribesItOnce) {
  ScreensWorld world(store, clock);
  world.Start();
  // Taken while the panel is shown, so the count includes the panel's own subscription next to
  // those of other listeners.
  const std::size_t before = world.tutorial.TutorialLevelChanged.SubscriberCount();
  Widget& panel = world.tree.GetAny("bottom-panel");
  for (int i = 0; i < 3; ++i) {
    panel.SetActive(false);
    // Exactly one listener goes away with the panel. If hiding left it attached and showing added
    // another, three rounds would end at before + 3.
    EXPECT_EQ(world.tutorial.TutorialLevelChanged.SubscriberCount(), before - 1);
    EXPECT_EQ(world.tree.Get<Button>("bottom-panel/assets-button").Pressed.SubscriberCount(), 0u);
    panel.SetActive(true);
  }
  EXPECT_EQ(world.tutorial.TutorialLevelChanged.SubscriberCount(), before);
  world.Press("bottom-panel/investors-button");
  // A handler attached more than once to the button would not show in the tutorial count above; a
  // single press giving a single sound covers that side.
  EXPECT_EQ(world.SwitchSounds(), 1);
}

}  // namespace
}  // namespace tycoon::testing
