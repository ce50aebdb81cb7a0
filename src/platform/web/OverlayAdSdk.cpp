/*
 * Bridges the rewarded-video interface to the page's simulated ads. Calls go out through the
 * JavaScript functions, and the page answers through the exported tycoon_ad_report, which finds
 * the live object by a global pointer and hands the report to OnReport. Two flags link the paths:
 * a Loaded report lets Show start a video, Show uses that up, and a Closed report ends the
 * showing.
 */
#include "platform/web/OverlayAdSdk.h"

#include <emscripten.h>

#include <string>

#include "engine/Log.h"

namespace {

tycoon::OverlayAdSdk* g_sdk = nullptr;

EM_JS(void, tycoon_ads_initialize, (), { Module.host.ads.initialize(); });
EM_JS(void, tycoon_ads_show_video, (), { Module.host.ads.showVideo(); });
EM_JS(void, tycoon_ads_report_later, (int report), { Module.host.ads.reportLater(report); });
EM_JS(void, tycoon_ads_show_banner, (), { Module.host.ads.showBanner(); });

}  // namespace

// Exported with C linkage so that JavaScript can call it by its plain name. A report that arrives
// after the SDK is destroyed finds null and is dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_ad_report(int report, int flag) {
  if (g_sdk) g_sdk->OnReport(static_cast<tycoon::OverlayAdSdk::Report>(report), flag != 0);
}

namespace tycoon {

OverlayAdSdk::OverlayAdSdk() { g_sdk = this; }

OverlayAdSdk::~OverlayAdSdk() {
  // Cleared only if it still points here, so that destroying an older object does not cut off a
  // newer one.
  if (g_sdk == this) g_sdk = nullptr;
}

void OverlayAdSdk::MuteVideosIfCallsMuted(bool) {
  // A page has no call audio to follow.
}

void OverlayAdSdk::Initialize(std::string_view, std::int32_t, AdInitializationListener* listener) {
  _initializationListener = listener;
  // A repeated call changes the listener but does not initialize the page again.
  if (_initialized) return;
  _initialized = true;
  tycoon_ads_initialize();
}

void OverlayAdSdk::SetRewardedVideoListener(RewardedVideoListener* listener) {
  _listener = listener;
}

bool OverlayAdSdk::Show(std::int32_t showStyle) {
  if (showStyle == BannerTop) {
    tycoon_ads_show_banner();
    return true;
  }
  if (showStyle != RewardedVideo) return false;
  if (!_loaded || _showing) {
    // The page sends the refusal back later, so the listener is not called from inside Show.
    tycoon_ads_report_later(static_cast<int>(Report::ShowFailed));
    return false;
  }
  // Both flags change before the page is asked: IsLoaded turns false at once, and another Show is
  // refused until Closed and a new Loaded have arrived.
  _loaded = false;
  _showing = true;
  tycoon_ads_show_video();
  return true;
}

bool OverlayAdSdk::IsLoaded(std::int32_t adType) const {
  return (adType & RewardedVideo) != 0 && _loaded && !_showing;
}

void OverlayAdSdk::OnReport(Report report, bool flag) {
  switch (report) {
    case Report::InitializationFinished:
      if (_initializationListener) _initializationListener->onInitializationFinished({});
      return;
    case Report::Loaded:
      _loaded = true;
      if (_listener) _listener->onRewardedVideoLoaded(false);
      return;
    case Report::FailedToLoad:
      _loaded = false;
      if (_listener) _listener->onRewardedVideoFailedToLoad();
      return;
    case Report::ShowFailed:
      if (_listener) _listener->onRewardedVideoShowFailed();
      return;
    case Report::Shown:
      if (_listener) _listener->onRewardedVideoShown();
      return;
    case Report::Finished:
      if (_listener) _listener->onRewardedVideoFinished(1.0, "reward");
      return;
    case Report::Closed:
      _showing = false;
      if (_listener) _listener->onRewardedVideoClosed(flag);
      return;
    case Report::Clicked:
      if (_listener) _listener->onRewardedVideoClicked();
      return;
  }
  // Each named report returns above, so only a number outside the enum gets here.
  Log::Warning("[OverlayAdSdk] unknown report " + std::to_string(static_cast<int>(report)));
}

}  // namespace tycoon
