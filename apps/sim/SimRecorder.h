#pragma once

#include <string>
#include <vector>

namespace tycoon {

// Money and income per second over simulated play time, written as CSV and as an SVG chart on a
// log scale; investor purchases and each tab's stretch are marked on the chart.
class SimRecorder {
 public:
  struct Sample {
    double playSeconds;
    double moneyLog10;
    double incomeLog10;  // per second, with the investors multiplier
    double money;
    double income;
    double investors;
  };

  // A tab's stretch on the chart: from its first mine's opening to its last one's.
  struct TabSpan {
    std::string name;
    double from;
    double to;
  };

  void Add(const Sample& sample) { _samples.push_back(sample); }
  void SetTabs(std::vector<TabSpan> tabs) { _tabs = std::move(tabs); }
  void MarkReset(double playSeconds) { _resets.push_back(playSeconds); }
  void SetSamples(std::vector<Sample> samples) { _samples = std::move(samples); }
  void SetResets(std::vector<double> resets) { _resets = std::move(resets); }
  const std::vector<Sample>& Samples() const { return _samples; }
  const std::vector<double>& Resets() const { return _resets; }

  // False with the reason in error when the file cannot be written.
  bool WriteCsv(const std::string& path, std::string& error) const;
  bool WriteSvg(const std::string& path, const std::string& title, std::string& error) const;

 private:
  std::vector<Sample> _samples;
  std::vector<double> _resets;
  std::vector<TabSpan> _tabs;
};

}  // namespace tycoon
