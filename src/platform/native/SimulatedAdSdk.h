#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "platform/RewardedVideoSdk.h"

namespace tycoon {

// A stand-in for the advertising SDK in native builds. It behaves like one where the game can
// tell: it reports on a thread of its own, a rewarded video is loaded some time after start and
// again after each show, and it can be told to fail loading or showing and to have the player
// close a video early or watch it to the end.
class SimulatedAdSdk final : public RewardedVideoSdk {
 public:
  using Milliseconds = std::chrono::milliseconds;

  // What the next shown video does.
  enum class Outcome { Finish, CloseEarly, FailToShow };

  struct Options {
    Milliseconds loadDelay{500};     // from start, and from the end of each show, to loaded
    Milliseconds videoLength{2000};  // a video watched to its end
    Milliseconds closeAfter{1000};   // a video closed early
    Outcome outcome = Outcome::Finish;
    bool failLoading = false;        // each load attempt fails and is retried after loadDelay
  };

  SimulatedAdSdk();
  explicit SimulatedAdSdk(Options options);
  // Stops the SDK thread; no listener is called after this returns.
  ~SimulatedAdSdk() override;
  SimulatedAdSdk(const SimulatedAdSdk&) = delete;
  SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

  void MuteVideosIfCallsMuted(bool mute) override;
  void Initialize(std::string_view appKey, std::int32_t adTypes,
                  AdInitializationListener* listener) override;
  // Waits for a listener call in progress to end, so that the old listener may go away once it
  // returns. Not to be called from a main-thread action while the SDK may be posting to the
  // main thread.
  void SetRewardedVideoListener(RewardedVideoListener* listener) override;
  bool Show(std::int32_t showStyle) override;
  bool IsLoaded(std::int32_t adType) const override;

  void SetOutcome(Outcome outcome);
  void SetFailLoading(bool fail);
  void SetLoadDelay(Milliseconds delay);

  // What the game asked for.
  bool IsInitialized() const;
  std::string AppKey() const;
  std::int32_t AdTypes() const;
  bool IsMuted() const;
  bool IsBannerShown() const;
  int RewardedShowCount() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Task {
    Clock::time_point at;
    std::uint64_t order;
    std::function<void()> run;  // runs on the SDK thread without _lock held
    bool operator>(const Task& other) const {
      return at != other.at ? at > other.at : order > other.order;
    }
  };

  void Schedule(Milliseconds after, std::function<void()> run);  // _lock held
  void ScheduleLoad();                                             // _lock held
  void Load();
  void EndShow(bool finished);
  void Run();

  // Listener calls, made on the SDK thread under _callbackLock.
  void Notify(const std::function<void(RewardedVideoListener&)>& call);

  mutable std::mutex _lock;
  std::condition_variable _wake;
  std::priority_queue<Task, std::vector<Task>, std::greater<Task>> _tasks;
  std::uint64_t _nextOrder = 0;
  bool _stopping = false;

  Options _options;
  bool _initialized = false;
  std::string _appKey;
  std::int32_t _adTypes = 0;
  bool _muted = false;
  bool _bannerShown = false;
  bool _loaded = false;
  bool _showing = false;
  int _rewardedShows = 0;

  std::mutex _callbackLock;
  AdInitializationListener* _initializationListener = nullptr;
  RewardedVideoListener* _listener = nullptr;

  std::thread _thread;  // last: started once everything above exists
};

}  // namespace tycoon
