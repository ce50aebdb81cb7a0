#pragma once

#include "platform/AnalyticsSdk.h"

namespace tycoon {

// Analytics for native programs that report nothing (simulator, tools): ready at once, and
// every event goes nowhere.
class SilentAnalyticsSdk final : public AnalyticsSdk {
 public:
  void CheckAndFixDependenciesAsync(CheckCompleted onComplete) override {
    if (onComplete) onComplete(AnalyticsDependencyStatus::Available);
  }
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
};

}  // namespace tycoon
