#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BotPlayer.h"
#include "IncomeLedger.h"
#include "Milestones.h"
#include "RememberingBackend.h"
#include "SimOptions.h"
#include "SimBookkeeping.h"
#include "SimRecorder.h"
#include "ThrottledCommitStore.h"
#include "VirtualAdSdk.h"
#include "VirtualClock.h"
#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "game/Game.h"
#include "game/GameModel.h"
#include "game/SaveBackups.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/MemoryBackupShelf.h"
#include "platform/native/NullAppHost.h"
#include "platform/native/NullAudioOutput.h"
#include "platform/native/SilentAnalyticsSdk.h"
#include "services/ServiceSettings.h"

namespace tycoon {

// One run of the balance simulator: the model assembly on a virtual clock at full speed, played
// by the bot, resumed from and saved to the save file. The run is cut into sessions: at the end
// of each the app quits and starts again at once, as players do, which drops the fractions that
// exact prices gather level after level (every level multiplies a price's denominator by up to
// 100). Its own bookkeeping (play time so far, the virtual time, the milestones and the chart
// samples) is kept in the same save (SimBookkeeping), which the game never reads.
class Simulation {
 public:
  // Throws ContentError for broken content, SimulationError for a save it cannot resume.
  explicit Simulation(const SimOptions& options);
  ~Simulation();

  // Plays the run; returns the process exit code.
  int Run(std::ostream& out);

  double PlaySeconds() const;
  // Time in the game itself, the time away left out.
  double ActiveSeconds() const;
  const Milestones& Reached() const { return _milestones; }
  const IncomeLedger& Ledger() const { return _ledger; }
  // Every fall of the money: purchases, and the money spent on investors.
  double MoneySpent() const { return _spent; }
  double MoneyAtEnd() const { return _moneyAtEnd; }
  // The backups the run's games kept with --backups, as the page keeps them: on a schedule and
  // before each investor purchase. In memory: they last as long as the simulation.
  const SaveBackups& Backups() const { return _backups; }

 private:
  // One launch of the app: the game on the save, on a virtual clock, with its services on
  // stand-ins (an advertising SDK on the same clock, silent analytics and audio), and its player.
  struct Session {
    Session(Simulation& simulation, long long startUtcMs);
    ~Session();
    VirtualAdSdk adSdk;
    SilentAnalyticsSdk analyticsSdk;
    NullAudioOutput audio;
    NullAppHost app;
    ThrottledCommitStore* throttled = nullptr;  // the game's
    VirtualClock* clock = nullptr;              // the game's
    Game game;
    GameModel& model;
    FrameLoop& loop;
    BotPlayer bot;
    Subscriptions subscriptions;
  };

  void LoadState();
  // Where the games keep their backups, when the run asks for them: the game's own entries of
  // the save now and as last committed.
  std::optional<GameSetup::Saves> Saves();
  void PrintBackups(std::ostream& out) const;
  long long CheckedStart(long long savedUtcMs, long long offlineMs) const;
  // The bookkeeping into the store, before each of the game's commits and at the end.
  void WriteBookkeeping();
  void Subscribe(Session& session);
  void Sample();
  // Play left before the player leaves this time (the session's end, or bedtime).
  double PlayLeft() const;
  // Where a rise of the money came from.
  void Book(double amount);
  Milestones::Entry Now(std::string what) const;
  void WriteOutputs(std::ostream& out);

  SimOptions _options;
  GameContent _content;
  std::unique_ptr<ServiceSettings> _settings;
  std::vector<std::string> _mineNames;  // by mine index, localised
  std::unique_ptr<CachedKeyValueStore> _store;
  RememberingBackend* _saved = nullptr;  // the store's
  MemoryBackupShelf _shelf;
  SaveBackups _backups{_shelf, _content};
  SimBookkeeping _bookkeeping;
  std::unique_ptr<Session> _session;
  Milestones _milestones;
  SimRecorder _recorder;

  double _playedBefore = 0;       // play time of earlier sessions
  long long _startUtcMs = 0;      // virtual time at the next session's start
  long long _frames = 0;
  int _sessions = 0;
  double _awakeToday = 0;
  long long _videos = 0;          // watched by the player-like bot in this run
  IncomeLedger _ledger;
  double _activeBefore = 0;       // time in the game of earlier sessions
  double _sessionLength = 0;      // of the session that runs
  int _sessionToday = 0;          // short sessions played today
  double _lastMoney = 0;
  double _spent = 0;
  double _moneyAtEnd = 0;
  bool _booking = false;  // off while a start loads the saved balances
  bool _offlineOffered = false;
  double _offlineOffer = 0;
  int _runs = 0;
  bool _resumed = false;
  bool _reached25M = false;
  bool _reachedGoal = false;
  bool _pastLastSuffix = false;
  BigRational _lastInvestors;
  bool _investorsKnown = false;
  int _purchasesOfInvestors = 0;
  double _incomePerSecond = 0;
  double _incomeLog10 = 0;
};

}  // namespace tycoon
