/*
 * Ties the console log to the platform's lifetime and builds the browser's save store and clock,
 * which the caller then owns.
 */
#include "platform/web/BrowserPlatform.h"

#include "platform/web/BrowserClock.h"
#include "platform/web/FetchedStringTables.h"
#include "platform/web/LocalStorageBackend.h"

namespace tycoon {

BrowserPlatform::InstallLog::InstallLog(ConsoleLogSink& sink) { Log::SetSink(&sink); }
// Runs before the sink itself is destroyed, since members go in reverse order, so the log never
// keeps a dangling pointer.
BrowserPlatform::InstallLog::~InstallLog() { Log::SetSink(nullptr); }

BrowserPlatform::BrowserPlatform() : _strings(FetchedStringTables::FromPage()) {}

BrowserPlatform::~BrowserPlatform() = default;

std::unique_ptr<CachedKeyValueStore> BrowserPlatform::MakeStore() {
  return std::make_unique<CachedKeyValueStore>(std::make_unique<LocalStorageBackend>(StoragePrefix));
}

std::unique_ptr<UtcClock> BrowserPlatform::MakeClock() { return std::make_unique<BrowserClock>(); }

}  // namespace tycoon
