#pragma once

#include "platform/CachedKeyValueStore.h"
#include "platform/MemoryStringTables.h"
#include "platform/web/BrowserAppHost.h"
#include "platform/web/BrowserClock.h"
#include "platform/web/ConsoleAnalyticsSdk.h"
#include "platform/web/ConsoleLogSink.h"
#include "platform/web/OverlayAdSdk.h"
#include "platform/web/WebAudioOutput.h"

namespace tycoon {

// Every browser back end the game runs on, made in the order they are needed: the console log
// first, then the save (localStorage under "tycoon/"), clock, ad and analytics SDKs, audio and
// the string tables the page fetched, and the app around the game. One per page.
class BrowserPlatform {
 public:
  static constexpr const char* StoragePrefix = "tycoon/";

  BrowserPlatform();
  ~BrowserPlatform();
  BrowserPlatform(const BrowserPlatform&) = delete;
  BrowserPlatform& operator=(const BrowserPlatform&) = delete;

  CachedKeyValueStore& Store() { return _store; }
  const BrowserClock& Clock() const { return _clock; }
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
  BrowserClock _clock;
  CachedKeyValueStore _store;
  OverlayAdSdk _adSdk;
  ConsoleAnalyticsSdk _analyticsSdk;
  WebAudioOutput _audio;
  MemoryStringTables _strings;
  BrowserAppHost _app;
};

}  // namespace tycoon
