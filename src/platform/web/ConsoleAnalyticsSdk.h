#pragma once

#include <memory>

#include "platform/AnalyticsSdk.h"

namespace tycoon {

// Analytics in the browser: each event goes to the console and to a buffer on the page
// (window.tycoonAnalytics) that tests read. The dependency check completes at once, but
// asynchronously, as the real SDK's does.
class ConsoleAnalyticsSdk final : public AnalyticsSdk {
 public:
  ConsoleAnalyticsSdk();
  void CheckAndFixDependenciesAsync(CheckCompleted onComplete) override;
  void LogEvent(std::string_view eventName,
                const std::vector<AnalyticsParameter>& parameters) override;

 private:
  // The checks asked for; gone with the SDK, so that a check completing later calls nobody.
  struct Pending {
    std::vector<CheckCompleted> checks;
  };
  static void CompleteChecks(void* pending);
  std::shared_ptr<Pending> _pending;
};

}  // namespace tycoon
