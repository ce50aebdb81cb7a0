#include "Simulation.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AmountApprox.h"
#include "MemoryStorageBackend.h"
#include "game/ContentLoader.h"
#include "numerics/CurrencyDisplayer.h"
#include "numerics/WholeNumberText.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/native/SqliteKeyValueStore.h"

namespace tycoon {
namespace {

// A new game starts at a fixed virtual time, so that runs repeat exactly.
constexpr long long NewGameUtcMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
// The store commits once per minute of game time, and at the end.
constexpr double CommitInterval = 60.0;

BigRational Whole(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

std::string DefaultContentFolder() {
  if (std::filesystem::exists("content/mines.json")) return "content";
  // Run from a build folder: build/native/tycoon-sim.
  std::error_code ignored;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const auto candidate = exe.parent_path().parent_path().parent_path() / "content";
  return candidate.string();
}

}  // namespace

Simulation::Simulation(const SimOptions& options) : _options(options) {
  GameContent content = ContentLoader::LoadFolder(
      _options.contentFolder.empty() ? DefaultContentFolder() : _options.contentFolder);
  if (_options.saveFile.empty()) {
    _store = std::make_unique<CachedKeyValueStore>(std::make_unique<MemoryStorageBackend>());
  } else {
    _resumed = std::filesystem::exists(_options.saveFile);
    _store = std::make_unique<SqliteKeyValueStore>(_options.saveFile);
  }
  LoadState();
  _loop.SetMaxDelta(_options.frameSeconds);
  _throttled = std::make_unique<ThrottledCommitStore>(*_store, _loop, CommitInterval);
  _clock = std::make_unique<VirtualClock>(UtcTime{std::chrono::milliseconds{_startUtcMs}}, _loop);
  _model = std::make_unique<GameModel>(std::move(content), *_throttled, *_clock, _loop);
  _bot = std::make_unique<BotPlayer>(*_model, _options.strategy, _options.resetFactor,
                                     _options.thinkSeconds, _options.seed,
                                     [this] { return _reached25M; });
  Subscribe();
}

Simulation::~Simulation() {
  _subscriptions.Clear();
  _bot.reset();
  _model.reset();  // commits what is left
}

double Simulation::PlaySeconds() const { return _playedBefore + _loop.Time(); }

void Simulation::LoadState() {
  _startUtcMs = NewGameUtcMs;
  const std::string text = _store->GetString(SimStateKey, "");
  if (text.empty()) return;
  const auto state = nlohmann::json::parse(text, nullptr, false);
  if (!state.is_object()) return;
  _playedBefore = state.value("playSeconds", 0.0);
  _startUtcMs = state.value("utcMs", NewGameUtcMs) +
                static_cast<long long>(_options.offlineSeconds * 1000.0);
  _runs = state.value("runs", 0);
  _milestones = Milestones::FromJson(state.value("milestones", nlohmann::json::object()));
  _reached25M = _milestones.Has("money 25M");
  _reachedGoal = _milestones.Has("money 333e18");
  std::vector<SimRecorder::Sample> samples;
  for (const auto& s : state.value("samples", nlohmann::json::array())) {
    samples.push_back({s[0], s[1], s[2], s[3], s[4], s[5]});
  }
  _recorder.SetSamples(std::move(samples));
  _recorder.SetResets(state.value("resets", std::vector<double>{}));
  _purchasesOfInvestors = state.value("investorPurchases", 0);
}

void Simulation::SaveState() {
  nlohmann::json samples = nlohmann::json::array();
  for (const auto& s : _recorder.Samples()) {
    samples.push_back({s.playSeconds, s.moneyLog10, s.incomeLog10, s.money, s.income, s.investors});
  }
  const nlohmann::json state = {
      {"playSeconds", PlaySeconds()},
      {"utcMs", std::chrono::duration_cast<std::chrono::milliseconds>(
                    _clock->UtcNow().time_since_epoch())
                    .count()},
      {"runs", _runs + 1},
      {"milestones", _milestones.ToJson()},
      {"samples", samples},
      {"resets", _recorder.Resets()},
      {"investorPurchases", _purchasesOfInvestors}};
  _store->SetString(SimStateKey, state.dump());
}

Milestones::Entry Simulation::Now(std::string what) const {
  const Deposit& wallet = _model->Wallet();
  return Milestones::Entry{PlaySeconds(), std::move(what),
                           CurrencyDisplayer::DisplayCurrency(wallet.Money()),
                           WholeNumberText::Format(wallet.Investors().WholePart())};
}

void Simulation::Subscribe() {
  const GameContent& content = _model->Content();
  for (std::size_t i = 0; i < _model->MineCount(); ++i) {
    Mine& mine = _model->MineAt(i);
    const std::string id = std::to_string(mine.SaveId());
    const std::string name = id + " " + content.mines[i].data._mineAsset._mineNameKey + " (" +
                             std::string(MineTabs::Name(content.mines[i].tab)) + ")";
    _subscriptions.Add(mine.OpenStatusEvent, [this, id, name](bool opened) {
      if (opened) _milestones.ReachOnce("open " + id, Now("mine " + name + " opened"));
    });
    _subscriptions.Add(mine.IsAutomatedEvent, [this, id, name](bool automated) {
      if (automated) _milestones.ReachOnce("manager " + id, Now("manager of mine " + name));
    });
  }
  for (std::size_t l = 0; l < _model->LockCount(); ++l) {
    Lock& lock = _model->LockAt(l);
    const std::string id = std::to_string(lock.SaveId());
    const std::string name = "lock " + id + " (" + lock.Covers() + ")";
    _subscriptions.Add(lock.IsUnlockedEvent, [this, id, name](bool unlocked) {
      if (unlocked) _milestones.ReachOnce("lock " + id, Now(name + " bought"));
    });
  }
  Deposit& wallet = _model->Wallet();
  static const BigRational TutorialInvestors = Whole("25000000");
  static const BigRational Goal = Whole("333000000000000000000");
  _subscriptions.Add(wallet.MoneyEvent, [this](const BigRational& money) {
    if (!_reached25M && money >= TutorialInvestors) {
      _reached25M = true;
      _milestones.ReachOnce("money 25M", Now("money 25 000 000"));
    }
    if (!_reachedGoal && money >= Goal) {
      _reachedGoal = true;
      _milestones.ReachOnce("money 333e18", Now("money 333 x 10^18"));
    }
  });
  _subscriptions.Add(wallet.InvestorsEvent, [this](const BigRational& investors) {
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
  _subscriptions.Add(wallet.IncomePerSecond, [this](const BigRational& perSecond) {
    _incomePerSecond = AmountApprox::ToDouble(perSecond);
  });
  // The player closes the offline-income dialog, which collects the amount once.
  _subscriptions.Add(wallet.OfflineIncomeEvent, [this](const BigRational& amount) {
    const std::string shown = CurrencyDisplayer::DisplayCurrency(amount);
    _model->Wallet().GetOfflineIncome();
    _milestones.Add(Now("offline income collected: " + shown));
  });
}

void Simulation::Sample() {
  const Deposit& wallet = _model->Wallet();
  SimRecorder::Sample s;
  s.playSeconds = PlaySeconds();
  s.money = AmountApprox::ToDouble(wallet.Money());
  s.moneyLog10 = AmountApprox::Log10(wallet.Money());
  s.income = _incomePerSecond;
  s.incomeLog10 = _incomePerSecond >= 1 ? std::log10(_incomePerSecond) : 0.0;
  s.investors = AmountApprox::ToDouble(wallet.Investors());
  _recorder.Add(s);
}

int Simulation::Run(std::ostream& out) {
  if (_resumed && !_options.quiet) {
    out << "resuming " << _options.saveFile << " after "
        << Milestones::FormatPlayTime(_playedBefore) << " of play, "
        << Milestones::FormatPlayTime(_options.offlineSeconds) << " away\n";
  }
  const auto wallStart = std::chrono::steady_clock::now();
  _model->Start(_options.seed);
  _bot->Start();
  const double frame = _options.frameSeconds;
  const double end = _options.durationSeconds;
  while (_loop.Time() < end - 1e-9) {
    _loop.Tick(frame);
    if (_loop.Time() >= _nextSample) {
      Sample();
      _nextSample = _loop.Time() + _options.sampleSeconds;
    }
    if (_options.stopAtGoal && _reachedGoal) break;
  }
  Sample();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  SaveState();
  _throttled->Flush();

  _milestones.PrintTable(out);
  if (!_options.quiet) {
    out << "\nstrategy " << SimOptions::StrategyName(_options.strategy) << ", seed "
        << _options.seed << ", frame " << frame << " s; played "
        << Milestones::FormatPlayTime(_loop.Time()) << " in this run ("
        << Milestones::FormatPlayTime(PlaySeconds()) << " in all); money "
        << CurrencyDisplayer::DisplayCurrency(_model->Wallet().Money()) << ", investors "
        << WholeNumberText::Format(_model->Wallet().Investors().WholePart()) << ", "
        << _bot->Purchases() << " purchases\n";
    out << std::fixed << std::setprecision(0) << "speed: " << _loop.Time() / wall
        << " simulated seconds per wall-clock second (" << std::setprecision(2) << wall
        << " s wall, " << _loop.FrameCount() << " frames)\n";
  }
  WriteOutputs(out);
  return 0;
}

void Simulation::WriteOutputs(std::ostream& out) {
  std::error_code error;
  std::filesystem::create_directories(_options.outputFolder, error);
  const std::string base = _options.outputFolder + "/sim-" +
                           SimOptions::StrategyName(_options.strategy);
  std::string problem;
  const std::string title = std::string("tycoon-sim, ") +
                            SimOptions::StrategyName(_options.strategy) + ", seed " +
                            std::to_string(_options.seed);
  if (!_recorder.WriteCsv(base + ".csv", problem) ||
      !_recorder.WriteSvg(base + ".svg", title, problem)) {
    out << "warning: " << problem << "\n";
    return;
  }
  if (!_options.quiet) out << "wrote " << base << ".csv and " << base << ".svg\n";
}

}  // namespace tycoon
