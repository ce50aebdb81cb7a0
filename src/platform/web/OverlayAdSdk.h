#pragma once

#include <cstdint>
#include <string_view>

#include "platform/RewardedVideoSdk.h"

namespace tycoon {

// The rewarded-video SDK in the browser: a simulated one. A video is an overlay of the page with
// a short countdown and a close button; a banner is a placeholder strip at the top. The page does
// the timing and reports back asynchronously (tycoon_ad_report), never from inside a call of the
// game: loaded some time after start and after each show, failed to load when the page is told to
// (?ads=fail, for tests and for trying the game without videos), shown, finished when the countdown
// ran out, closed early or at the end. One SDK per page.
class OverlayAdSdk final : public RewardedVideoSdk {
 public:
  // What the page reports.
  enum class Report : std::int32_t {
    InitializationFinished = 0,
    Loaded = 1,
    FailedToLoad = 2,
    ShowFailed = 3,
    Shown = 4,
    Finished = 5,
    Closed = 6,  // flag: watched to the end
    Clicked = 7,
  };

  OverlayAdSdk();
  ~OverlayAdSdk() override;
  OverlayAdSdk(const OverlayAdSdk&) = delete;
  OverlayAdSdk& operator=(const OverlayAdSdk&) = delete;

  void MuteVideosIfCallsMuted(bool mute) override;
  void Initialize(std::string_view appKey, std::int32_t adTypes,
                  AdInitializationListener* listener) override;
  void SetRewardedVideoListener(RewardedVideoListener* listener) override;
  bool Show(std::int32_t showStyle) override;
  bool IsLoaded(std::int32_t adType) const override;

  // From the page.
  void OnReport(Report report, bool flag);

 private:
  AdInitializationListener* _initializationListener = nullptr;
  RewardedVideoListener* _listener = nullptr;
  bool _initialized = false;
  bool _loaded = false;
  bool _showing = false;
};

}  // namespace tycoon
