/*
 * Runs timed tasks on one thread, where loading, showing and closing a video each lead to the
 * next. Public calls change the state under _lock and queue what the listeners should hear, so
 * Initialize and Show return without having called one themselves. _callbackLock guards the
 * listener pointers and is held during a listener call, in which the listener may take _lock by
 * calling Show or IsLoaded. For that reason _callbackLock must never be taken while _lock is held.
 */
#include "platform/native/SimulatedAdSdk.h"

#include <utility>

namespace tycoon {

SimulatedAdSdk::SimulatedAdSdk() : SimulatedAdSdk(Options{}) {}

SimulatedAdSdk::SimulatedAdSdk(Options options) : _options(options), _thread([this] { Run(); }) {}

SimulatedAdSdk::~SimulatedAdSdk() {
  {
    std::lock_guard lock(_lock);
    // Set under _lock so that Run cannot miss it between its check and its wait. Tasks still
    // queued are dropped; one already running ends before the join returns.
    _stopping = true;
  }
  _wake.notify_all();
  _thread.join();
}

void SimulatedAdSdk::MuteVideosIfCallsMuted(bool mute) {
  std::lock_guard lock(_lock);
  _muted = mute;
}

void SimulatedAdSdk::Initialize(std::string_view appKey, std::int32_t adTypes,
                                AdInitializationListener* listener) {
  {
    std::lock_guard callbacks(_callbackLock);
    _initializationListener = listener;
  }
  std::lock_guard lock(_lock);
  // A second call only replaces the listener; the first key and ad types stay.
  if (_initialized) return;
  _initialized = true;
  _appKey = std::string(appKey);
  _adTypes = adTypes;
  Schedule(Milliseconds{0}, [this] {
    std::lock_guard callbacks(_callbackLock);
    if (_initializationListener) _initializationListener->onInitializationFinished({});
  });
  if ((adTypes & RewardedVideo) != 0) ScheduleLoad();
}

void SimulatedAdSdk::SetRewardedVideoListener(RewardedVideoListener* listener) {
  std::lock_guard callbacks(_callbackLock);
  _listener = listener;
}

bool SimulatedAdSdk::Show(std::int32_t showStyle) {
  std::lock_guard lock(_lock);
  if (showStyle == BannerTop) {
    _bannerShown = _initialized;
    return _bannerShown;
  }
  if (showStyle != RewardedVideo) return false;
  // Refused shows count too.
  ++_rewardedShows;
  if (!_loaded || _showing) {
    Schedule(Milliseconds{0}, [this] { Notify([](auto& l) { l.onRewardedVideoShowFailed(); }); });
    return false;
  }
  // A video is shown once; the next one has to be loaded first.
  _loaded = false;
  // With the default times, Finish closes the video 2000 ms after Show and has the next one loaded
  // at about 2500 ms; CloseEarly does so at 1000 and 1500 ms. FailToShow uses up the loaded video
  // as well.
  switch (_options.outcome) {
    case Outcome::FailToShow:
      Schedule(Milliseconds{0}, [this] { Notify([](auto& l) { l.onRewardedVideoShowFailed(); }); });
      ScheduleLoad();
      return false;
    case Outcome::Finish:
      _showing = true;
      Schedule(Milliseconds{0}, [this] { Notify([](auto& l) { l.onRewardedVideoShown(); }); });
      Schedule(_options.videoLength, [this] { EndShow(true); });
      return true;
    case Outcome::CloseEarly:
      _showing = true;
      Schedule(Milliseconds{0}, [this] { Notify([](auto& l) { l.onRewardedVideoShown(); }); });
      Schedule(_options.closeAfter, [this] { EndShow(false); });
      return true;
  }
  return false;
}

bool SimulatedAdSdk::IsLoaded(std::int32_t adType) const {
  std::lock_guard lock(_lock);
  return adType == RewardedVideo && _loaded && !_showing;
}

void SimulatedAdSdk::SetOutcome(Outcome outcome) {
  std::lock_guard lock(_lock);
  _options.outcome = outcome;
}

void SimulatedAdSdk::SetFailLoading(bool fail) {
  std::lock_guard lock(_lock);
  _options.failLoading = fail;
}

void SimulatedAdSdk::SetLoadDelay(Milliseconds delay) {
  std::lock_guard lock(_lock);
  // A load already queued keeps its old time.
  _options.loadDelay = delay;
}

bool SimulatedAdSdk::IsInitialized() const {
  std::lock_guard lock(_lock);
  return _initialized;
}

std::string SimulatedAdSdk::AppKey() const {
  std::lock_guard lock(_lock);
  return _appKey;
}

std::int32_t SimulatedAdSdk::AdTypes() const {
  std::lock_guard lock(_lock);
  return _adTypes;
}

bool SimulatedAdSdk::IsMuted() const {
  std::lock_guard lock(_lock);
  return _muted;
}

bool SimulatedAdSdk::IsBannerShown() const {
  std::lock_guard lock(_lock);
  return _bannerShown;
}

int SimulatedAdSdk::RewardedShowCount() const {
  std::lock_guard lock(_lock);
  return _rewardedShows;
}

void SimulatedAdSdk::Schedule(Milliseconds after, std::function<void()> run) {
  // The order number makes tasks due at the same instant run in the order they were queued.
  _tasks.push(Task{Clock::now() + after, _nextOrder++, std::move(run)});
  // The new task may be due before the one Run is waiting for.
  _wake.notify_all();
}

void SimulatedAdSdk::ScheduleLoad() {
  Schedule(_options.loadDelay, [this] { Load(); });
}

void SimulatedAdSdk::Load() {
  bool failed = false;
  {
    std::lock_guard lock(_lock);
    failed = _options.failLoading;
    if (failed) {
      // Failed loads repeat until SetFailLoading(false).
      ScheduleLoad();
    } else {
      _loaded = true;
    }
  }
  if (failed) {
    Notify([](auto& l) { l.onRewardedVideoFailedToLoad(); });
  } else {
    Notify([](auto& l) { l.onRewardedVideoLoaded(false); });
  }
}

void SimulatedAdSdk::EndShow(bool finished) {
  // The reward is reported before the close. _showing is cleared only after both calls, so a Show
  // made from inside them is refused.
  if (finished) Notify([](auto& l) { l.onRewardedVideoFinished(1.0, "reward"); });
  Notify([finished](auto& l) { l.onRewardedVideoClosed(finished); });
  std::lock_guard lock(_lock);
  _showing = false;
  ScheduleLoad();
}

void SimulatedAdSdk::Notify(const std::function<void(RewardedVideoListener&)>& call) {
  std::lock_guard callbacks(_callbackLock);
  if (_listener) call(*_listener);
}

void SimulatedAdSdk::Run() {
  std::unique_lock lock(_lock);
  while (!_stopping) {
    if (_tasks.empty()) {
      _wake.wait(lock);
      continue;
    }
    const Clock::time_point due = _tasks.top().at;
    if (Clock::now() < due) {
      // Waking proves nothing: an earlier task may have come in, so the loop looks at the top
      // again.
      _wake.wait_until(lock, due);
      continue;
    }
    // Copied before the pop, which destroys the queued task.
    std::function<void()> run = _tasks.top().run;
    _tasks.pop();
    // Listeners are called without the lock, so that they may ask the SDK anything.
    lock.unlock();
    run();
    lock.lock();
  }
}

}  // namespace tycoon
