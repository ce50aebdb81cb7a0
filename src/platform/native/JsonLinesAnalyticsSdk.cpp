/*
 * Turns each event into one line of JSON appended to a file, and answers each dependency check
 * from a thread of its own. The first event opens the file, not the constructor, so a run that
 * logs nothing creates none. _lock guards the file, the failure flag and the list of check
 * threads.
 */
#include "platform/native/JsonLinesAnalyticsSdk.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"

namespace tycoon {

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::string path)
    : JsonLinesAnalyticsSdk(std::move(path), Options{}) {}

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::string path, Options options)
    : _path(std::move(path)), _options(options) {}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() {
  // The threads are joined without _lock: a callback that logs an event needs it, and joining with
  // it held would never end.
  std::vector<std::thread> checks;
  {
    std::lock_guard lock(_lock);
    checks = std::move(_checks);
  }
  for (std::thread& check : checks) check.join();
}

void JsonLinesAnalyticsSdk::CheckAndFixDependenciesAsync(CheckCompleted onComplete) {
  std::lock_guard lock(_lock);
  // Delay, status and callback are copied into the thread, which therefore reads no member of this
  // object.
  _checks.emplace_back([delay = _options.checkDelay, status = _options.status,
                        onComplete = std::move(onComplete)] {
    std::this_thread::sleep_for(delay);
    if (onComplete) onComplete(status);
  });
}

void JsonLinesAnalyticsSdk::LogEvent(std::string_view eventName,
                                     const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json line;
  line["event"] = std::string(eventName);
  nlohmann::json values = nlohmann::json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // A name given twice keeps only its last value.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  line["parameters"] = std::move(values);
  // Invalid UTF-8 in a screen name must not stop the game: it is replaced, not thrown.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  std::lock_guard lock(_lock);
  if (_failed) return;
  if (!_file.is_open()) {
    _file.open(_path, std::ios::out | std::ios::app | std::ios::binary);
  }
  // Flushed per line: a crash loses no event already logged.
  if (_file.is_open()) _file << text << '\n' << std::flush;
  if (!_file.is_open() || !_file) {
    _failed = true;
    Log::Warning("[Analytics] cannot write events to " + _path + "; analytics events are dropped");
  }
}

}  // namespace tycoon
