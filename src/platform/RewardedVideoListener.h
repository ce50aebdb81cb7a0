#pragma once

#include <string>

namespace tycoon {

// What the rewarded-video SDK reports about its videos. Called on the SDK's own thread, never
// the main thread: an implementation must not touch game state here.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool precache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoExpired() = 0;
  virtual void onRewardedVideoClicked() = 0;
};

}  // namespace tycoon
