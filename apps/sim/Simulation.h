#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "BotPlayer.h"
#include "Milestones.h"
#include "SimOptions.h"
#include "SimRecorder.h"
#include "ThrottledCommitStore.h"
#include "VirtualClock.h"
#include "engine/FrameLoop.h"
#include "game/GameModel.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// One run of the balance simulator: the model assembly on a virtual clock at full speed, played
// by the bot, resumed from and saved to the save file. Its own bookkeeping (play time so far,
// the virtual time, the milestones and the chart samples) is kept in the same save under
// "SimStateKey", which the game never reads.
class Simulation {
 public:
  static constexpr const char* SimStateKey = "SimStateKey";

  // Throws ContentError for broken content.
  explicit Simulation(const SimOptions& options);
  ~Simulation();

  // Plays the run; returns the process exit code.
  int Run(std::ostream& out);

  double PlaySeconds() const;
  const Milestones& Reached() const { return _milestones; }
  GameModel& Model() { return *_model; }

 private:
  void LoadState();
  void SaveState();
  void Subscribe();
  void Sample();
  Milestones::Entry Now(std::string what) const;
  void WriteOutputs(std::ostream& out);

  SimOptions _options;
  std::unique_ptr<KeyValueStore> _store;
  FrameLoop _loop;
  std::unique_ptr<ThrottledCommitStore> _throttled;
  std::unique_ptr<VirtualClock> _clock;
  std::unique_ptr<GameModel> _model;
  std::unique_ptr<BotPlayer> _bot;
  Milestones _milestones;
  SimRecorder _recorder;
  Subscriptions _subscriptions;

  double _playedBefore = 0;       // play time of earlier runs of this save
  long long _startUtcMs = 0;      // virtual time at this run's start
  int _runs = 0;
  bool _resumed = false;
  bool _reached25M = false;
  bool _reachedGoal = false;
  BigRational _lastInvestors;
  bool _investorsKnown = false;
  int _purchasesOfInvestors = 0;
  double _incomePerSecond = 0;
  double _nextSample = 0;
};

}  // namespace tycoon
