#include "VirtualAdSdk.h"

#include <chrono>
#include <vector>

namespace tycoon {

double VirtualAdSdk::Now() const {
  if (!_clock) return 0.0;
  return std::chrono::duration<double>(_clock->UtcNow().time_since_epoch()).count();
}

void VirtualAdSdk::Initialize(std::string_view, std::int32_t, AdInitializationListener* listener) {
  _initialized = true;
  _loadedAt = Now() + _timing.loadSeconds;
  if (listener) listener->onInitializationFinished({});
}

bool VirtualAdSdk::IsLoaded(std::int32_t adType) const {
  return _initialized && adType == RewardedVideo && Now() >= _loadedAt;
}

bool VirtualAdSdk::Show(std::int32_t showStyle) {
  if (showStyle != RewardedVideo) return true;  // the banner costs the game nothing
  if (!IsLoaded(RewardedVideo)) {
    if (_listener) _listener->onRewardedVideoShowFailed();
    return false;
  }
  ++_shows;
  // The player watches to the end; the next video loads once this one is over.
  _loadedAt = Now() + _timing.videoSeconds + _timing.loadSeconds;
  if (_listener) {
    _listener->onRewardedVideoShown();
    _listener->onRewardedVideoFinished(1.0, "reward");
    _listener->onRewardedVideoClosed(true);
  }
  return true;
}

}  // namespace tycoon
