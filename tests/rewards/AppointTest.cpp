/*
 * Drives the coordinator with a scripted SDK and hand-set time, and checks what a rewarded video
 * pays, what an unwatched one leaves alone, and how the gold and future-income counters open and
 * close their two-hour windows. A request marks one reward as pending and shows a video; the SDK's
 * reports are queued and take effect at the next frame, so a test ends a video and then calls
 * Frame(). StartAt starts the models before the coordinator, while StartAppoint replaces just the
 * coordinator over the same store to play a restart.
 */
#include "rewards/Appoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analytics/GameAnalytics.h"
#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "rewards/IncomeMultiplier.h"
#include "services/MainThreadDispatcher.h"
#include "support/TickingClock.h"

namespace tycoon {
namespace {

using Analytics::GameAnalytics;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

constexpr char Key[] = "a8a3917e6492476bea56dfd237d0f305cdc8a30de3c151ec";

std::string Whole(const BigRational& amount) { return amount.WholePart().str(); }

// The factors 2 and 3 differ so that the income tells who was hired: 1000 with nobody, 2000 with
// the optimizer, 6000 with optimizer and insider.
MineData MineWithId(std::int32_t saveId) {
  MineData data;
  data._incomeString = "1000";
  data._upgradeCostString = "5";
  data._duration = 1000;  // 1 per second, and no cycle ends while a test runs
  data._upgrade2MultiplierInt = 2;
  data._saveId = saveId;
  data._insiderAsset._multiplier = 3;
  // Paying by advertising makes the mine's own HireManager() and HireOptimizer() go through the
  // coordinator and a video.
  for (BoostCurrency* currency : {&data._managerAsset._currency, &data._optimizerAsset._currency,
                                  &data._insiderAsset._currency}) {
    *currency = BoostCurrency::Advertising;
  }
  return data;
}

// The coordinator among the real wallet, accelerator and mines, with a scripted SDK and
// analytics that are ready. Mine 3 is open and automated; mine 12 is open and has no staff.
class AppointTest : public ::testing::Test {
 protected:
  AppointTest() {
    dispatcher.AttachTo(ticker.loop, dispatch);
    // Saved here, in the constructor, so that the mines find their state when StartAt wakes them.
    for (std::int32_t id : {3, 12}) store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 3), 1);
    analytics.Start();
    analyticsSdk.CompleteChecks(AnalyticsDependencyStatus::Available);
  }

  // Starts every model with the first tick at `time`; the wallet last saw money an hour before.
  void StartAt(const std::string& time) {
    ticker.StartAt(time);
    // This must follow ticker.StartAt, because it is worked out from the new time. The hour is
    // what gives mine 3 its offline income: 3600 seconds at 1 a second.
    DateUtils::SetDateTime(store, SaveKeys::TimeKey, clock.UtcNow() - std::chrono::hours(1));
    mine3.Awake();
    mine12.Awake();
    deposit.SetMines({&mine3, &mine12});
    deposit.Start();
    accelerator.Start();
    mine3.Start();
    mine12.Start();
    StartAppoint();
  }
  // A new coordinator on the same store: the game started again.
  void StartAppoint() {
    // The order matters: the handlers leave while the old events still exist, and the old
    // coordinator, whose end leaves the SDK without a listener, is gone before the new one
    // registers itself.
    subscriptions.Clear();
    appoint.reset();
    appoint = std::make_unique<Appoint>(store, clock, routines, sdk, Key, deposit, accelerator,
                                        GameAnalytics::Registered(),
                                        dispatcher);
    // The partners hold a plain pointer to the coordinator, so both mines must be given the new
    // one before they ask for a video again.
    partners.appoint = appoint.get();
    mine3.SetPartners(partners);
    mine12.SetPartners(partners);
    goldTimes.clear();
    futureTimes.clear();
    loaded.clear();
    subscriptions.Add(appoint->GoldAdTimeEvent, [this](std::int32_t s) { goldTimes.push_back(s); });
    subscriptions.Add(appoint->FutureAdTimeEvent,
                      [this](std::int32_t s) { futureTimes.push_back(s); });
    subscriptions.Add(appoint->IsAdLoadedEvent, [this](bool b) { loaded.push_back(b); });
    // Started last, because it publishes a first value to the three events above before any
    // further tick, and the handlers must be there to record it.
    appoint->Start();
  }
  // The next frame: the dispatcher's run delivers what was posted.
  void Frame() { ticker.loop.Tick(1.0 / 60.0); }
  // A gold video at `time`, watched to its end and delivered at once.
  void GoldVideoAt(const std::string& time) {
    // The caller must have set a video as loaded; otherwise the request shows nothing and no gold
    // is paid.
    ticker.GoTo(time);
    appoint->IncreaseGold();
    sdk.FinishVideo();
    Frame();
  }
  // The SDK's reports come on its own thread.
  void OnSdkThread(const std::function<void(RewardedVideoListener&)>& report) {
    // The thread is joined before returning, so the report has been made in full and what it
    // posted is all that is left for the next frame.
    std::thread([&] { report(*sdk.Listener()); }).join();
  }
  Texts AdEvents() const {
    Texts names;
    for (const auto& e : analyticsSdk.Events()) {
      // The first parameter carries the name: the ad's for an impression, such as ad_manager, or
      // the hire's for a promotion, such as manager_12. An event without a text in first place
      // would throw here.
      names.push_back(std::get<std::string>(e.parameters.at(0).value));
    }
    return names;
  }
  // The default of -99 tells a key that was never written from a saved 0. The overload for a
  // mine's key does not make that difference and gives 0 for both.
  std::int32_t Saved(std::string_view key) const { return store.GetInt(key, -99); }
  std::int32_t Saved(std::string_view key, std::int32_t id) const {
    return store.GetInt(SaveKeys::ForObject(key, id), 0);
  }

  testing::TickingClock ticker;
  MainThreadDispatcher dispatcher;  // before the coordinators that post to it
  ManualClock& clock = ticker.clock;
  RoutineScheduler& routines = ticker.loop.Routines();
  MemoryKeyValueStore store;
  ScriptedAdSdk sdk;
  ScriptedAnalyticsSdk analyticsSdk;
  GameAnalytics analytics{analyticsSdk};
  Deposit deposit{store, clock, routines};
  IncomeMultiplier accelerator{store, clock, routines};
  std::unique_ptr<Appoint> appoint;
  // The coordinator is built later than the mines, so its place stays empty until StartAppoint
  // fills it in.
  EconomyPartners partners{&accelerator, nullptr, nullptr, nullptr, &analytics, nullptr};
  Mine mine3{MineWithId(3), store, routines, deposit, partners};
  Mine mine12{MineWithId(12), store, routines, deposit, partners};
  Ints goldTimes, futureTimes;
  std::vector<bool> loaded;
  Subscriptions subscriptions;
  // Kept apart from the subscriptions above, which StartAppoint clears: the dispatcher must stay
  // attached to the loop when the coordinator is replaced.
  Subscriptions dispatch;
};

TEST_F(AppointTest, StartLoadsTheCountersAndStartsTheSdkInOrder) {
  store.SetInt(Appoint::GoldCounterKey, 2);
  store.SetInt(Appoint::FutureCounterKey, 0);
  StartAt("2024-03-05 10:00:00Z");
  EXPECT_EQ(sdk.Calls(), (Texts{"mute on", "initialize 647", "listener set", "show 16"}));
  EXPECT_EQ(sdk.AppKey(), Key);
  EXPECT_EQ(sdk.Listener(), appoint.get());
  EXPECT_EQ(sdk.InitializationListener(), appoint.get());
  EXPECT_EQ(appoint->GoldCounter(), 2);
  // Two gold videos are counted and the button freezes at three.
  EXPECT_FALSE(appoint->IsGoldButtonFrozen());
  EXPECT_EQ(appoint->CurrentReward(), RewardType::None);
  EXPECT_EQ(loaded, (std::vector<bool>{false}));
  // The value -1 says that no window holds the button back; otherwise the event carries the
  // seconds left.
  EXPECT_EQ(goldTimes, (Ints{-1}));
  EXPECT_EQ(futureTimes, (Ints{-1}));
  sdk.SetLoaded(true);
  ticker.Second();
  EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
}

TEST_F(AppointTest, EveryRewardIsDeliveredAtTheFrameAfterItsVideoFinishedWithItsAnalyticsEvents) {
  StartAt("2024-03-05 10:00:00Z");
  ticker.Second();
  ticker.Second();  // the wallet has counted the offline hour: 3600 from mine 3
  ASSERT_TRUE(deposit.OfflineIncome().has_value());
  ASSERT_EQ(Whole(*deposit.OfflineIncome()), "3600");
  sdk.SetLoaded(true);
  appoint->CountFutureIncome();
  // Five hours of mine 3 at 1 a second; mine 12 has no manager and adds nothing.
  ASSERT_EQ(Whole(*deposit.FutureIncome()), "18000");

  struct Case {
    std::string name;
    std::function<void()> request;
    RewardType pending;
    std::function<void()> check;
    Texts events;
  };
  // Taken after the offline hour was counted but before it is claimed. The checks below build on
  // it, which works because no mine cycle ends during the test and the videos are the only source
  // of money.
  const std::string money = Whole(deposit.Money());
  // The cases share one game and depend on their order: the future case expects the tripled
  // offline income (3 * 3600 = 10800) to be in the wallet already, and the insider's 6000 contains
  // the optimizer's doubling.
  const Case cases[] = {
      {"accelerator", [&] { appoint->TurnMultiplyMoney(); }, RewardType::MultiplyMoney,
       [&] { EXPECT_EQ(accelerator.AcceleratorCounter(), 1); }, {"ad_multiplier"}},
      {"offline", [&] { appoint->IncreaseOfflineIncome(); }, RewardType::OfflineIncome,
       [&] { EXPECT_EQ(Whole(deposit.Money()), std::to_string(std::stoi(money) + 10800)); },
       {"ad_offline"}},
      {"gold", [&] { appoint->IncreaseGold(); }, RewardType::IncreaseGold,
       [&] {
         EXPECT_EQ(Whole(deposit.Gold()), "6");
         EXPECT_EQ(Saved(Appoint::GoldCounterKey), 1);
         EXPECT_EQ(store.GetString(Appoint::GoldCounterDateKey, ""), "2024-03-05 10:00:02Z");
       },
       {"ad_gold"}},
      {"future", [&] { appoint->GetFutureIncome(); }, RewardType::FutureIncome,
       [&] {
         EXPECT_EQ(Whole(deposit.Money()), std::to_string(std::stoi(money) + 10800 + 18000));
         EXPECT_EQ(Saved(Appoint::FutureCounterKey), 1);
         EXPECT_TRUE(appoint->IsFutureButtonFrozen());
       },
       {"ad_future"}},
      {"manager", [&] { mine12.HireManager(); }, RewardType::HireManager,
       [&] { EXPECT_EQ(Saved(SaveKeys::IsAutomatedKey, 12), 1); }, {"ad_manager", "manager_12"}},
      {"optimizer", [&] { mine12.HireOptimizer(); }, RewardType::HireOptimizer,
       [&] { EXPECT_EQ(Whole(mine12.Income()), "2000"); }, {"ad_optimizer", "optimizer_12"}},
      {"insider", [&] { appoint->HireInsider(mine12); }, RewardType::HireInsider,
       [&] { EXPECT_EQ(Whole(mine12.Income()), "6000"); }, {"ad_insider", "insider_12"}},
  };
  int shows = 0;
  for (const Case& c : cases) {
    analyticsSdk.ClearEvents();
    c.request();
    EXPECT_EQ(sdk.RewardedShowCount(), ++shows) << c.name;
    EXPECT_EQ(appoint->CurrentReward(), c.pending) << c.name;
    // The report that a video is showing must not pay, even after a frame has run.
    OnSdkThread([](RewardedVideoListener& l) { l.onRewardedVideoShown(); });
    Frame();
    EXPECT_EQ(appoint->CurrentReward(), c.pending) << c.name << ": paid while the video plays";
    EXPECT_TRUE(analyticsSdk.Events().empty()) << c.name << ": paid while the video plays";
    OnSdkThread([](RewardedVideoListener& l) {
      // Finishing is followed by closing, as for a video watched to its end; the close must
      // neither pay a second time nor cancel the reward.
      l.onRewardedVideoFinished(1.0, "reward");
      l.onRewardedVideoClosed(true);
    });
    EXPECT_TRUE(analyticsSdk.Events().empty()) << c.name << ": delivered before the next frame";
    Frame();
    EXPECT_EQ(appoint->CurrentReward(), RewardType::None) << c.name;
    EXPECT_EQ(AdEvents(), c.events) << c.name;
    c.check();
  }
  // A staff hire by video: the ad impression, then the promotion.
  EXPECT_EQ(analyticsSdk.Events().at(0).name, "ad_impression");
  // These events belong to the insider, the last case, since the list is cleared at the start of
  // each case.
  EXPECT_EQ(analyticsSdk.Events().at(0).parameters.at(0).name, "ad_name");
  EXPECT_EQ(analyticsSdk.Events().at(1).name, "select_promotion");
}

TEST_F(AppointTest, ASecondFinishedReportOrALateEarlyCloseChangesNothingMore) {
  StartAt("2024-03-05 10:00:00Z");
  sdk.SetLoaded(true);
  std::vector<RewardType> cancelled;
  // This has to come after StartAt, which clears the subscriptions and builds the coordinator
  // whose event is used here.
  subscriptions.Add(appoint->RewardCancelledEvent, [&](RewardType r) { cancelled.push_back(r); });
  appoint->IncreaseGold();
  // All three reports arrive before a frame runs, so the deliveries they queue meet in the same
  // frame: the first pays, and the others must find nothing pending.
  OnSdkThread([](RewardedVideoListener& l) {
    l.onRewardedVideoFinished(1.0, "gold");
    l.onRewardedVideoFinished(1.0, "gold");
    l.onRewardedVideoClosed(false);
  });
  Frame();
  Frame();
  EXPECT_EQ(Whole(deposit.Gold()), "6");
  EXPECT_EQ(appoint->GoldCounter(), 1);
  EXPECT_EQ(AdEvents(), (Texts{"ad_gold"}));
  EXPECT_TRUE(cancelled.empty());
}

// A video closed before its end, or one that never started, pays nothing, counts for no limit
// and no analytics, and says which reward it dropped; the offer it was for is still there.
TEST_F(AppointTest, AVideoNotWatchedToItsEndPaysNothingAndDropsThePendingReward) {
  CapturingLog log;
  StartAt("2024-03-05 10:00:00Z");
  ticker.Second();
  ticker.Second();  // the offline hour is on offer
  ASSERT_TRUE(deposit.IsOfflineIncomeOffered());
  sdk.SetLoaded(true);
  appoint->CountFutureIncome();
  std::vector<RewardType> cancelled;
  subscriptions.Add(appoint->RewardCancelledEvent, [&](RewardType r) { cancelled.push_back(r); });
  struct Case {
    std::string name;
    std::function<void()> request;
    RewardType pending;
    std::function<void(RewardedVideoListener&)> report;
  };
  const auto closedEarly = [](RewardedVideoListener& l) {
    l.onRewardedVideoShown();
    l.onRewardedVideoClosed(false);
  };
  const auto showFailed = [](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); };
  // A dropped reward changes neither counters nor offers, so the cases can follow one another in
  // one game, and gold can be asked for twice.
  const Case cases[] = {
      {"gold closed early", [&] { appoint->IncreaseGold(); }, RewardType::IncreaseGold, closedEarly},
      {"gold not shown", [&] { appoint->IncreaseGold(); }, RewardType::IncreaseGold, showFailed},
      {"offline triple closed early", [&] { appoint->IncreaseOfflineIncome(); },
       RewardType::OfflineIncome, closedEarly},
      {"future closed early", [&] { appoint->GetFutureIncome(); }, RewardType::FutureIncome,
       closedEarly},
      {"accelerator closed early", [&] { appoint->TurnMultiplyMoney(); },
       RewardType::MultiplyMoney, closedEarly},
      {"manager closed early", [&] { mine12.HireManager(); }, RewardType::HireManager, closedEarly},
  };
  const std::string money = Whole(deposit.Money());
  for (const Case& c : cases) {
    cancelled.clear();
    c.request();
    ASSERT_EQ(appoint->CurrentReward(), c.pending) << c.name;
    OnSdkThread(c.report);
    // The reports have been made by now, but dropping the reward is main-thread work and waits for
    // the frame, just as paying does.
    EXPECT_TRUE(cancelled.empty()) << c.name << ": dropped off the main thread";
    Frame();
    EXPECT_EQ(appoint->CurrentReward(), RewardType::None) << c.name;
    EXPECT_EQ(cancelled, (std::vector<RewardType>{c.pending})) << c.name;
  }
  EXPECT_EQ(Whole(deposit.Gold()), "0");
  EXPECT_EQ(Whole(deposit.Money()), money);
  EXPECT_EQ(appoint->GoldCounter(), 0);
  EXPECT_EQ(appoint->FutureCounter(), 0);
  // The default comes back, so the counter was never written, not even as 0.
  EXPECT_EQ(Saved(Appoint::GoldCounterKey), -99);
  EXPECT_EQ(accelerator.AcceleratorCounter(), 0);
  EXPECT_EQ(Saved(SaveKeys::IsAutomatedKey, 12), 0);
  EXPECT_TRUE(AdEvents().empty());
  EXPECT_EQ(log.Count("onRewardedVideoShowFailed"), 1u);
  // Nothing offered is lost: the offline hour is still on offer and a watched video triples it.
  EXPECT_TRUE(deposit.IsOfflineIncomeOffered());
  appoint->IncreaseOfflineIncome();
  sdk.FinishVideo();
  Frame();
  // The offline hour's 3600 tripled is 10800; the sum before it is unchanged because none of the
  // dropped videos paid.
  EXPECT_EQ(Whole(deposit.Money()), std::to_string(std::stoi(money) + 10800));
  EXPECT_EQ(AdEvents(), (Texts{"ad_offline"}));
}

TEST_F(AppointTest, ARequestWithoutALoadedVideoDropsThePendingReward) {
  StartAt("2024-03-05 10:00:00Z");
  sdk.SetLoaded(true);
  appoint->IncreaseGold();
  sdk.SetLoaded(false);
  appoint->IncreaseOfflineIncome();
  EXPECT_EQ(appoint->CurrentReward(), RewardType::None);
  // The second request showed nothing, yet it still dropped the gold reward that the first one had
  // left pending.
  EXPECT_EQ(sdk.RewardedShowCount(), 1);
  // The first video's end finds nothing pending.
  sdk.FinishVideo();
  Frame();
  EXPECT_EQ(Whole(deposit.Gold()), "0");
  EXPECT_TRUE(AdEvents().empty());
}

TEST_F(AppointTest, TheAcceleratorRequestAsksForAVideoFirstThenRefusesAtTheMaximum) {
  CapturingLog log;
  // Four saved steps, dated a minute before the start, put the accelerator at its maximum without
  // watching any video.
  store.SetInt(IncomeMultiplier::AcceleratorCounterKey, 4);
  store.SetString(IncomeMultiplier::AcceleratorCounterDateKey, "2024-03-05 09:59:00Z");
  StartAt("2024-03-05 10:00:00Z");
  sdk.SetLoaded(true);
  mine12.HireManager();
  appoint->TurnMultiplyMoney();  // at the maximum: refused, the manager still pending
  EXPECT_EQ(log.Count("IsMaximumMultiplied() true"), 1u);
  EXPECT_EQ(appoint->CurrentReward(), RewardType::HireManager);
  EXPECT_EQ(sdk.RewardedShowCount(), 1);
  // Without a video the request ends before the maximum is looked at, which is why the log count
  // below stays at 1.
  sdk.SetLoaded(false);
  appoint->TurnMultiplyMoney();  // no video: the pending manager is dropped, no log line
  EXPECT_EQ(appoint->CurrentReward(), RewardType::None);
  EXPECT_EQ(log.Count("IsMaximumMultiplied() true"), 1u);
  Frame();
  EXPECT_EQ(Saved(SaveKeys::IsAutomatedKey, 12), 0);
}

TEST_F(AppointTest, CountFutureIncomeWithoutAVideoDoesNothing) {
  StartAt("2024-03-05 10:00:00Z");
  int published = 0;
  subscriptions.Add(deposit.FutureIncomeEvent, [&](const BigRational&) { ++published; });
  sdk.SetLoaded(true);
  appoint->IncreaseGold();
  sdk.SetLoaded(false);
  appoint->CountFutureIncome();
  EXPECT_EQ(published, 0);
  EXPECT_FALSE(deposit.FutureIncome().has_value());
  // Counting is not a request for a reward, so it leaves the pending gold alone where
  // IncreaseOfflineIncome, for example, would have dropped it.
  EXPECT_EQ(appoint->CurrentReward(), RewardType::IncreaseGold);
}

TEST_F(AppointTest, AStaffRewardWhoseMineIsGoneHiresNobodyButIsStillReported) {
  StartAt("2024-03-05 10:00:00Z");
  sdk.SetLoaded(true);
  mine12.HireOptimizer();
  deposit.SetMines({&mine3});  // mine 12 has left the scene
  sdk.FinishVideo();
  Frame();
  EXPECT_EQ(appoint->CurrentReward(), RewardType::None);
  // The video was watched, so its impression is reported, but the promotion optimizer_12 is
  // missing because nobody was hired.
  EXPECT_EQ(AdEvents(), (Texts{"ad_optimizer"}));
  EXPECT_EQ(Saved(SaveKeys::IsUpgraded2Key, 12), 0);
  // The mine is forgotten: a later insider request for another mine hires only that one.
  deposit.SetMines({&mine3, &mine12});
  appoint->HireInsider(mine3);
  sdk.FinishVideo();
  Frame();
  // The insider is saved under IsUpgraded1Key and the optimizer under IsUpgraded2Key, so these two
  // checks tell the new hire from the one that was dropped.
  EXPECT_EQ(Saved(SaveKeys::IsUpgraded1Key, 3), 1);
  EXPECT_EQ(Saved(SaveKeys::IsUpgraded2Key, 12), 0);
}

TEST_F(AppointTest, ThreeGoldVideosHoldGoldBackUntilTwoHoursAfterTheFirst) {
  StartAt("2024-03-05 09:59:00Z");
  sdk.SetLoaded(true);
  GoldVideoAt("2024-03-05 10:00:00Z");
  GoldVideoAt("2024-03-05 10:30:00Z");
  EXPECT_FALSE(appoint->IsGoldButtonFrozen());
  GoldVideoAt("2024-03-05 11:00:00Z");
  EXPECT_TRUE(appoint->IsGoldButtonFrozen());
  EXPECT_EQ(Saved(Appoint::GoldCounterKey), 3);
  // The second and third videos leave the window's start at the time of the first.
  EXPECT_EQ(store.GetString(Appoint::GoldCounterDateKey, ""), "2024-03-05 10:00:00Z");
  goldTimes.clear();
  ticker.RunUntil("2024-03-05 11:00:02Z");
  // The window runs from 10:00 to 12:00, so 3600 seconds are left at 11:00:00 and one fewer at
  // each second after that.
  EXPECT_EQ(goldTimes, (Ints{3600, 3599, 3598}));
  ticker.RunUntil("2024-03-05 11:59:59Z");
  EXPECT_EQ(goldTimes.back(), 1);
  EXPECT_EQ(appoint->GoldCounter(), 3);
  // At exactly 12:00:00 the window is over: the event goes from 1 to -1 without showing 0, and the
  // counter is reset and saved.
  ticker.Second();
  EXPECT_EQ(goldTimes.back(), -1);
  EXPECT_EQ(appoint->GoldCounter(), 0);
  EXPECT_EQ(Saved(Appoint::GoldCounterKey), 0);
  EXPECT_FALSE(appoint->IsGoldButtonFrozen());
}

TEST_F(AppointTest, AThirdGoldVideoAfterAStaleStartOpensTheWindowAgainAtOnce) {
  StartAt("2024-03-05 09:59:00Z");
  sdk.SetLoaded(true);
  GoldVideoAt("2024-03-05 10:00:00Z");
  // Two hours pass after the first video, but with a count of 1 nothing is held back, so the
  // counter and its start stay as they were.
  ticker.JumpTo("2024-03-05 12:58:00Z");  // nothing happens in between
  GoldVideoAt("2024-03-05 12:59:00Z");
  GoldVideoAt("2024-03-05 13:00:00Z");
  EXPECT_EQ(appoint->GoldCounter(), 3);
  goldTimes.clear();
  ticker.Second();
  // The third video filled the counter, but the start is still 10:00, so the window ended at 12:00
  // and the first tick after 13:00 resets it.
  EXPECT_EQ(goldTimes, (Ints{-1}));
  EXPECT_EQ(appoint->GoldCounter(), 0);
  // The next gold video starts a new window.
  GoldVideoAt("2024-03-05 13:05:00Z");
  // With the counter back at 0, this video counts as the first and writes a new start.
  EXPECT_EQ(store.GetString(Appoint::GoldCounterDateKey, ""), "2024-03-05 13:05:00Z");
}

TEST_F(AppointTest, AFourthGoldVideoKeepsTheWindowOfTheFirst) {
  StartAt("2024-03-05 09:59:00Z");
  sdk.SetLoaded(true);
  for (const char* time : {"2024-03-05 10:00:00Z", "2024-03-05 10:01:00Z", "2024-03-05 10:02:00Z",
                           "2024-03-05 10:03:00Z"}) {
    GoldVideoAt(time);
  }
  // The coordinator itself does not refuse a gold request while the button is frozen: the fourth
  // video pays another 6 and the counter goes past 3.
  EXPECT_EQ(Saved(Appoint::GoldCounterKey), 4);
  EXPECT_EQ(Whole(deposit.Gold()), "24");
  // The end stays at 12:00, two hours after the first video, and does not move to 12:03 for the
  // fourth.
  ticker.RunUntil("2024-03-05 11:59:59Z");
  EXPECT_EQ(goldTimes.back(), 1);
  ticker.Second();
  EXPECT_EQ(goldTimes.back(), -1);
}

TEST_F(AppointTest, AClockSetBackShowsTheFullTwoHoursUntilItPassesTheWindowStart) {
  StartAt("2024-03-05 09:59:00Z");
  sdk.SetLoaded(true);
  for (const char* time : {"2024-03-05 10:00:00Z", "2024-03-05 10:01:00Z", "2024-03-05 10:02:00Z"}) {
    GoldVideoAt(time);
  }
  ticker.JumpTo("2024-03-05 08:00:00Z");
  goldTimes.clear();
  ticker.Second();
  ticker.Second();
  ticker.JumpTo("2024-03-05 10:00:01Z");
  ticker.Second();
  // At about 08:00 the window's end at 12:00 is some 14400 seconds away, but the time shown is
  // capped at 7200. Once the clock has passed the start again, the true remainder shows: 7199 at
  // 10:00:01.
  EXPECT_EQ(goldTimes, (Ints{7200, 7200, 7199}));
  EXPECT_TRUE(appoint->IsGoldButtonFrozen());
}

TEST_F(AppointTest, ARestartBringsTheCountersBackAndAHeldBackWindowCountsOnFromItsStart) {
  StartAt("2024-03-05 09:59:00Z");
  sdk.SetLoaded(true);
  for (const char* time : {"2024-03-05 10:00:00Z", "2024-03-05 10:01:00Z", "2024-03-05 10:02:00Z"}) {
    GoldVideoAt(time);
  }
  ticker.GoTo("2024-03-05 10:10:00Z");
  appoint->CountFutureIncome();
  // One future-income video is enough to freeze its button, so this starts a second window, from
  // 10:10 to 12:10.
  appoint->GetFutureIncome();
  sdk.FinishVideo();
  Frame();
  // This moves the ticker and not the whole fixture: the wallet and mines carry on, and just the
  // coordinator is built anew below.
  ticker.StartAt("2024-03-05 11:30:00Z");
  StartAppoint();
  EXPECT_EQ(appoint->GoldCounter(), 3);
  EXPECT_EQ(appoint->FutureCounter(), 1);
  // At 11:30 the gold window has 30 minutes left until 12:00, and the future window 40 minutes
  // until 12:10.
  EXPECT_EQ(goldTimes, (Ints{1800}));
  EXPECT_EQ(futureTimes, (Ints{2400}));
  ticker.RunUntil("2024-03-05 12:10:00Z");
  EXPECT_EQ(goldTimes.back(), -1);
  EXPECT_EQ(futureTimes.back(), -1);
  EXPECT_FALSE(appoint->IsFutureButtonFrozen());
  EXPECT_EQ(Saved(Appoint::FutureCounterKey), 0);
}

TEST_F(AppointTest, AHeldBackWindowWithoutAReadableStartEndsTwoHoursAfterItIsNoticed) {
  CapturingLog log;
  store.SetInt(Appoint::GoldCounterKey, 3);
  // A full counter without a readable start has no end to count towards. The moment of the
  // start-up is taken instead and saved, so the wait is bounded and a later restart can count on
  // from it.
  store.SetString(Appoint::GoldCounterDateKey, "garbage");
  StartAt("2024-03-05 10:00:00Z");
  EXPECT_EQ(goldTimes, (Ints{7200}));
  EXPECT_EQ(store.GetString(Appoint::GoldCounterDateKey, ""), "2024-03-05 10:00:00Z");
  EXPECT_EQ(log.Count("no readable window start under GoldCounterDateKey"), 1u);
  ticker.RunUntil("2024-03-05 12:00:00Z");
  EXPECT_EQ(goldTimes.back(), -1);
}

TEST_F(AppointTest, SdkCallbacksOnlyLogAndADeliveryAfterTheCoordinatorIsGoneDoesNothing) {
  CapturingLog log;
  StartAt("2024-03-05 10:00:00Z");
  // The reports come from another thread and no frame follows, so the log lines checked below are
  // written by the callbacks themselves and not by a delivery.
  std::thread([this] {
    RewardedVideoListener& l = *sdk.Listener();
    sdk.InitializationListener()->onInitializationFinished({"no network", "no fill"});
    l.onRewardedVideoLoaded(true);
    l.onRewardedVideoFailedToLoad();
    l.onRewardedVideoExpired();
    l.onRewardedVideoClicked();
    l.onRewardedVideoShown();
  }).join();
  for (const char* line : {"onRewardedVideoLoaded", "onRewardedVideoFailedToLoad",
                           "onRewardedVideoExpired", "onRewardedVideoClicked",
                           "onRewardedVideoShown"}) {
    EXPECT_EQ(log.Count(line), 1u) << line;
  }
  EXPECT_EQ(log.Count("onInitializationFinished: 2 errors"), 1u);
  sdk.SetLoaded(true);
  appoint->IncreaseGold();
  sdk.FinishVideo();
  // The finished report is already queued when the coordinator is destroyed. The frame below still
  // runs that delivery, which has to notice that its target is gone.
  appoint.reset();
  // Destroying the coordinator also takes it off the SDK, so no later report can reach it.
  EXPECT_EQ(sdk.Listener(), nullptr);
  Frame();
  EXPECT_EQ(Whole(deposit.Gold()), "0");
}

}  // namespace
}  // namespace tycoon
