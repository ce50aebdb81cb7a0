#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/RewardedVideoSdk.h"

namespace tycoon {

// An advertising SDK that does only what the test says: it records the calls made to it and
// answers is-loaded as set. The test plays the SDK's part by calling the listeners itself, on
// whichever thread it likes, or, with WatchEveryVideo, has each rewarded video reported watched
// to its end from inside Show, as a player who never skips.
class ScriptedAdSdk final : public RewardedVideoSdk {
 public:
  void MuteVideosIfCallsMuted(bool mute) override {
    Record(mute ? "mute on" : "mute off");
  }
  void Initialize(std::string_view appKey, std::int32_t adTypes,
                  AdInitializationListener* listener) override {
    std::lock_guard lock(_lock);
    _appKey = std::string(appKey);
    _adTypes = adTypes;
    _initializationListener = listener;
    _calls.push_back("initialize " + std::to_string(adTypes));
  }
  void SetRewardedVideoListener(RewardedVideoListener* listener) override {
    std::lock_guard lock(_lock);
    _listener = listener;
    _calls.push_back(listener ? "listener set" : "listener cleared");
  }
  bool Show(std::int32_t showStyle) override {
    Record("show " + std::to_string(showStyle));
    if (showStyle != RewardedVideo) return true;
    ++_rewardedShows;
    if (_watchEveryVideo) FinishVideo();
    return true;
  }
  bool IsLoaded(std::int32_t adType) const override {
    return adType == RewardedVideo && _loaded.load();
  }

  void SetLoaded(bool loaded) { _loaded = loaded; }
  void WatchEveryVideo(bool watch) { _watchEveryVideo = watch; }

  // The SDK's reports of a video watched to its end, and of one closed before it.
  void FinishVideo() const {
    RewardedVideoListener* listener = Listener();
    if (!listener) return;
    listener->onRewardedVideoShown();
    listener->onRewardedVideoFinished(1.0, "reward");
    listener->onRewardedVideoClosed(true);
  }
  void CloseVideoEarly() const {
    RewardedVideoListener* listener = Listener();
    if (!listener) return;
    listener->onRewardedVideoShown();
    listener->onRewardedVideoClosed(false);
  }

  std::vector<std::string> Calls() const {
    std::lock_guard lock(_lock);
    return _calls;
  }
  int RewardedShowCount() const { return _rewardedShows; }
  std::string AppKey() const {
    std::lock_guard lock(_lock);
    return _appKey;
  }
  std::int32_t AdTypes() const {
    std::lock_guard lock(_lock);
    return _adTypes;
  }
  RewardedVideoListener* Listener() const {
    std::lock_guard lock(_lock);
    return _listener;
  }
  AdInitializationListener* InitializationListener() const {
    std::lock_guard lock(_lock);
    return _initializationListener;
  }

 private:
  void Record(std::string call) {
    std::lock_guard lock(_lock);
    _calls.push_back(std::move(call));
  }

  mutable std::mutex _lock;
  std::vector<std::string> _calls;
  std::string _appKey;
  std::int32_t _adTypes = 0;
  AdInitializationListener* _initializationListener = nullptr;
  RewardedVideoListener* _listener = nullptr;
  std::atomic<bool> _loaded{false};
  std::atomic<bool> _watchEveryVideo{false};
  std::atomic<int> _rewardedShows{0};
};

}  // namespace tycoon
