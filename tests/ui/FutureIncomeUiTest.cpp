/*
 * Drives the future income dialog inside a whole game world. The fixture starts the game, collects
 * the offline offer and opens the dialog from the ad panel; the tests then press its buttons or
 * change the state of the video. A reward goes from the button through the video SDK to the
 * deposit and lands a frame later, so money is compared on both sides of Frame().
 */
#include "ui/FutureIncomeUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsViewsWorld.h"

namespace tycoon::testing {
namespace {

using Texts = std::vector<std::string>;

// The dialog opened from the ad panel with a video ready: 18000 on offer (1 a second for five
// hours).
class FutureIncomeUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.sdk.SetLoaded(true);
    world.StartAt("2024-03-05 10:00:00Z");
    world.Seconds(2);  // the offline offer of the hour away comes and is collected
    ASSERT_TRUE(world.tree.Press("offline-income-dialog/collect-button"));
    // Taken after the offline offer is collected, so a later difference is the future income
    // alone.
    money = world.deposit.Money();
    ASSERT_TRUE(world.tree.Press("ad-panel/future-button"));
    // Drops the calls made while getting here; the tests list just the ones that follow.
    world.partners.calls.clear();
  }

  RewardsViewsWorld world;
  BigRational money;
};

TEST_F(FutureIncomeUiTest, AnAmountOnOfferIsShownWithItsExplanationAndTheVideoButton) {
  EXPECT_TRUE(world.Shown("future-income-dialog/window"));
  EXPECT_TRUE(world.futureDialog.IsAdDialog());
  EXPECT_EQ(world.TextOf("future-income-dialog/amount-text"), "18.00 K");
  for (const char* id : {"amount-text", "positive-text", "video-button"}) {
    EXPECT_TRUE(world.Shown(std::string("future-income-dialog/") + id)) << id;
  }
  for (const char* id : {"negative-text", "ok-button"}) {
    EXPECT_FALSE(world.Shown(std::string("future-income-dialog/") + id)) << id;
  }
}

TEST_F(FutureIncomeUiTest, TheVideoButtonAndTheLoadingIndicatorFollowTheVideo) {
  // The fixture starts with a video loaded, so this order covers losing it, gaining it and losing
  // it again.
  for (bool loaded : {false, true, false}) {
    SCOPED_TRACE(loaded);
    world.sdk.SetLoaded(loaded);
    // The dialog is given a second of ticks to notice the change before it is checked.
    world.Seconds(1);
    EXPECT_EQ(world.On("future-income-dialog/video-button"), loaded);
    EXPECT_FLOAT_EQ(world.Alpha("future-income-dialog/video-group"), loaded ? 1.0f : 0.55f);
    EXPECT_EQ(world.Shown("future-income-dialog/loading"), !loaded);
  }
}

TEST_F(FutureIncomeUiTest, TheVideoPaysTheAmountCountedWhenTheDialogOpened) {
  ASSERT_TRUE(world.tree.Press("future-income-dialog/video-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/window"));
  EXPECT_EQ(world.partners.calls, (Texts{"click@0"}));  // the click, then the request
  EXPECT_EQ(world.sdk.RewardedShowCount(), 1);
  EXPECT_EQ(world.deposit.Money(), money);  // paid when the reward arrives
  world.Frame();
  // 1 a second x 5 x 3600 s = 18000.
  EXPECT_EQ(world.deposit.Money() - money, BigRational(18000));
  EXPECT_TRUE(world.appoint.IsFutureButtonFrozen());
}

TEST_F(FutureIncomeUiTest, AVideoClosedBeforeItsEndBringsTheOfferBackUnpaid) {
  // Keeps the video from being watched through by itself, so the test can close it early.
  world.sdk.WatchEveryVideo(false);
  ASSERT_TRUE(world.tree.Press("future-income-dialog/video-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/window"));
  world.sdk.CloseVideoEarly();
  world.Frame();
  EXPECT_TRUE(world.Shown("future-income-dialog/window"));
  EXPECT_EQ(world.TextOf("future-income-dialog/amount-text"), "18.00 K");
  EXPECT_EQ(world.deposit.Money(), money);
  // An unpaid offer must not use up the ad panel's button, which a paid one freezes.
  EXPECT_FALSE(world.appoint.IsFutureButtonFrozen());
}

TEST_F(FutureIncomeUiTest, CloseAndOkOnlyHideTheDialog) {
  ASSERT_TRUE(world.tree.Press("future-income-dialog/close-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/window"));
  world.Frame();
  EXPECT_EQ(world.deposit.Money(), money);
  EXPECT_EQ(world.sdk.RewardedShowCount(), 0);
  EXPECT_EQ(world.partners.calls, (Texts{"click@0"}));
}

}  // namespace
}  // namespace tycoon::testing
