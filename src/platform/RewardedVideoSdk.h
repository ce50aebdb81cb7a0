#pragma once

#include <cstdint>
#include <string_view>

#include "platform/AdInitializationListener.h"
#include "platform/RewardedVideoListener.h"

namespace tycoon {

// The rewarded-video advertising SDK, as far as the game uses it. Ad kinds are flags of the SDK;
// the listeners are called on the SDK's own thread.
class RewardedVideoSdk {
 public:
  static constexpr std::int32_t Interstitial = 3;
  static constexpr std::int32_t Banner = 4;
  static constexpr std::int32_t RewardedVideo = 128;
  static constexpr std::int32_t MediumRectangle = 512;
  // What to show: a banner at the top of the screen.
  static constexpr std::int32_t BannerTop = 16;

  virtual ~RewardedVideoSdk() = default;

  // Mutes videos while the device's call audio is muted.
  virtual void MuteVideosIfCallsMuted(bool mute) = 0;
  // Starts the SDK for the ad kinds given (a union of the flags above); completion is reported
  // later through the listener.
  virtual void Initialize(std::string_view appKey, std::int32_t adTypes,
                          AdInitializationListener* listener) = 0;
  virtual void SetRewardedVideoListener(RewardedVideoListener* listener) = 0;
  // Shows a banner (BannerTop) or a rewarded video (RewardedVideo); returns at once. Whether it
  // could start is reported only through the listener.
  virtual bool Show(std::int32_t showStyle) = 0;
  // Synchronous; callable on the main thread.
  virtual bool IsLoaded(std::int32_t adType) const = 0;
};

}  // namespace tycoon
