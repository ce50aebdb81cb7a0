#include "platform/web/BrowserPlatform.h"

#include <memory>

#include "platform/web/FetchedStringTables.h"
#include "platform/web/LocalStorageBackend.h"

namespace tycoon {

BrowserPlatform::InstallLog::InstallLog(ConsoleLogSink& sink) { Log::SetSink(&sink); }
BrowserPlatform::InstallLog::~InstallLog() { Log::SetSink(nullptr); }

BrowserPlatform::BrowserPlatform()
    : _store(std::make_unique<LocalStorageBackend>(StoragePrefix)),
      _strings(FetchedStringTables::FromPage()) {}

BrowserPlatform::~BrowserPlatform() = default;

}  // namespace tycoon
