#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "VideoWatcher.h"
#include "engine/RoutineOwner.h"
#include "game/GameModel.h"

namespace tycoon {

// A deterministic player. Every few seconds it taps its idle hand-run mines, buys investors once
// they would multiply its income by the reset factor, and buys what its strategy picks among what
// the screens offer: opening a mine, a level, a staff member paid in money, a lock. It follows
// what the tutorial shows: other tabs and the Investors screen only once 25 000 000 money has
// been reached, and the tutorial mine's staff in the tutorial's order. The player-like bot buys
// as the greedy one does and also watches rewarded videos and spends gold (VideoWatcher); it
// needs the game's services for that.
class BotPlayer {
 public:
  // The player-like bot needs the game's services and the videos' setup (its ledger and clocks);
  // every bot counts its investor purchases in the ledger when it has one.
  BotPlayer(GameModel& model, SimOptions::Strategy strategy, double resetFactor,
            double thinkSeconds, std::uint32_t seed, std::function<bool()> tutorialPastInvestors,
            GameServices* services = nullptr,
            std::optional<VideoWatcher::Setup> videoSetup = std::nullopt);

  // Starts looking at the game after the first think interval, once the start-up counts are done.
  void Start();
  // One look at the game; public for tests of the bot itself.
  void Think();

  long long Purchases() const { return _purchases; }
  int Videos() const { return _videos ? _videos->Videos() : 0; }

 private:
  enum class Kind { Open, Level, Manager, Optimizer, Insider, Lock };
  struct Candidate {
    Kind kind;
    std::size_t index;   // mine or lock
    double cost;         // money
    double gain;         // income per second it adds, before the investors multiplier
  };

  bool MineReachable(std::size_t mine) const;
  bool StaffHired(std::size_t mine, const std::string& key) const;
  double MineRate(std::size_t mine) const;   // income per second when open
  double LevelGain(std::size_t mine) const;
  // Also reads each mine's open and automated flags into _opened and _automated.
  void Collect(std::vector<Candidate>& out);
  bool Buy(const Candidate& candidate);
  bool MaybeBuyInvestors();
  double NextWait();

  GameModel& _model;
  SimOptions::Strategy _strategy;
  double _resetFactor;
  double _thinkSeconds;
  std::mt19937 _random;
  std::function<bool()> _tutorialPastInvestors;
  RoutineOwner _routines;
  std::vector<std::string> _insiderKeys;
  std::vector<std::string> _optimizerKeys;
  std::vector<std::vector<std::size_t>> _covering;  // locks covering each mine
  std::vector<double> _lockPrices;
  std::vector<bool> _opened;     // as read by the latest Collect
  std::vector<bool> _automated;
  long long _purchases = 0;
  std::unique_ptr<VideoWatcher> _videos;  // the player-like bot's
  IncomeLedger* _ledger = nullptr;
  std::function<double()> _playSeconds;
};

}  // namespace tycoon
