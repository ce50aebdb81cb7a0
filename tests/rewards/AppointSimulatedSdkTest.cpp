/*
 * Plays seven rewarded-video requests through the coordinator with an SDK that reports from its
 * own thread, and checks that a video watched to its end pays once, on the main thread, and that
 * the others pay nothing. What the SDK thread posts waits in the dispatcher until a frame runs, so
 * the test waits by running frames. Ad impressions serve as the running record of payments, and
 * the wallet, accelerator and mine are checked for the totals at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analytics/GameAnalytics.h"
#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "engine/Subscriptions.h"
#include "platform/native/SimulatedAdSdk.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "services/MainThreadDispatcher.h"
#include "support/TickingClock.h"
#include "support/WaitFor.h"

namespace tycoon {
namespace {

using namespace std::chrono_literals;

// The coordinator with the simulated SDK, which loads, shows and reports on a thread of its
// own; frames run on this thread as the game's main thread.
class AppointSimulatedSdkTest : public ::testing::Test {
 protected:
  AppointSimulatedSdkTest() {
    // From here on a Tick of the loop, made on this thread, runs what other threads have posted.
    dispatcher.AttachTo(ticker.loop, subscriptions);
    // The mine is open but not automated, so the manager hired later shows as a change.
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 5), 1);
    analytics.Start();
    analyticsSdk.CompleteChecks(AnalyticsDependencyStatus::Available);
    ticker.StartAt("2024-03-05 12:00:00Z");
    mine.Awake();
    deposit.SetMines({&mine});
    deposit.Start();
    accelerator.Start();
    mine.Start();
    subscriptions.Add(appoint.RewardEvent, [this] {
      // Once a delivery comes on another thread, the flag stays false for the rest of the test.
      deliveredOnMainThread = deliveredOnMainThread && std::this_thread::get_id() == main;
      ++deliveries;
    });
    appoint.Start();
  }

  static MineData Data() {
    MineData data;
    data._incomeString = "10";
    data._upgradeCostString = "5";
    data._duration = 100;
    data._saveId = 5;
    data._upgrade2MultiplierInt = 2;
    data._insiderAsset._multiplier = 3;
    return data;
  }
  // Runs frames, as the game does, until the condition holds.
  bool FramesUntil(const std::function<bool()>& condition) {
    return testing::WaitFor([&] {
      // The frame comes before the check, because a condition that waits for a delivery cannot
      // become true while no frame runs.
      ticker.loop.Tick(1.0 / 60.0);
      return condition();
    });
  }
  std::size_t AdImpressions() const {
    std::size_t n = 0;
    for (const auto& e : analyticsSdk.Events()) n += e.name == "ad_impression" ? 1 : 0;
    return n;
  }

  // Declared before the SDK so that it outlives the SDK's thread, which writes to it.
  CapturingLog log;
  std::thread::id main = std::this_thread::get_id();
  testing::TickingClock ticker;
  MainThreadDispatcher dispatcher;  // before the SDK and the coordinator that post to it
  MemoryKeyValueStore store;
  ScriptedAnalyticsSdk analyticsSdk;
  Analytics::GameAnalytics analytics{analyticsSdk};
  SimulatedAdSdk sdk{{.loadDelay = 2ms, .videoLength = 3ms, .closeAfter = 2ms}};
  Deposit deposit{store, ticker.clock, ticker.loop.Routines()};
  IncomeMultiplier accelerator{store, ticker.clock, ticker.loop.Routines()};
  Mine mine{Data(), store, ticker.loop.Routines(), deposit, EconomyPartners{&accelerator}};
  Appoint appoint{store,
                  ticker.clock,
                  ticker.loop.Routines(),
                  sdk,
                  "a8a3917e6492476bea56dfd237d0f305cdc8a30de3c151ec",
                  deposit,
                  accelerator,
                  Analytics::GameAnalytics::Registered(),
                  dispatcher};
  bool deliveredOnMainThread = true;
  int deliveries = 0;
  // Declared last, so it is destroyed before the objects whose events it is subscribed to.
  Subscriptions subscriptions;
};

TEST_F(AppointSimulatedSdkTest, AVideoWatchedToItsEndPaysOnceOnTheMainThreadAndNoOtherPays) {
  ASSERT_TRUE(FramesUntil([&] { return log.Count("onInitializationFinished: 0 errors") == 1; }));
  EXPECT_TRUE(sdk.IsBannerShown());
  EXPECT_TRUE(sdk.IsMuted());
  EXPECT_EQ(sdk.AdTypes(), 647);

  struct Case {
    std::string name;
    std::function<void()> request;
    SimulatedAdSdk::Outcome outcome;
    const char* lastCall;  // the SDK's last report about this video
    bool paid;
  };
  const Case cases[] = {
      {"accelerator", [&] { appoint.TurnMultiplyMoney(); }, SimulatedAdSdk::Outcome::Finish,
       "onRewardedVideoClosed", true},
      {"offline", [&] { appoint.IncreaseOfflineIncome(); }, SimulatedAdSdk::Outcome::CloseEarly,
       "onRewardedVideoClosed", false},
      {"gold", [&] { appoint.IncreaseGold(); }, SimulatedAdSdk::Outcome::Finish,
       "onRewardedVideoClosed", true},
      {"future", [&] {
         appoint.CountFutureIncome();
         appoint.GetFutureIncome();
       }, SimulatedAdSdk::Outcome::FailToShow, "onRewardedVideoShowFailed", false},
      {"manager", [&] { appoint.HireManager(mine); }, SimulatedAdSdk::Outcome::Finish,
       "onRewardedVideoClosed", true},
      {"optimizer", [&] { appoint.HireOptimizer(mine); }, SimulatedAdSdk::Outcome::CloseEarly,
       "onRewardedVideoClosed", false},
      {"insider", [&] { appoint.HireInsider(mine); }, SimulatedAdSdk::Outcome::Finish,
       "onRewardedVideoClosed", true},
  };
  std::size_t impressions = 0;
  for (const Case& c : cases) {
    // A request made with no video loaded would drop its reward at once, so the load has to come
    // first.
    ASSERT_TRUE(FramesUntil([&] { return appoint.IsRewardedLoaded(); })) << c.name;
    sdk.SetOutcome(c.outcome);
    // Earlier videos have logged the same line, so this video's report can be told only by a rise
    // above the count taken before the request.
    const std::size_t reports = log.Count(c.lastCall);
    c.request();
    ASSERT_NE(appoint.CurrentReward(), RewardType::None) << c.name;
    // Wait for the SDK's last word on this video; the SDK thread logs it before it queues what
    // follows, so run frames until the pending reward is settled, and a few more for a late pay.
    ASSERT_TRUE(FramesUntil([&] { return log.Count(c.lastCall) > reports; })) << c.name;
    EXPECT_TRUE(FramesUntil([&] { return appoint.CurrentReward() == RewardType::None; }))
        << c.name;
    for (int i = 0; i < 3; ++i) ticker.loop.Tick(1.0 / 60.0);
    // The expected total grows for a paid video and stays put for an unpaid one, so a missing, a
    // doubled and an undue payment all fail the next check.
    if (c.paid) ++impressions;
    EXPECT_EQ(AdImpressions(), impressions) << c.name << (c.paid ? " paid once" : " paid");
  }
  EXPECT_TRUE(deliveredOnMainThread);
  EXPECT_EQ(deliveries, 4);  // each video watched to its end
  EXPECT_EQ(accelerator.AcceleratorCounter(), 1);
  EXPECT_EQ(deposit.Gold().WholePart().str(), "6");
  EXPECT_EQ(appoint.FutureCounter(), 0);
  // The base income is 10 and the insider multiplies it by 3; had the optimizer been hired too,
  // its factor of 2 would have made it 60.
  EXPECT_EQ(mine.Income().WholePart().str(), "30");  // the insider, not the optimizer
  EXPECT_TRUE(mine.IsAutomated());
}

}  // namespace
}  // namespace tycoon
