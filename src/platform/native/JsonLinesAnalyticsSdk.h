#pragma once

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace tycoon {

// Analytics for native builds: each event becomes one JSON line appended to a file, for
// example {"event":"level_up","parameters":{"level_name":3}}. The dependency check completes
// on a worker thread after a short delay, with the status it is given.
class JsonLinesAnalyticsSdk final : public AnalyticsSdk {
 public:
  struct Options {
    std::chrono::milliseconds checkDelay{0};
    AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
  };

  explicit JsonLinesAnalyticsSdk(std::string path);
  JsonLinesAnalyticsSdk(std::string path, Options options);
  // Waits for the dependency checks still running.
  ~JsonLinesAnalyticsSdk() override;
  JsonLinesAnalyticsSdk(const JsonLinesAnalyticsSdk&) = delete;
  JsonLinesAnalyticsSdk& operator=(const JsonLinesAnalyticsSdk&) = delete;

  void CheckAndFixDependenciesAsync(CheckCompleted onComplete) override;
  void LogEvent(std::string_view eventName,
                const std::vector<AnalyticsParameter>& parameters) override;

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  Options _options;
  std::mutex _lock;
  std::ofstream _file;
  bool _failed = false;  // warned once; events are dropped from then on
  std::vector<std::thread> _checks;
};

}  // namespace tycoon
