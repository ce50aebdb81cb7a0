#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Milestones.h"
#include "SimOptions.h"
#include "game/GameContent.h"

namespace tycoon {

// The pace of a run for designers, read from its milestones: per tab its first and last mine,
// when they opened and the longest wait between two openings on it, and the balance targets
// each marked met or missed. A reference player (a profile) is judged by its own targets; the
// continuous bots by the older ones of the all-day player.
class PacingReport {
 public:
  // Money from here on no longer fits the display's suffixes.
  static constexpr const char* PastLastSuffix = "money past the last suffix (10^171)";

  struct Tab {
    MineTab tab;
    std::size_t mines = 0;   // on the tab
    std::size_t opened = 0;  // in this run
    std::optional<double> first, last;  // opening times of its first and last opened mines
    std::string firstName, lastName;
    double longestWait = 0;  // between two openings on the tab
    double Span() const { return first && last ? *last - *first : 0.0; }
  };
  struct Target {
    std::string what;
    bool met = false;
    std::string measured;
  };

  // What the milestones do not tell about a run.
  struct Run {
    std::optional<SimOptions::Profile> profile;
    double endSeconds = 0;   // play time at the run's end, time away included
    double videoShare = 0;   // of the money earned, what the videos brought
  };

  PacingReport(const GameContent& content, const Milestones& milestones, const Run& run);
  PacingReport(const GameContent& content, const Milestones& milestones)
      : PacingReport(content, milestones, Run{}) {}

  const std::array<Tab, 4>& Tabs() const { return _tabs; }
  const std::vector<Target>& Targets() const { return _targets; }
  bool AllMet() const;

  void Print(std::ostream& out) const;

 private:
  struct Opening {
    double time;
    std::size_t mine;  // index in the content
    std::string name;
  };

  void Evaluate(const Milestones& milestones);
  void EvaluateProfile(const Milestones& milestones, SimOptions::Profile profile);

  const GameContent& _content;
  Run _run;
  std::vector<Opening> _openings;  // in time order
  std::array<Tab, 4> _tabs;
  std::vector<Target> _targets;
};

}  // namespace tycoon
