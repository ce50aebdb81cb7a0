#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace tycoon {

// An analytics SDK whose dependency check completes when the test says, on the thread the test
// calls CompleteChecks from; it keeps every logged event.
class ScriptedAnalyticsSdk final : public AnalyticsSdk {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  void CheckAndFixDependenciesAsync(CheckCompleted onComplete) override {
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

 private:
  mutable std::mutex _lock;
  std::vector<CheckCompleted> _pending;
  std::vector<LoggedEvent> _events;
};

}  // namespace tycoon
