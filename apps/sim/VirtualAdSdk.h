#pragma once

#include <cstdint>
#include <string_view>

#include "engine/UtcClock.h"
#include "platform/RewardedVideoSdk.h"

namespace tycoon {

// The advertising SDK of the simulator, on the game's virtual clock: a rewarded video is loaded
// a while after start and again a while after each show ends, so that a bot can watch only as
// often as a real SDK lets a player. It answers on the caller's thread, which the game allows:
// its listener only logs and posts to the main-thread queue.
class VirtualAdSdk final : public RewardedVideoSdk {
 public:
  struct Timing {
    double loadSeconds = 30.0;   // from start, and from the end of each video, to loaded
    double videoSeconds = 30.0;  // a video watched to its end
  };

  explicit VirtualAdSdk(Timing timing) : _timing(timing) {}
  // The clock the game runs on; set before the game starts.
  void Follow(const UtcClock& clock) { _clock = &clock; }

  void MuteVideosIfCallsMuted(bool) override {}
  void Initialize(std::string_view appKey, std::int32_t adTypes,
                  AdInitializationListener* listener) override;
  void SetRewardedVideoListener(RewardedVideoListener* listener) override { _listener = listener; }
  bool Show(std::int32_t showStyle) override;
  bool IsLoaded(std::int32_t adType) const override;

  int RewardedShowCount() const { return _shows; }

 private:
  double Now() const;

  Timing _timing;
  const UtcClock* _clock = nullptr;
  RewardedVideoListener* _listener = nullptr;
  bool _initialized = false;
  double _loadedAt = 0.0;  // seconds of the clock's epoch
  int _shows = 0;
};

}  // namespace tycoon
