/*
 * Answers dependency checks from a later turn of the browser's event loop and passes events to the
 * page as JSON. Waiting callbacks sit in a shared block that the scheduled call refers to only
 * weakly, so destroying the SDK first drops them.
 */
#include "platform/web/ConsoleAnalyticsSdk.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {

EM_JS(void, tycoon_analytics_log, (const char* event), {
  Module.host.analytics.log(JSON.parse(UTF8ToString(event)));
});

}  // namespace

namespace tycoon {

ConsoleAnalyticsSdk::ConsoleAnalyticsSdk() : _pending(std::make_shared<Pending>()) {}

void ConsoleAnalyticsSdk::CheckAndFixDependenciesAsync(CheckCompleted onComplete) {
  _pending->checks.push_back(std::move(onComplete));
  // Only the first waiting check schedules a call; later ones join its batch.
  if (_pending->checks.size() == 1) {
    emscripten_async_call(&ConsoleAnalyticsSdk::CompleteChecks,
                          new std::weak_ptr<Pending>(_pending), 0);
  }
}

void ConsoleAnalyticsSdk::CompleteChecks(void* pending) {
  // Takes back the heap-allocated weak pointer, so it is freed on every path, including the early
  // return.
  const std::unique_ptr<std::weak_ptr<Pending>> owner(static_cast<std::weak_ptr<Pending>*>(pending));
  const auto alive = owner->lock();
  if (!alive) return;
  // The list is emptied before the callbacks run, so a check asked for inside one starts a new
  // batch.
  auto checks = std::move(alive->checks);
  alive->checks.clear();
  for (auto& onComplete : checks) onComplete(AnalyticsDependencyStatus::Available);
}

void ConsoleAnalyticsSdk::LogEvent(std::string_view eventName,
                                   const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  const nlohmann::json event = {{"name", std::string(eventName)}, {"parameters", params}};
  // Invalid UTF-8 is replaced instead of making dump throw. The temporary string lives until the
  // call returns.
  tycoon_analytics_log(
      event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

}  // namespace tycoon
