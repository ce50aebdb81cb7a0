#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace tycoon {

// An analytics SDK whose dependency check completes when the test says, on the thread the test
// calls CompleteChecks from, or, made Ready, at once as available (so that the reports made at
// start arrive); it keeps every logged event.
class ScriptedAnalyticsSdk final : public AnalyticsSdk {
 public:
  enum class Checks { WhenTold, Ready };

  struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  explicit ScriptedAnalyticsSdk(Checks checks = Checks::WhenTold) : _checks(checks) {}

  void CheckAndFixDependenciesAsync(CheckCompleted onComplete) override {
    if (_checks == Checks::Ready) {
      onComplete(AnalyticsDependencyStatus::Available);
      return;
    }
    std::lock_guard lock(_lock);
    _pending.push_back(std::move(onComplete));
  }
  void LogEvent(std::string_view eventName,
                const std::vector<AnalyticsParameter>& parameters) override {
    std::lock_guard lock(_lock);
    _events.push_back(LoggedEvent{std::string(eventName), parameters});
  }

  // Completes every check asked for so far with the status.
  void CompleteChecks(AnalyticsDependencyStatus status) {
    std::vector<CheckCompleted> pending;
    {
      std::lock_guard lock(_lock);
      pending = std::move(_pending);
      _pending.clear();
    }
    for (auto& onComplete : pending) onComplete(status);
  }

  std::size_t PendingChecks() const {
    std::lock_guard lock(_lock);
    return _pending.size();
  }
  std::vector<LoggedEvent> Events() const {
    std::lock_guard lock(_lock);
    return _events;
  }
  void ClearEvents() {
    std::lock_guard lock(_lock);
    _events.clear();
  }
  // The first parameter's text of the events of one kind, in order.
  std::vector<std::string> Values(std::string_view kind) const {
    std::lock_guard lock(_lock);
    std::vector<std::string> values;
    for (const LoggedEvent& event : _events) {
      if (event.name == kind) values.push_back(std::get<std::string>(event.parameters.at(0).value));
    }
    return values;
  }

 private:
  const Checks _checks;
  mutable std::mutex _lock;
  std::vector<CheckCompleted> _pending;
  std::vector<LoggedEvent> _events;
};

}  // namespace tycoon
