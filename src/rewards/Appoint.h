#pragma once

#include <cstdint>
#include <memory>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "economy/RewardAnalytics.h"
#include "economy/SaveKeys.h"
#include "economy/StaffAdRequests.h"
#include "engine/Event.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "engine/UtcClock.h"
#include "numerics/BigRational.h"
#include "platform/AdInitializationListener.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"
#include "platform/RewardedVideoListener.h"
#include "platform/RewardedVideoSdk.h"
#include "rewards/RewardType.h"

namespace tycoon {

class Deposit;
class IncomeMultiplier;
class Mine;

// The rewarded-video coordinator: starts the advertising SDK, says once a second whether a video
// is ready, keeps the two-hour limits on gold and future-income videos, takes reward requests,
// has the SDK show the video and, once the SDK reports it watched to its end, delivers the
// pending reward on the main thread, through the main-thread dispatcher. A video closed early or
// failing to show delivers nothing: the pending reward is dropped and RewardCancelledEvent says
// which one, so that a view that hid its offer for the video can show it again.
class Appoint : public SceneObject,
                public StaffAdRequests,
                public RewardedVideoListener,
                public AdInitializationListener {
 public:
  static constexpr std::string_view GoldCounterKey = SaveKeys::GoldCounterKey;
  static constexpr std::string_view GoldCounterDateKey = SaveKeys::GoldCounterDateKey;
  static constexpr std::string_view FutureCounterKey = SaveKeys::FutureCounterKey;
  static constexpr std::string_view FutureCounterDateKey = SaveKeys::FutureCounterDateKey;
  static constexpr std::int32_t FutureIncomeSeconds = 18000;
  static constexpr std::int32_t GoldFrozenCounter = 3;
  static constexpr std::int32_t FutureFrozenCounter = 1;
  static constexpr std::int32_t TwoHours = 7200;

  // What the ad coordinator saves: two rate-limit counters, never negative, and when each
  // window began.
  static constexpr SavedKey GoldCounterSave =
      SavedKey::Count(GoldCounterKey, 0, 0, std::numeric_limits<std::int32_t>::max());
  static constexpr SavedKey GoldWindowStart = SavedKey::DateTime(GoldCounterDateKey);
  static constexpr SavedKey FutureCounterSave =
      SavedKey::Count(FutureCounterKey, 0, 0, std::numeric_limits<std::int32_t>::max());
  static constexpr SavedKey FutureWindowStart = SavedKey::DateTime(FutureCounterDateKey);
  static std::vector<SavedKey> SavedKeys() {
    return {GoldCounterSave, GoldWindowStart, FutureCounterSave, FutureWindowStart};
  }
  // Interstitial, banner, rewarded video and medium rectangle.
  static constexpr std::int32_t AdTypes = RewardedVideoSdk::Interstitial | RewardedVideoSdk::Banner |
                                          RewardedVideoSdk::RewardedVideo |
                                          RewardedVideoSdk::MediumRectangle;

  // appKey: the advertising service's key for the app, a build setting checked when the
  // settings are read. The game hands it GameAnalytics::Registered() and its main-thread
  // dispatcher, which must outlive the coordinator: rewards go to the registered analytics and
  // are delivered through the dispatcher.
  Appoint(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines,
          RewardedVideoSdk& sdk, std::string appKey, Deposit& deposit,
          IncomeMultiplier& incomeMultiplier, RewardAnalytics& analytics,
          MainThreadQueue& mainThread);
  // Stops the SDK from calling back into a coordinator that is gone.
  ~Appoint() override;
  Appoint(const Appoint&) = delete;
  Appoint& operator=(const Appoint&) = delete;

  const BigRational GOLD_INCREASE_AMOUNT;

  Event<bool> IsAdLoadedEvent;
  Event<std::int32_t> GoldAdTimeEvent;
  Event<std::int32_t> FutureAdTimeEvent;
  Event<> RewardEvent;  // raised on the main thread only
  // A pending reward dropped because its video was not watched to its end (main thread).
  Event<RewardType> RewardCancelledEvent;
  // A reward paid for a video watched to its end, after it was paid (main thread).
  Event<RewardType> RewardDelivered;

  void Start() override;

  // Requests, from button handlers and mines (main thread).
  void TurnMultiplyMoney();
  void IncreaseOfflineIncome();
  void IncreaseGold();
  void CountFutureIncome();
  void GetFutureIncome();
  void HireManager(Mine& mine) override;
  void HireOptimizer(Mine& mine) override;
  void HireInsider(Mine& mine) override;

  bool IsRewardedLoaded() const;
  bool IsGoldButtonFrozen() const { return _goldCounter > 2; }
  bool IsFutureButtonFrozen() const { return _futureCounter > 0; }

  // For views and tests.
  RewardType CurrentReward() const { return _currentReward; }
  std::int32_t GoldCounter() const { return _goldCounter; }
  std::int32_t FutureCounter() const { return _futureCounter; }

  // SDK callbacks, on the SDK's thread: they only log and post to the main thread.
  void onInitializationFinished(const std::vector<std::string>& errors) override;
  void onRewardedVideoLoaded(bool precache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoExpired() override;
  void onRewardedVideoClicked() override;

 private:
  void Request(RewardType reward, Mine* mine = nullptr);
  void ShowRewardedVideo();
  void PostDelivery();
  void PostCancel();
  void CancelPendingReward();

  RoutineWait CheckRewardedVideoLoaded();
  RoutineWait CheckGoldCounter();
  RoutineWait CheckFutureAdCounter();
  // One rate-limit tick: -1 while open, else the seconds left, resetting an expired window.
  void CheckCounter(std::int32_t& counter, std::int32_t limit, std::string_view counterKey,
                    std::string_view dateKey, Event<std::int32_t>& event);
  void CountVideo(std::int32_t& counter, std::string_view counterKey, std::string_view dateKey);

  void OnRewardTypeEventReceive();
  void MultiplyMoneyAfterRewarded();
  void OfflineIncomeAfterRewarded();
  void IncreaseGoldAfterRewarded();
  void FutureIncomeAfterRewarded();
  void HireManagerAfterRewarded();
  void HireOptimizerAfterRewarded();
  void HireInsiderAfterRewarded();
  // The pending mine if it is still one of the game's mines; clears it either way.
  Mine* TakeCurrentMine();

  KeyValueStore& _store;
  const UtcClock& _clock;
  RoutineOwner _routines;
  RewardedVideoSdk& _sdk;
  std::string _appKey;
  Deposit& _deposit;
  IncomeMultiplier& _incomeMultiplier;
  RewardAnalytics& _analytics;
  MainThreadQueue& _mainThread;
  std::int32_t _goldCounter = 0;
  std::int32_t _futureCounter = 0;
  RewardType _currentReward = RewardType::None;
  Mine* _currentMine = nullptr;
  bool _started = false;
  // Queued deliveries hold only this weakly: one that runs after the coordinator is gone does
  // nothing.
  std::shared_ptr<Appoint*> _self = std::make_shared<Appoint*>(this);
  Subscriptions _subscriptions;
};

}  // namespace tycoon
