#include "ui/AdvertisingPanelUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsViewsWorld.h"

namespace tycoon::testing {
namespace {

using Texts = std::vector<std::string>;

// The gold and the future-income button show the same three states, each by its own window.
TEST(AdvertisingPanelUiTest, GoldAndFutureButtonsShowLoadingReadyOrTheTimeTheyAreHeldBack) {
  struct Case {
    const char* name;
    const char* button;  // id prefix
    bool loaded;
    bool heldBack;
    bool on;
    bool badge;
    const char* text;
  };
  const Case cases[] = {
      {"gold ready", "gold", true, false, true, false, "Loading"},
      {"gold no video", "gold", false, false, false, true, "Loading"},
      // Three gold videos from 09:00 on: held back until 11:00; the second tick is at 10:00:01.
      {"gold held back", "gold", true, true, false, true, "00:59:59"},
      {"future ready", "future", true, false, true, false, "Loading"},
      {"future no video", "future", false, false, false, true, "Loading"},
      {"future held back", "future", true, true, false, true, "00:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardsViewsWorld w;
    const std::string prefix = std::string("ad-panel/") + c.button;
    const bool gold = std::string(c.button) == "gold";
    if (c.heldBack) {
      w.store.SetInt(gold ? Appoint::GoldCounterKey : Appoint::FutureCounterKey, gold ? 3 : 1);
      w.store.SetString(gold ? Appoint::GoldCounterDateKey : Appoint::FutureCounterDateKey,
                        "2024-03-05 09:00:00Z");
    }
    w.sdk.SetLoaded(c.loaded);
    w.StartAt("2024-03-05 10:00:00Z");
    w.Seconds(1);
    EXPECT_EQ(w.On(prefix + "-button"), c.on);
    EXPECT_FLOAT_EQ(w.Alpha(prefix + "-group"), c.on ? 1.0f : 0.25f);
    EXPECT_EQ(w.Shown(prefix + "-status-image"), c.badge);
    EXPECT_EQ(w.tree.Get<Text>(prefix + "-status-text").Content(), c.text);
  }
}

// No video for fifteen statuses in a row: the badges say none is to be had; one that comes
// puts loading back for the next wait.
TEST(AdvertisingPanelUiTest, AfterAWhileWithoutAVideoTheBadgesSayNoneIsAvailable) {
  RewardsViewsWorld world;
  world.sdk.SetLoaded(false);
  world.StartAt("2024-03-05 10:00:00Z");  // the first status at the start
  const auto badges = [&] {
    return Texts{world.TextOf("ad-panel/gold-status-text"), world.TextOf("ad-panel/future-status-text")};
  };
  world.Seconds(AdvertisingPanelUi::NoVideoAfterStatuses - 2);
  EXPECT_EQ(badges(), (Texts{"Loading", "Loading"}));
  world.Seconds(1);
  EXPECT_EQ(badges(), (Texts{"No video now", "No video now"}));
  EXPECT_FALSE(world.On("ad-panel/gold-button"));
  world.sdk.SetLoaded(true);
  world.Seconds(1);
  EXPECT_TRUE(world.On("ad-panel/gold-button"));
  world.sdk.SetLoaded(false);
  world.Seconds(1);
  EXPECT_EQ(badges(), (Texts{"Loading", "Loading"}));
}

TEST(AdvertisingPanelUiTest, TheThirdGoldVideoHoldsTheButtonBackUntilTheNextLoadStatusAfterTheWindow) {
  RewardsViewsWorld world;
  world.sdk.SetLoaded(true);
  world.StartAt("2024-03-05 09:59:00Z");
  for (const char* time : {"2024-03-05 10:00:00Z", "2024-03-05 10:30:00Z", "2024-03-05 11:00:00Z"}) {
    world.ticker.GoTo(time);
    ASSERT_TRUE(world.tree.Press("ad-panel/gold-button")) << time;
    world.Frame();
  }
  ASSERT_EQ(world.Gold(), "18");
  world.ticker.RunUntil("2024-03-05 11:00:00Z");
  // Two hours from the first video, of which one has gone.
  EXPECT_EQ(world.TextOf("ad-panel/gold-status-text"), "01:00:00");
  EXPECT_FALSE(world.On("ad-panel/gold-button"));
  EXPECT_TRUE(world.Shown("ad-panel/gold-status-image"));
  EXPECT_FALSE(world.tree.Press("ad-panel/gold-button"));
  EXPECT_TRUE(world.On("ad-panel/future-button"));  // the other window is not touched

  world.ticker.RunUntil("2024-03-05 11:59:59Z");
  EXPECT_EQ(world.TextOf("ad-panel/gold-status-text"), "00:00:01");
  // At 12:00 the window ends after the load status of that second: the badge keeps its time
  // until the next one.
  world.Seconds(1);
  EXPECT_EQ(world.TextOf("ad-panel/gold-status-text"), "00:00:01");
  EXPECT_FALSE(world.On("ad-panel/gold-button"));
  world.Seconds(1);
  EXPECT_EQ(world.TextOf("ad-panel/gold-status-text"), "Loading");
  EXPECT_TRUE(world.On("ad-panel/gold-button"));
  EXPECT_FALSE(world.Shown("ad-panel/gold-status-image"));
}

// A window that began a minute before the start, at each step, with and without a video.
TEST(AdvertisingPanelUiTest, TheAcceleratorNamesTheNextStepAndShowsTheTimeLeft) {
  struct Case {
    int step;
    bool loaded;
    const char* label;
    bool on;
    bool loading;
    const char* time;  // null: the status objects are hidden
  };
  const Case cases[] = {
      {0, true, "5 min", true, false, nullptr},
      {0, false, "5 min", false, true, nullptr},
      {1, true, "15 min", true, false, "00:04:00"},
      {2, false, "30 min", false, true, "00:14:00"},
      {3, true, "60 min", true, false, "00:29:00"},
      {3, false, "60 min", false, true, "00:29:00"},
      // At the maximum the button stays off even with a video, and the loading indicator is
      // left alone.
      {4, true, "Maximum", false, false, "00:59:00"},
      {4, false, "Maximum", false, false, "00:59:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << (c.loaded ? " loaded" : " no video"));
    RewardsViewsWorld w;
    w.store.SetInt(IncomeMultiplier::AcceleratorCounterKey, c.step);
    w.store.SetString(IncomeMultiplier::AcceleratorCounterDateKey, "2024-03-05 09:59:00Z");
    w.sdk.SetLoaded(c.loaded);
    w.StartAt("2024-03-05 10:00:00Z");
    EXPECT_EQ(w.TextOf("ad-panel/accelerator-label"), c.label);
    EXPECT_EQ(w.On("ad-panel/accelerator-button"), c.on);
    EXPECT_FLOAT_EQ(w.Alpha("ad-panel/accelerator-group"), c.on ? 1.0f : 0.25f);
    EXPECT_EQ(w.Shown("ad-panel/accelerator-loading"), c.loading);
    EXPECT_EQ(w.Shown("ad-panel/accelerator-status"), c.time != nullptr);
    EXPECT_EQ(w.Shown("ad-panel/accelerator-time"), c.time != nullptr);
    if (c.time) {
      EXPECT_EQ(w.TextOf("ad-panel/accelerator-time-text"), c.time);
    }
  }
}

TEST(AdvertisingPanelUiTest, FourAcceleratorVideosReachTheMaximumAndTheWindowRunsOut) {
  RewardsViewsWorld world;
  world.sdk.SetLoaded(true);
  world.StartAt("2024-03-05 12:00:00Z");
  for (const char* label : {"15 min", "30 min", "60 min", "Maximum"}) {
    ASSERT_TRUE(world.tree.Press("ad-panel/accelerator-button"));
    world.Frame();
    world.Seconds(1);
    EXPECT_EQ(world.TextOf("ad-panel/accelerator-label"), label);
  }
  EXPECT_EQ(world.accelerator.AcceleratorCounter(), 4);
  EXPECT_FALSE(world.On("ad-panel/accelerator-button"));
  EXPECT_EQ(world.TextOf("ad-panel/accelerator-time-text"), "00:59:56");
  world.ticker.RunUntil("2024-03-05 13:00:00Z");
  EXPECT_FALSE(world.Shown("ad-panel/accelerator-status"));
  EXPECT_EQ(world.TextOf("ad-panel/accelerator-label"), "5 min");
  EXPECT_TRUE(world.On("ad-panel/accelerator-button"));
}

// Each press asks the coordinator first and then plays the click.
TEST(AdvertisingPanelUiTest, EachButtonAsksForItsVideoThenClicks) {
  struct Case {
    const char* button;
    RewardType pending;
  };
  const Case cases[] = {
      {"ad-panel/gold-button", RewardType::IncreaseGold},
      {"ad-panel/accelerator-button", RewardType::MultiplyMoney},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    RewardsViewsWorld w;
    w.sdk.SetLoaded(true);
    w.StartAt("2024-03-05 10:00:00Z");
    ASSERT_TRUE(w.tree.Press(c.button));
    EXPECT_EQ(w.appoint.CurrentReward(), c.pending);
    EXPECT_EQ(w.partners.calls, (Texts{"click@1"}));
  }
}

TEST(AdvertisingPanelUiTest, TheFutureButtonOpensTheDialogWithTheCountedOffer) {
  RewardsViewsWorld world;
  world.sdk.SetLoaded(true);
  world.StartAt("2024-03-05 10:00:00Z");
  ASSERT_TRUE(world.tree.Press("ad-panel/future-button"));
  // No video is shown for the count itself; the dialog's button asks for it.
  EXPECT_EQ(world.partners.calls, (Texts{"click@0"}));
  EXPECT_TRUE(world.Shown("future-income-dialog/window"));
  EXPECT_EQ(world.TextOf("future-income-dialog/amount-text"), "18.00 K");  // 1 a second, 5 hours
}

// Not automated: nothing to earn. The dialog explains, offers only OK, and its loading indicator
// stays hidden whatever the video does.
TEST(AdvertisingPanelUiTest, TheFutureButtonWithoutAnAutomatedMineOpensTheExplanation) {
  RewardsViewsWorld world;
  world.store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 3), 0);
  world.sdk.SetLoaded(true);
  world.StartAt("2024-03-05 10:00:00Z");
  ASSERT_TRUE(world.tree.Press("ad-panel/future-button"));
  EXPECT_TRUE(world.Shown("future-income-dialog/window"));
  EXPECT_TRUE(world.Shown("future-income-dialog/negative-text"));
  EXPECT_TRUE(world.Shown("future-income-dialog/ok-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/positive-text"));
  EXPECT_FALSE(world.Shown("future-income-dialog/amount-text"));
  EXPECT_FALSE(world.Shown("future-income-dialog/video-button"));
  for (bool loaded : {false, true}) {
    world.sdk.SetLoaded(loaded);
    world.Seconds(1);
    EXPECT_FALSE(world.Shown("future-income-dialog/loading")) << loaded;
  }
  ASSERT_TRUE(world.tree.Press("future-income-dialog/ok-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/window"));
}

TEST(AdvertisingPanelUiTest, TheFutureButtonWithoutAVideoOpensNothing) {
  RewardsViewsWorld world;
  world.sdk.SetLoaded(true);
  world.StartAt("2024-03-05 10:00:00Z");
  world.sdk.SetLoaded(false);  // gone between two ticks: the button is still on
  ASSERT_TRUE(world.tree.Press("ad-panel/future-button"));
  EXPECT_FALSE(world.Shown("future-income-dialog/window"));
  EXPECT_FALSE(world.deposit.FutureIncome().has_value());
}

TEST(AdvertisingPanelUiTest, AHiddenPanelFollowsNothingAndSubscribesOnceWhenShownAgain) {
  RewardsViewsWorld world;
  world.StartAt("2024-03-05 10:00:00Z");
  Widget& panel = world.tree.GetAny("ad-panel");
  const std::size_t loadedSubscribers = world.appoint.IsAdLoadedEvent.SubscriberCount();
  panel.SetActive(false);
  EXPECT_EQ(world.appoint.IsAdLoadedEvent.SubscriberCount(), loadedSubscribers - 1);
  EXPECT_EQ(world.appoint.GoldAdTimeEvent.SubscriberCount(), 0u);
  EXPECT_EQ(world.accelerator.AcceleratorTimeEvent.SubscriberCount(), 0u);
  world.sdk.SetLoaded(true);
  world.Seconds(1);
  EXPECT_FALSE(world.tree.Get<Button>("ad-panel/gold-button").Enabled());

  for (int i = 0; i < 3; ++i) {
    panel.SetActive(true);
    panel.SetActive(i == 2);
  }
  EXPECT_EQ(world.appoint.IsAdLoadedEvent.SubscriberCount(), loadedSubscribers);
  world.Seconds(1);
  ASSERT_TRUE(world.tree.Press("ad-panel/gold-button"));
  EXPECT_EQ(world.partners.calls, (Texts{"click@1"}));
  EXPECT_EQ(world.sdk.RewardedShowCount(), 1);
}

}  // namespace
}  // namespace tycoon::testing
