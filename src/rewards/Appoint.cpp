/*
 * Takes a single pending reward from request to payment. A request stores the reward, and for
 * staff the mine, then shows a video. The SDK's callbacks post to the main thread, where a
 * finished video raises RewardEvent, whose handler pays what is pending, while a failed or
 * unfinished one cancels it. Paying gold or future income also advances a saved counter, which a
 * routine compares with its limit each second to publish the remaining wait. Start has to run
 * first: it loads the counters, registers the listeners and subscribes the handler.
 */
#include "rewards/Appoint.h"

#include <algorithm>
#include <utility>

#include "economy/DateUtils.h"
#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "engine/Log.h"
#include "rewards/IncomeMultiplier.h"
#include "rewards/RewardWindow.h"

namespace tycoon {
Appoint::Appoint(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines,
                 RewardedVideoSdk& sdk, std::string appKey, Deposit& deposit,
                 IncomeMultiplier& incomeMultiplier, RewardAnalytics& analytics,
                 MainThreadQueue& mainThread)
    : GOLD_INCREASE_AMOUNT(6),
      _store(store),
      _clock(clock),
      _routines(routines),
      _sdk(sdk),
      _appKey(std::move(appKey)),
      _deposit(deposit),
      _incomeMultiplier(incomeMultiplier),
      _analytics(analytics),
      _mainThread(mainThread) {}

Appoint::~Appoint() {
  // Before Start this object was not set as the video listener, so there is nothing to take back.
  if (_started) _sdk.SetRewardedVideoListener(nullptr);
}

void Appoint::Start() {
  // Read before the routines start, so that their first tick tests the saved counts and not the
  // initial zeros.
  _goldCounter = GoldCounterSave.ReadInt(_store, GoldCounterKey);
  _futureCounter = FutureCounterSave.ReadInt(_store, FutureCounterKey);
  _sdk.MuteVideosIfCallsMuted(true);
  _sdk.Initialize(_appKey, AdTypes, this);
  _sdk.SetRewardedVideoListener(this);
  _started = true;
  _sdk.Show(RewardedVideoSdk::BannerTop);
  _routines.Start([this] { return CheckRewardedVideoLoaded(); });
  _routines.Start([this] { return CheckGoldCounter(); });
  _routines.Start([this] { return CheckFutureAdCounter(); });
  // PostDelivery raises the event only when it has a subscriber; this subscription is what turns a
  // finished video into a payment.
  _subscriptions.Add(RewardEvent, [this] { OnRewardTypeEventReceive(); });
}

bool Appoint::IsRewardedLoaded() const { return _sdk.IsLoaded(RewardedVideoSdk::RewardedVideo); }

// Requests ------------------------------------------------------------------------------------

void Appoint::TurnMultiplyMoney() {
  if (!IsRewardedLoaded()) {
    _currentReward = RewardType::None;
    return;
  }
  // At the maximum no video is shown, and a reward that was already pending stays as it was.
  if (_incomeMultiplier.IsMaximumMultiplied()) {
    Log::Info("IsMaximumMultiplied() true");
    return;
  }
  _currentReward = RewardType::MultiplyMoney;
  ShowRewardedVideo();
}

void Appoint::IncreaseOfflineIncome() { Request(RewardType::OfflineIncome); }
void Appoint::IncreaseGold() { Request(RewardType::IncreaseGold); }
void Appoint::GetFutureIncome() { Request(RewardType::FutureIncome); }
void Appoint::HireManager(Mine& mine) { Request(RewardType::HireManager, &mine); }
void Appoint::HireOptimizer(Mine& mine) { Request(RewardType::HireOptimizer, &mine); }
void Appoint::HireInsider(Mine& mine) { Request(RewardType::HireInsider, &mine); }

void Appoint::CountFutureIncome() {
  // Passes 18000 seconds, five hours, and only while a video is ready to be watched for that
  // income.
  if (IsRewardedLoaded()) _deposit.CountFutureIncome(FutureIncomeSeconds);
}

void Appoint::Request(RewardType reward, Mine* mine) {
  if (!IsRewardedLoaded()) {
    // A reward still pending is dropped with the request.
    _currentReward = RewardType::None;
    return;
  }
  _currentReward = reward;
  // Requests without a mine leave the old pointer in place. Only the staff deliveries read it, and
  // each staff request sets it first.
  if (mine) _currentMine = mine;
  ShowRewardedVideo();
}

void Appoint::ShowRewardedVideo() {
  // Paid only when the SDK reports the video finished; no advertising service pays for a skip.
  _sdk.Show(RewardedVideoSdk::RewardedVideo);
}

void Appoint::PostDelivery() {
  _mainThread.Post([self = std::weak_ptr<Appoint*>(_self)] {
    // Locking keeps the shared pointer cell alive, not the coordinator itself, so the coordinator
    // must not be destroyed on another thread while this runs.
    if (std::shared_ptr<Appoint*> appoint = self.lock()) {
      if ((*appoint)->RewardEvent.SubscriberCount() > 0) (*appoint)->RewardEvent.Raise();
    }
  });
}

void Appoint::PostCancel() {
  _mainThread.Post([self = std::weak_ptr<Appoint*>(_self)] {
    if (std::shared_ptr<Appoint*> appoint = self.lock()) (*appoint)->CancelPendingReward();
  });
}

void Appoint::CancelPendingReward() {
  // After a finished video the delivery, queued first, has already cleared the reward.
  const RewardType dropped = std::exchange(_currentReward, RewardType::None);
  // Reward and mine are both cleared before the event is raised, so a subscriber can place a new
  // request without having it wiped afterwards. With HireManager pending, the event carries
  // HireManager while CurrentReward() already says None; with nothing pending, no event is raised.
  _currentMine = nullptr;
  if (dropped != RewardType::None) RewardCancelledEvent.Raise(dropped);
}

// Timed routines ------------------------------------------------------------------------------

RoutineWait Appoint::CheckRewardedVideoLoaded() {
  IsAdLoadedEvent.Raise(IsRewardedLoaded());
  return 1.0;
}

RoutineWait Appoint::CheckGoldCounter() {
  CheckCounter(_goldCounter, GoldFrozenCounter, GoldCounterKey, GoldCounterDateKey,
               GoldAdTimeEvent);
  return 1.0;
}

RoutineWait Appoint::CheckFutureAdCounter() {
  CheckCounter(_futureCounter, FutureFrozenCounter, FutureCounterKey, FutureCounterDateKey,
               FutureAdTimeEvent);
  return 1.0;
}

void Appoint::CheckCounter(std::int32_t& counter, std::int32_t limit, std::string_view counterKey,
                           std::string_view dateKey, Event<std::int32_t>& event) {
  // With the gold limit of 3, counts 0 to 2 raise -1 and the clock is not read. At count 3, 1800
  // elapsed seconds raise 7200 - 1800 = 5400; from 7200 on, the count goes back to 0 in memory and
  // in the store, and -1 is raised.
  if (counter < limit) {
    event.Raise(-1);
    return;
  }
  const UtcTime now = _clock.UtcNow();
  const UtcTime start = RewardWindow::ReadStart(_store, dateKey, now, "Appoint");
  const std::int64_t elapsed = RewardWindow::ElapsedSeconds(start, now);
  if (elapsed < TwoHours) {
    event.Raise(static_cast<std::int32_t>(TwoHours - elapsed));
    return;
  }
  // The saved start stays; the first video of the next window overwrites it.
  counter = 0;
  _store.SetInt(counterKey, 0);
  event.Raise(-1);
}

// The window is measured from its first video, not its last. Gold videos paid at 10:00, 11:30 and
// 11:50 store 10:00 as the start and bring the count to 3, so the limit lifts at 12:00, ten
// minutes after the third.
void Appoint::CountVideo(std::int32_t& counter, std::string_view counterKey,
                         std::string_view dateKey) {
  // A window begins at its first video.
  if (counter == 0) DateUtils::SetDateTime(_store, dateKey, _clock.UtcNow());
  counter += 1;
  _store.SetInt(counterKey, counter);
}

// Delivery ------------------------------------------------------------------------------------

void Appoint::OnRewardTypeEventReceive() {
  // Copied first, because the handlers below reset _currentReward to None and RewardDelivered
  // still has to name what was paid.
  const RewardType delivered = _currentReward;
  switch (delivered) {
    case RewardType::MultiplyMoney: MultiplyMoneyAfterRewarded(); break;
    case RewardType::OfflineIncome: OfflineIncomeAfterRewarded(); break;
    case RewardType::IncreaseGold: IncreaseGoldAfterRewarded(); break;
    case RewardType::FutureIncome: FutureIncomeAfterRewarded(); break;
    case RewardType::HireManager: HireManagerAfterRewarded(); break;
    case RewardType::HireOptimizer: HireOptimizerAfterRewarded(); break;
    case RewardType::HireInsider: HireInsiderAfterRewarded(); break;
    case RewardType::None: break;
  }
  // Raised after the handler, so subscribers see the payment made and no reward pending. An event
  // that finds nothing pending announces nothing.
  if (delivered != RewardType::None) RewardDelivered.Raise(delivered);
}

void Appoint::MultiplyMoneyAfterRewarded() {
  _analytics.RewardMultiplier();
  _incomeMultiplier.TurnMultiplyMoney();
  _currentReward = RewardType::None;
}

void Appoint::OfflineIncomeAfterRewarded() {
  _analytics.RewardOffline();
  _deposit.GetTripleOfflineIncome();
  _currentReward = RewardType::None;
}

void Appoint::IncreaseGoldAfterRewarded() {
  _analytics.RewardGold();
  _deposit.GetIncomeGold(GOLD_INCREASE_AMOUNT);
  // Counted on payment and not on request, so a video that was skipped or failed to show does not
  // use up the limit.
  CountVideo(_goldCounter, GoldCounterKey, GoldCounterDateKey);
  _currentReward = RewardType::None;
}

void Appoint::FutureIncomeAfterRewarded() {
  _analytics.RewardFuture();
  _deposit.GetFutureIncome();
  // With a limit of 1, this single video already closes the window, and the button stays frozen
  // until CheckFutureAdCounter resets the count.
  CountVideo(_futureCounter, FutureCounterKey, FutureCounterDateKey);
  _currentReward = RewardType::None;
}

void Appoint::HireManagerAfterRewarded() {
  _analytics.RewardManager();
  // When the mine is gone the pointer is null: the video still goes to analytics and the reward is
  // cleared, but no manager is hired.
  if (Mine* mine = TakeCurrentMine()) mine->ManagerHired();
  _currentReward = RewardType::None;
}

void Appoint::HireOptimizerAfterRewarded() {
  _analytics.RewardOptimizer();
  if (Mine* mine = TakeCurrentMine()) mine->OptimizerHired();
  _currentReward = RewardType::None;
}

void Appoint::HireInsiderAfterRewarded() {
  _analytics.RewardInsider();
  if (Mine* mine = TakeCurrentMine()) mine->InsiderHired();
  _currentReward = RewardType::None;
}

Mine* Appoint::TakeCurrentMine() {
  // Emptied on each call, whether or not the mine is found, so that a later delivery cannot hire
  // for this mine again.
  Mine* mine = std::exchange(_currentMine, nullptr);
  // Compared, never dereferenced, until found among the mines the scene still has.
  const std::vector<Mine*>& mines = _deposit.Mines();
  // The pending pointer may belong to a mine destroyed while the video ran; the search compares
  // addresses only, and an unknown or null one gives null.
  return std::find(mines.begin(), mines.end(), mine) != mines.end() ? mine : nullptr;
}

// SDK callbacks (SDK thread) ------------------------------------------------------------------

void Appoint::onInitializationFinished(const std::vector<std::string>& errors) {
  Log::Info("onInitializationFinished: " + std::to_string(errors.size()) + " errors");
}

// Loading reports are only logged: readiness is polled through IsRewardedLoaded, by the requests
// and by the once-a-second routine.
void Appoint::onRewardedVideoLoaded(bool) { Log::Info("onRewardedVideoLoaded"); }
void Appoint::onRewardedVideoFailedToLoad() { Log::Info("onRewardedVideoFailedToLoad"); }
void Appoint::onRewardedVideoShowFailed() {
  Log::Info("onRewardedVideoShowFailed");
  // No video means no payment, so the pending reward is dropped here; otherwise it would stay
  // pending and a later finish could pay it.
  PostCancel();
}
void Appoint::onRewardedVideoShown() { Log::Info("onRewardedVideoShown"); }

// The SDK's amount and reward name are ignored: what gets paid depends on _currentReward alone.
void Appoint::onRewardedVideoFinished(double, const std::string&) {
  Log::Info("onRewardedVideoFinished");
  PostDelivery();
}

void Appoint::onRewardedVideoClosed(bool finished) {
  Log::Info("onRewardedVideoClosed");
  // A video watched to its end is left to onRewardedVideoFinished; cancelling it here as well
  // could drop the reward if this callback came first.
  if (!finished) PostCancel();
}
void Appoint::onRewardedVideoExpired() { Log::Info("onRewardedVideoExpired"); }
void Appoint::onRewardedVideoClicked() { Log::Info("onRewardedVideoClicked"); }

}  // namespace tycoon
