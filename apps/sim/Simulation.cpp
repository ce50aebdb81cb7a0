/*
 * Plays the game on a virtual clock as a chain of sessions over one shared store and reports how
 * it went. Each session builds the game anew from what the store holds, as after an app restart,
 * and a bot plays it frame by frame. Subscriptions to the model turn its changes into milestones,
 * ledger entries and chart marks. Between sessions the time played moves from the frame loop into
 * running totals, and time away is added to both the clock and those totals. The last session
 * stays alive after the loop, because the summary reads its wallet before closing it.
 */
#include "Simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>

#include <nlohmann/json.hpp>

#include "AmountApprox.h"
#include "rewards/RewardType.h"
#include "SimulationError.h"
#include "economy/DateUtils.h"
#include "economy/SaveKeys.h"
#include "engine/Log.h"
#include "PacingReport.h"
#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "game/StringTableLoader.h"
#include "numerics/CurrencyDisplayer.h"
#include "numerics/WholeNumberText.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/native/MemoryStorageBackend.h"
#include "platform/native/SqliteStorageBackend.h"

namespace tycoon {
namespace {

// A new game starts at a fixed virtual time, so that runs repeat exactly.
constexpr long long NewGameUtcMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
// The store commits once per minute of game time, and when a session ends.
constexpr double CommitInterval = 60.0;

// The parse result is dereferenced unchecked, so this is for literals known to be whole numbers.
BigRational Whole(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

// Exact, where a double could only come close to a power such as 10^171. An exponent of 0 gives 1.
BigInteger Pow10(int exponent) {
  BigInteger value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

// The checkout's content/, fixed when the build was configured, so that the program finds it
// from any build folder and any working directory.
std::string DefaultContentFolder() { return TYCOON_CONTENT_DIR; }

// A video loads within half a minute and is watched to its end in another half.
constexpr VirtualAdSdk::Timing AdTiming{30.0, 30.0};

// The game on the save behind a throttle, on a clock that follows game time, with the services
// on the simulator's stand-ins, no views, and its backups when the run asks for them.
GameSetup SimulatedGame(const GameContent& content, KeyValueStore& save, long long startUtcMs,
                        ThrottledCommitStore*& throttled, VirtualClock*& clock,
                        GameSetup::Platform platform, std::optional<GameSetup::Saves> saves) {
  // The setup takes ownership of the store and the clock. The raw pointers are taken before the
  // moves, which empty the smart pointers, and are valid only as long as the objects the setup
  // owns.
  auto store = std::make_unique<ThrottledCommitStore>(save, CommitInterval);
  auto virtualClock = std::make_unique<VirtualClock>(UtcTime{std::chrono::milliseconds{startUtcMs}});
  throttled = store.get();
  clock = virtualClock.get();
  return GameSetup{content,      std::move(store), std::move(virtualClock), platform,
                   std::nullopt, std::move(saves)};
}

// The game's own entries of the save, for a backup: the simulator's bookkeeping (its chart grows
// with the run) is none of the game's.
std::vector<StorageBackend::Entry> GameEntries(std::vector<StorageBackend::Entry> entries) {
  // The list came in by value, so dropping entries here leaves the caller's source untouched.
  std::erase_if(entries,
                [](const StorageBackend::Entry& e) { return SimBookkeeping::IsOwnKey(e.key); });
  return entries;
}

// Tabs without a first opening get no band. Reading the last opening relies on it being set
// whenever the first one is.
std::vector<SimRecorder::TabSpan> TabSpans(const PacingReport& pacing) {
  std::vector<SimRecorder::TabSpan> spans;
  for (const PacingReport::Tab& tab : pacing.Tabs()) {
    if (tab.first) spans.push_back({std::string(MineTabs::Name(tab.tab)), *tab.first, *tab.last});
  }
  return spans;
}

}  // namespace

// SimulatedGame fills in throttled and clock while the game is being built, so the body can use
// them. The bot's seed is the run's seed plus the session number: seed 1 gives 1, 2, 3 and so on,
// different in each session yet the same when the run is repeated. The callbacks ask the
// simulation for its figures at the time of the call; during construction _session is still empty,
// and PlaySeconds then gives just the time before.
Simulation::Session::Session(Simulation& simulation, long long startUtcMs)
    : adSdk(AdTiming),
      game(SimulatedGame(simulation._content, *simulation._store, startUtcMs, throttled, clock,
                         GameSetup::Platform{*simulation._settings, adSdk, analyticsSdk, audio,
                                             app},
                         simulation.Saves())),
      model(game.Model()),
      loop(game.Loop()),
      bot(model, simulation._options.strategy, simulation._options.resetFactor,
          simulation._options.thinkSeconds,
          simulation._options.seed + static_cast<std::uint32_t>(simulation._sessions),
          [&simulation] { return simulation._reached25M; }, game.Services(),
          VideoWatcher::Setup{simulation._ledger, [&simulation] { return simulation.PlaySeconds(); },
                              [&simulation] { return simulation.PlayLeft(); }}) {
  throttled->Follow(loop);
  // Writing the bookkeeping right before a commit puts the virtual time and the milestones into
  // the save together with the game state they belong to.
  throttled->BeforeCommit([&simulation] { simulation.WriteBookkeeping(); });
  clock->Follow(loop);
  adSdk.Follow(*clock);
  // Run passes this same length to each Frame call, so the cap has to match it for game time to
  // advance by whole frames.
  loop.SetMaxDelta(simulation._options.frameSeconds);
}

// The handlers use the simulation and this session's model. A destructor's body runs before the
// members go, so clearing here means that tearing down the game cannot call them.
Simulation::Session::~Session() { subscriptions.Clear(); }

// The first function lists what the store holds now, the second what the backend under it holds.
// Both leave out the simulator's own keys. The shelf belongs to the simulation, so backups outlast
// the session that made them.
std::optional<GameSetup::Saves> Simulation::Saves() {
  if (!_options.backups) return std::nullopt;
  return GameSetup::Saves{_shelf, [this] { return GameEntries(_store->Entries()); },
                          [this] { return GameEntries(_saved->Held()); }};
}

// Loads the content first, since the string tables are read against it, then opens the store, and
// reads the saved state last, because that needs the store. A failure on the way throws, and no
// simulation comes into being.
Simulation::Simulation(const SimOptions& options)
    : _options(options), _ledger(options.videosPerDay) {
  const std::string folder =
      _options.contentFolder.empty() ? DefaultContentFolder() : _options.contentFolder;
  _content = ContentLoader::LoadFolder(folder);
  // A broken settings file is reported as a content error naming the file, like other broken
  // content.
  try {
    _settings = std::make_unique<ServiceSettings>(ServiceSettings::Load(folder + "/settings.json"));
  } catch (const ServiceSettings::Error& broken) {
    throw ContentError(folder + "/settings.json", "", "", broken.what());
  }
  // The milestone table names mines as the player reads them, in the default locale.
  const std::vector<StringTable> tables = StringTableLoader::OfLocale(
      StringTableLoader::LoadFolder(folder, _content), StringTableLoader::DefaultLocale);
  // Filled in the order of the content's mines, since Subscribe looks names up by mine index. A
  // key without a text stands in for the name itself.
  for (const MineContent& mine : _content.mines) {
    const std::string& key = mine.data._mineAsset._mineNameKey;
    const std::string* name = tables.empty() ? nullptr : tables.front().Find(key);
    _mineNames.push_back(name != nullptr ? *name : key);
  }
  std::unique_ptr<StorageBackend> backend;
  if (_options.saveFile.empty()) {
    backend = std::make_unique<MemoryStorageBackend>();
  } else {
    // Asked before the backend opens the path, as opening an SQLite database normally creates the
    // file and each run would then look resumed.
    _resumed = std::filesystem::exists(_options.saveFile);
    backend = std::make_unique<SqliteStorageBackend>(_options.saveFile);
  }
  auto remembering = std::make_unique<RememberingBackend>(std::move(backend));
  // Kept as a plain pointer before ownership moves into the store; it is valid only while _store
  // lives.
  _saved = remembering.get();
  _store = std::make_unique<CachedKeyValueStore>(std::move(remembering));
  LoadState();
}

// The session's game works on *_store, so the session has to go first.
Simulation::~Simulation() {
  _session.reset();
  _store.reset();
}

// Time since the first start, with the time away that Run simulates. The running session's share
// comes from its loop, so that share must enter _playedBefore just once, when the session is
// closed; otherwise it would be lost or counted twice.
double Simulation::PlaySeconds() const {
  return _playedBefore + (_session ? _session->loop.Time() : 0.0);
}

// Like PlaySeconds, but Run adds only the sessions themselves to _activeBefore, not the gaps and
// nights.
double Simulation::ActiveSeconds() const {
  return _activeBefore + (_session ? _session->loop.Time() : 0.0);
}

// How long the player can still stay: the rest of a short session, the rest of the waking day, or,
// with no time away, simply the run's full duration. With 8 h away, 50000 s awake in earlier
// sessions today and 3600 s in this one, 86400 - 28800 - 50000 - 3600 leaves 4000 s. The current
// session is subtracted separately because _awakeToday grows only when a session ends.
double Simulation::PlayLeft() const {
  const double played = _session ? _session->loop.Time() : 0.0;
  if (_options.sessionsPerDay > 0) return _sessionLength - played;
  const double away = _options.AwayPerDay();
  if (away <= 0) return _options.durationSeconds;
  return 86400.0 - away - _awakeToday - played;
}

// Assigns a rise in money to its source, trying the offline offer first, then a future-income
// video, and taking the rest as mine income. It needs a running session.
void Simulation::Book(double amount) {
  const double at = PlaySeconds();
  if (_offlineOffered && !_session->model.Wallet().IsOfflineIncomeOffered()) {
    // The offer was just taken: as it is, or tripled by a video.
    _offlineOffered = false;
    const bool tripled = _session->game.Services() != nullptr &&
                         _session->game.Services()->Ads().CurrentReward() == RewardType::OfflineIncome;
    // An offer of 1000 taken with a video is expected as 3000, within 0.003, as both sides are
    // rounded doubles. A rise that does not match is another payment and goes on to the checks
    // below, with the offer already cleared.
    const double expected = _offlineOffer * (tripled ? 3 : 1);
    if (std::abs(amount - expected) <= 1e-6 * expected) {
      _ledger.EarnOffline(at, amount, tripled);
      return;
    }
  }
  GameServices* services = _session->game.Services();
  if (services != nullptr && services->Ads().CurrentReward() == RewardType::FutureIncome) {
    _ledger.Earn(at, IncomeLedger::Source::FutureIncome, amount);
    return;
  }
  // Without services there is no accelerator, and the income counts as not multiplied.
  _ledger.EarnFromMines(at, amount, services != nullptr && services->Accelerator().IsMultiplied());
}

// Three cases: intact bookkeeping restores the clock, play time, milestones and chart; damaged
// bookkeeping restores only the clock; with none the run starts at the fixed date, and the time
// away is not applied.
void Simulation::LoadState() {
  _startUtcMs = NewGameUtcMs;
  const long long offlineMs = std::llround(_options.offlineSeconds * 1000.0);
  const auto state = SimBookkeeping::Load(*_store);
  if (!state) {
    if (_store->HasKey(SimBookkeeping::SimStateKey)) {
      // Damaged: the virtual clock goes on from the game's own last saved time, so that the game
      // never sees time run backwards.
      const UtcTime saved = DateUtils::GetDateTime(
          *_store, SaveKeys::TimeKey, UtcTime{std::chrono::milliseconds{NewGameUtcMs}});
      _startUtcMs = CheckedStart(saved.time_since_epoch().count(), offlineMs);
    }
    return;
  }
  _playedBefore = state->playSeconds;
  _startUtcMs = CheckedStart(state->utcMs, offlineMs);
  _runs = state->runs;
  _milestones = state->milestones;
  _recorder.SetSamples(state->samples);
  _recorder.SetResets(state->resets);
  _purchasesOfInvestors = state->investorPurchases;
}

long long Simulation::CheckedStart(long long savedUtcMs, long long offlineMs) const {
  // Beyond the years the game's dates can be written in, milliseconds would soon overflow.
  constexpr long long LastUtcMs = 253'402'300'799'999;  // 9999-12-31 23:59:59.999
  // Compares against the room left instead of adding first, so the check itself cannot overflow.
  // The saved time is tested before that, so the subtraction works on a value within range.
  if (savedUtcMs < 0 || savedUtcMs > LastUtcMs || offlineMs > LastUtcMs - savedUtcMs) {
    throw SimulationError("cannot resume " + _options.saveFile + ": its virtual time (" +
                          std::to_string(savedUtcMs) + " ms) plus the time away lies outside "
                          "the years 1970 to 9999");
  }
  return savedUtcMs + offlineMs;
}

// Runs before commits, so possibly many times in a run. That is why the run is counted as _runs +
// 1 without changing _runs: after two earlier runs each commit writes 3. With no session open, the
// time is the one the next session would start at.
void Simulation::WriteBookkeeping() {
  const long long utcMs =
      _session ? std::chrono::duration_cast<std::chrono::milliseconds>(
                     _session->clock->UtcNow().time_since_epoch())
                     .count()
               : _startUtcMs;
  _bookkeeping.Write(*_store, SimBookkeeping::View{PlaySeconds(), utcMs, _runs + 1,
                                                   _purchasesOfInvestors, _milestones,
                                                   _recorder.Samples(), _recorder.Resets()});
}

// Reads the wallet of the running session, so it may be called only while there is one.
Milestones::Entry Simulation::Now(std::string what) const {
  const Deposit& wallet = _session->model.Wallet();
  return Milestones::Entry{PlaySeconds(), std::move(what),
                           CurrencyDisplayer::DisplayCurrency(wallet.Money()),
                           WholeNumberText::Format(wallet.Investors().WholePart()), {},
                           ActiveSeconds()};
}

// Must run on a fresh session before its game starts, so that the handlers see what the start
// changes. Milestones are keyed by save ids, and ReachOnce is used for mines, managers and locks,
// because a later session can report the same state again. The handlers copy id and name, which
// live only for one turn of the loop.
void Simulation::Subscribe(Session& session) {
  GameModel& model = session.model;
  Subscriptions& subscriptions = session.subscriptions;
  for (std::size_t i = 0; i < model.MineCount(); ++i) {
    Mine& mine = model.MineAt(i);
    const std::string id = std::to_string(mine.SaveId());
    // Relies on the model listing its mines in the same order as the content.
    const std::string name = id + " " + _mineNames[i] + " (" +
                             std::string(MineTabs::Name(_content.mines[i].tab)) + ")";
    subscriptions.Add(mine.OpenStatusEvent, [this, id, name](bool opened) {
      if (opened) _milestones.ReachOnce("open " + id, Now("mine " + name + " opened"));
    });
    subscriptions.Add(mine.IsAutomatedEvent, [this, id, name](bool automated) {
      if (automated) _milestones.ReachOnce("manager " + id, Now("manager of mine " + name));
    });
  }
  for (std::size_t l = 0; l < model.LockCount(); ++l) {
    Lock& lock = model.LockAt(l);
    const std::string id = std::to_string(lock.SaveId());
    const std::string name = "lock " + id + " (" + lock.Covers() + ")";
    subscriptions.Add(lock.IsUnlockedEvent, [this, id, name](bool unlocked) {
      if (unlocked) _milestones.ReachOnce("lock " + id, Now(name + " bought"));
    });
  }
  Deposit& wallet = model.Wallet();
  // Exact limits, built once for the whole program; the money is compared with them as a
  // BigRational, not through its rounded double.
  static const BigRational TutorialInvestors = Whole("25000000");
  static const BigRational Goal = Whole("333000000000000000000");
  static const BigRational LastSuffixEnd = BigRational(Pow10(171));
  // Set before subscribing, so that the first change is measured from the wallet's real amount and
  // not from the last session's.
  _lastMoney = AmountApprox::ToDouble(wallet.Money());
  _offlineOffered = false;
  // Each change is split by direction: from 500 to 800 books 300, from 800 down to 200 adds 600 to
  // _spent. While _booking is off, only _lastMoney follows, so money loaded at the start does not
  // count as income.
  subscriptions.Add(wallet.MoneyEvent, [this](const BigRational& money) {
    const double now = AmountApprox::ToDouble(money);
    if (_booking && now > _lastMoney) Book(now - _lastMoney);
    if (_booking && now < _lastMoney) _spent += _lastMoney - now;
    _lastMoney = now;
    // The flags come first in these three tests, so the exact comparison is skipped once a limit
    // has been passed. They stay set when spending takes the money below the limit again.
    if (!_pastLastSuffix && money >= LastSuffixEnd) {
      _pastLastSuffix = true;
      _milestones.ReachOnce("money 1e171", Now(PacingReport::PastLastSuffix));
    }
    // The bot's callback reads this flag; the one after it ends the run when stopAtGoal is set.
    if (!_reached25M && money >= TutorialInvestors) {
      _reached25M = _milestones.Has("money 25M") ||
                    _milestones.ReachOnce("money 25M", Now("money 25 000 000"));
    }
    if (!_reachedGoal && money >= Goal) {
      _reachedGoal = _milestones.Has("money 333e18") ||
                     _milestones.ReachOnce("money 333e18", Now("money 333 x 10^18"));
    }
  });
  // The first value a session reports is only the starting point. If 1000 comes first and 1500
  // next, that is one purchase of 500, not two.
  _investorsKnown = false;
  subscriptions.Add(wallet.InvestorsEvent, [this](const BigRational& investors) {
    if (_investorsKnown && investors > _lastInvestors) {
      ++_purchasesOfInvestors;
      const BigRational bought = investors - _lastInvestors;
      _milestones.Add(Now("investor purchase " + std::to_string(_purchasesOfInvestors) + ": +" +
                          WholeNumberText::Format(bought.WholePart())));
      _recorder.MarkReset(PlaySeconds());
    }
    _lastInvestors = investors;
    _investorsKnown = true;
  });
  // Kept for Sample, which takes income from here but reads money and investors from the wallet.
  subscriptions.Add(wallet.IncomePerSecond, [this](const BigRational& perSecond) {
    _incomePerSecond = AmountApprox::ToDouble(perSecond);
    _incomeLog10 = AmountApprox::Log10(perSecond);
  });
  // The greedy bots close the offline-income dialog, which collects the amount once; the
  // player-like bot triples it with a video when one comes.
  subscriptions.Add(wallet.OfflineIncomeEvent, [this](const BigRational& amount) {
    const std::string shown = CurrencyDisplayer::DisplayCurrency(amount);
    // Noted before the collection below, because Book compares the money that arrives with this
    // offer.
    _offlineOffered = true;
    _offlineOffer = AmountApprox::ToDouble(amount);
    if (_options.strategy == SimOptions::Strategy::Player) {
      _milestones.Add(Now("offline income offered: " + shown));
      return;
    }
    _session->model.Wallet().GetOfflineIncome();
    _milestones.Add(Now("offline income collected: " + shown));
  });
}

void Simulation::Sample() {
  const Deposit& wallet = _session->model.Wallet();
  SimRecorder::Sample s;
  s.playSeconds = PlaySeconds();
  s.money = AmountApprox::ToDouble(wallet.Money());
  s.moneyLog10 = AmountApprox::Log10(wallet.Money());
  s.income = _incomePerSecond;
  s.incomeLog10 = _incomeLog10;
  s.investors = AmountApprox::ToDouble(wallet.Investors());
  _recorder.Add(s);
}

// Returns 1 only when the game could not be saved; chart files that cannot be written lead to a
// warning.
int Simulation::Run(std::ostream& out) {
  if (_resumed && !_options.quiet) {
    out << "resuming " << _options.saveFile << " after "
        << Milestones::FormatPlayTime(_playedBefore) << " of play, "
        << Milestones::FormatPlayTime(_options.offlineSeconds) << " away\n";
  }
  const double playedAtStart = _playedBefore;
  // Taken from the restored milestones, so a resumed run knows what earlier runs reached. With
  // stopAtGoal and the goal already reached, the loop below is not entered.
  _reached25M = _milestones.Has("money 25M");
  _reachedGoal = _milestones.Has("money 333e18");
  _pastLastSuffix = _milestones.Has("money 1e171");
  const auto wallStart = std::chrono::steady_clock::now();
  const double frame = _options.frameSeconds;
  double left = _options.durationSeconds;
  double nextSample = 0;  // in this session's game time
  // A player away every night: the app is closed for that long, and the time counts.
  const double away = _options.AwayPerDay();
  const double awakePerDay = 86400.0 - away;
  const bool shortSessions = _options.sessionsPerDay > 0;
  while (left > 1e-9 && !(_options.stopAtGoal && _reachedGoal)) {
    // Without short sessions the day's last one is trimmed to bedtime: with 57600 s awake a day
    // and 57000 s used, it lasts 600 s, and never less than 1 s. The small tolerances here and
    // below absorb the rounding of repeated sums.
    double length = std::min(left, _options.sessionSeconds);
    if (shortSessions) {
      length = std::min(left, _options.sessionLength);
    } else if (away > 0) {
      length = std::min(length, std::max(1.0, awakePerDay - _awakeToday));
    }
    _sessionLength = length;
    // The previous session has been closed by now, so the new game starts from the store at the
    // time in _startUtcMs.
    _session = std::make_unique<Session>(*this, _startUtcMs);
    Subscribe(*_session);
    // Off while the game loads its save and catches up, so that what the start itself changes is
    // not booked as earned or spent.
    _booking = false;
    _session->game.Start(_options.seed + static_cast<std::uint32_t>(_sessions));
    _booking = true;
    _session->bot.Start();
    FrameLoop& loop = _session->loop;
    // One sample at the start and one at the end, besides the grid, so that the chart covers the
    // session's full length.
    Sample();
    nextSample = _options.sampleSeconds;
    while (loop.Time() < length - 1e-9) {
      _session->game.Frame(frame);
      if (loop.Time() >= nextSample - 1e-9) {
        Sample();
        // On a fixed grid, so that runs with different frame lengths sample the same moments.
        while (nextSample <= loop.Time() + 1e-9) nextSample += _options.sampleSeconds;
      }
      if (_options.stopAtGoal && _reachedGoal) break;
    }
    Sample();
    // The app quits: everything is saved already, the store commits what the last frames left.
    left -= loop.Time();
    _frames += loop.FrameCount();
    // The next session carries on from where this one's clock stopped; time away is added further
    // down.
    _startUtcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                      _session->clock->UtcNow().time_since_epoch())
                      .count();
    const double played = loop.Time();
    _awakeToday += played;
    _videos += _session->bot.Videos();
    // Commits before the session is closed or the loop is left, without waiting for the next
    // interval.
    _session->throttled->Flush();
    if (shortSessions) {
      // Closed until the next session: the rest of this one's share of the waking hours, and
      // the night after the last of the day.
      double gap = std::max(0.0, _options.SessionPeriod() - played);
      if (++_sessionToday >= _options.sessionsPerDay) {
        gap += away;
        _sessionToday = 0;
      }
      // Leaves with the session still open when the closed time would use up the rest of the run.
      // Otherwise, with a period of 7200 s and 420 s played, the gap is 6780 s, plus the night
      // after the day's last session.
      if (left <= gap + 1e-9 || (_options.stopAtGoal && _reachedGoal)) break;
      _session.reset();
      _playedBefore += played;
      _activeBefore += played;
      ++_sessions;
      // The gap has to go into the clock, the total time and the time left alike, or the three
      // would drift apart. ActiveSeconds leaves it out.
      _startUtcMs += static_cast<long long>(gap * 1000.0);
      _playedBefore += gap;
      left -= gap;
      continue;
    }
    // Sessions add up in _awakeToday until the waking hours are used; only then do the night pass
    // and the count start again.
    const bool bedtime = away > 0 && _awakeToday >= awakePerDay - 1e-9;
    if (bedtime && left <= away + 1e-9) break;  // the run ends as the player leaves
    if (left > 1e-9 && !(_options.stopAtGoal && _reachedGoal)) {
      _session.reset();
      _playedBefore += played;
      _activeBefore += played;
      ++_sessions;
      if (bedtime) {
        _startUtcMs += static_cast<long long>(away * 1000.0);
        _playedBefore += away;
        left -= away;
        _awakeToday = 0;
      }
    } else {
      break;
    }
  }
  // Once a session has been played, the loop is left by a break that keeps it open, so an empty
  // _session means that no session was started.
  if (!_session) {
    // Nothing left to play: the goal was reached in an earlier run.
    _milestones.PrintTable(out);
    out << "\nthe goal was already reached; nothing played\n";
    return 0;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // Includes the gaps and nights of this run, not only the time in sessions.
  const double playedNow = PlaySeconds() - playedAtStart;
  const std::string money = CurrencyDisplayer::DisplayCurrency(_session->model.Wallet().Money());
  _moneyAtEnd = AmountApprox::ToDouble(_session->model.Wallet().Money());
  const std::string investors =
      WholeNumberText::Format(_session->model.Wallet().Investors().WholePart());
  // The wallet's figures are copied out above and the total time is read below, both before the
  // reset. Afterwards PlaySeconds has no loop time to add, so the total is stored in
  // _playedBefore.
  _session->throttled->Flush();
  const double totalPlay = PlaySeconds();
  _session.reset();
  _playedBefore = totalPlay;

  _milestones.PrintTable(out);
  const IncomeLedger::Day earned = _ledger.Total();
  // The run's planned end is passed in, not the moment reached. The share from videos is 0 when
  // nothing was earned, which avoids dividing by zero.
  const PacingReport pacing(
      _content, _milestones,
      PacingReport::Run{_options.profile, playedAtStart + _options.durationSeconds,
                        earned.Earned() > 0 ? earned.FromVideos() / earned.Earned() : 0.0});
  out << "\nincome by source, videos by kind and investor purchases, per day of this run:\n";
  _ledger.Print(out);
  out << "\npacing, " << _options.RunName()
      << (_options.profile ? " player" : " bot") << ", seed " << _options.seed
      << " (times since the first start"
      << (_options.AwayPerDay() > 0 ? ", nights away included" : "") << "):\n";
  pacing.Print(out);
  // The bands come from the pacing report, so they have to be set before WriteOutputs draws the
  // chart.
  _recorder.SetTabs(TabSpans(pacing));
  if (!_options.quiet) {
    out << "\n" << (_options.profile ? "player " : "strategy ") << _options.RunName() << ", seed "
        << _options.seed << ", frame " << frame << " s, " << (_sessions + 1)
        << " sessions; played " << Milestones::FormatPlayTime(playedNow) << " in this run ("
        << Milestones::FormatPlayTime(totalPlay) << " in all); money " << money
        << ", investors " << investors;
    if (_options.strategy == SimOptions::Strategy::Player) out << "; " << _videos << " videos watched";
    out << "\n";
    out << std::fixed << std::setprecision(0) << "speed: " << playedNow / wall
        << " simulated seconds per wall-clock second (" << std::setprecision(2) << wall
        << " s wall, " << _frames << " frames)\n";
    if (_options.backups) PrintBackups(out);
  }
  WriteOutputs(out);
  // Asked after the last flush, and at the very end, so that the tables and the chart still come
  // out when saving fails.
  if (_store->IsFailingToSave()) {
    Log::Error("[tycoon-sim] the game could not be saved" +
               (_options.saveFile.empty() ? std::string() : " to " + _options.saveFile) +
               "; what this run played is lost");
    return 1;
  }
  return 0;
}

// A slot without a preview counts as damaged whatever its kind.
void Simulation::PrintBackups(std::ostream& out) const {
  int automatic = 0;
  int beforePurchases = 0;
  int damaged = 0;
  for (const SaveBackups::Slot& slot : _backups.List()) {
    if (!slot.preview) {
      ++damaged;
    } else if (slot.kind == SaveBackups::Kind::Automatic) {
      ++automatic;
    } else if (slot.kind == SaveBackups::Kind::BeforePurchase) {
      ++beforePurchases;
    }
  }
  out << "backups kept: " << automatic << " automatic, " << beforePurchases
      << " before investor purchases";
  if (damaged > 0) out << ", " << damaged << " damaged";
  out << "\n";
}

// A folder that cannot be created is not reported here; it shows when the files in it cannot be
// written. The names hold the run name but not the seed, so another run of the same name in the
// same folder replaces the files.
void Simulation::WriteOutputs(std::ostream& out) {
  std::error_code error;
  std::filesystem::create_directories(_options.outputFolder, error);
  const std::string base = _options.outputFolder + "/sim-" + _options.RunName();
  std::string problem;
  const std::string title =
      "tycoon-sim, " + _options.RunName() + ", seed " + std::to_string(_options.seed);
  // The chart is not tried when the table fails, so the warning names the first problem.
  if (!_recorder.WriteCsv(base + ".csv", problem) ||
      !_recorder.WriteSvg(base + ".svg", title, problem)) {
    out << "warning: " << problem << "\n";
    return;
  }
  if (!_options.quiet) out << "wrote " << base << ".csv and " << base << ".svg\n";
}

}  // namespace tycoon
