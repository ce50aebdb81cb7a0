#pragma once

#include <memory>

#include "engine/UtcClock.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/MemoryStringTables.h"
#include "platform/web/BrowserAppHost.h"
#include "platform/web/ConsoleAnalyticsSdk.h"
#include "platform/web/ConsoleLogSink.h"
#include "platform/web/OverlayAdSdk.h"
#include "platform/web/WebAudioOutput.h"

namespace tycoon {

// Every browser back end the game runs on: the console log (installed first), the ad and
// analytics SDKs, audio, the string tables the page fetched and the app around the game; and
// the save (localStorage under "tycoon/") and the clock, which the game takes over. One per page.
class BrowserPlatform {
 public:
  static constexpr const char* StoragePrefix = "tycoon/";

  BrowserPlatform();
  ~BrowserPlatform();
  BrowserPlatform(const BrowserPlatform&) = delete;
  BrowserPlatform& operator=(const BrowserPlatform&) = delete;

  static std::unique_ptr<CachedKeyValueStore> MakeStore();
  static std::unique_ptr<UtcClock> MakeClock();

  OverlayAdSdk& AdSdk() { return _adSdk; }
  ConsoleAnalyticsSdk& AnalyticsSdk() { return _analyticsSdk; }
  WebAudioOutput& Audio() { return _audio; }
  MemoryStringTables& Strings() { return _strings; }
  BrowserAppHost& App() { return _app; }

 private:
  struct InstallLog {
    explicit InstallLog(ConsoleLogSink& sink);
    ~InstallLog();
  };

  ConsoleLogSink _log;
  InstallLog _logInstalled{_log};
  OverlayAdSdk _adSdk;
  ConsoleAnalyticsSdk _analyticsSdk;
  WebAudioOutput _audio;
  MemoryStringTables _strings;
  BrowserAppHost _app;
};

}  // namespace tycoon
