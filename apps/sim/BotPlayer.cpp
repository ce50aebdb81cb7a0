#include "BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AmountApprox.h"
#include "economy/SaveKeys.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

// A hand-run mine earns when the bot taps it, which is not all the time.
constexpr double HandShare = 0.5;
// A player taps a purchase button a few times a second, not hundreds.
constexpr int MaxPurchasesPerLook = 10;
constexpr double FirstLookAfter = 2.0;

double AmountOf(const std::string& text) {
  const auto value = WholeNumberText::Parse(text);
  return value ? value->convert_to<double>() : 0.0;
}

}  // namespace

BotPlayer::BotPlayer(GameModel& model, SimOptions::Strategy strategy, double resetFactor,
                     double thinkSeconds, std::uint32_t seed,
                     std::function<bool()> tutorialPastInvestors, GameServices* services,
                     std::optional<VideoWatcher::Setup> videoSetup)
    : _model(model),
      _strategy(strategy),
      _resetFactor(resetFactor),
      _thinkSeconds(thinkSeconds),
      _random(seed),
      _tutorialPastInvestors(std::move(tutorialPastInvestors)),
      _routines(model.Loop().Routines()) {
  const GameContent& content = _model.Content();
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    const std::int32_t id = content.mines[i].data._saveId;
    _insiderKeys.push_back(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, id));
    _optimizerKeys.push_back(SaveKeys::ForObject(SaveKeys::IsUpgraded2Key, id));
    _covering.push_back(content.LocksCovering(i));
  }
  for (const LockContent& lock : content.locks) {
    _lockPrices.push_back(AmountOf(lock.data._unlockCostString));
  }
  if (videoSetup) {
    _ledger = &videoSetup->ledger;
    _playSeconds = videoSetup->playSeconds;
  }
  if (_strategy == SimOptions::Strategy::Player && services != nullptr && videoSetup) {
    _videos = std::make_unique<VideoWatcher>(
        _model, *services, _resetFactor, [this](std::size_t mine) { return MineReachable(mine); },
        *videoSetup);
  }
}

void BotPlayer::Start() {
  // The first look comes after the wallet's offline count (1.5 s after start), at 2 s.
  auto first = std::make_shared<bool>(true);
  _routines.Start([this, first]() -> RoutineWait {
    if (*first) {
      *first = false;
      return FirstLookAfter;
    }
    Think();
    return NextWait();
  });
}

double BotPlayer::NextWait() {
  // Half to one and a half think intervals, from the raw generator so that every platform
  // agrees, in whole seconds: every cycle is whole seconds too, so whatever the frame length,
  // the bot acts at the same moments and the game's results do not depend on the frame cap.
  const auto low = static_cast<std::uint32_t>(std::max(1.0, std::round(0.5 * _thinkSeconds)));
  const auto high = std::max(low, static_cast<std::uint32_t>(std::round(1.5 * _thinkSeconds)));
  return static_cast<double>(low + _random() % (high - low + 1));
}

bool BotPlayer::MineReachable(std::size_t mine) const {
  if (_model.Content().mines[mine].tab != MineTab::Coins && !_tutorialPastInvestors()) {
    return false;
  }
  for (std::size_t lock : _covering[mine]) {
    if (!_model.LockAt(lock).IsUnlocked()) return false;
  }
  return true;
}

bool BotPlayer::StaffHired(std::size_t, const std::string& key) const {
  return _model.Store().GetInt(key, 0) == 1;
}

double BotPlayer::MineRate(std::size_t index) const {
  const Mine& mine = _model.MineAt(index);
  return AmountApprox::ToDouble(mine.Income()) / std::max(mine.Duration(), 1);
}

double BotPlayer::LevelGain(std::size_t index) const {
  const Mine& mine = _model.MineAt(index);
  const int level = mine.Level();
  double income = AmountApprox::ToDouble(mine.Income());
  const double step = AmountApprox::ToDouble(mine.IncomeUpgradeStep());
  int duration = mine.Duration();
  const double before = income / std::max(duration, 1);
  if (mine.IsFirstMine() && level <= 16) {
    income += step;
  } else if ((level + 1) % 25 == 0) {
    if (duration > 0) {
      duration /= 2;
      income += step;
    } else {
      income = (income + step) * 2;
    }
  } else {
    income += step;
  }
  return income / std::max(duration, 1) - before;
}

void BotPlayer::Collect(std::vector<Candidate>& out) {
  const GameContent& content = _model.Content();
  // Each saved flag read once per look at the screens: these are string-keyed store reads.
  _opened.resize(content.mines.size());
  _automated.resize(content.mines.size());
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    const Mine& mine = _model.MineAt(i);
    _opened[i] = mine.IsOpened();
    _automated[i] = _opened[i] && mine.IsAutomated();
  }
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    if (!MineReachable(i)) continue;
    const Mine& mine = _model.MineAt(i);
    const MineData& data = content.mines[i].data;
    const double rate = MineRate(i);
    if (!_opened[i]) {
      out.push_back({Kind::Open, i, AmountApprox::ToDouble(mine.UpgradeCost()), HandShare * rate});
      continue;
    }
    const bool automated = _automated[i];
    const double share = automated ? 1.0 : HandShare;
    out.push_back({Kind::Level, i, AmountApprox::ToDouble(mine.UpgradeCost()),
                   share * LevelGain(i)});
    const bool tutorialMine = data._saveId == 1;
    if (!automated && data._managerAsset._currency == BoostCurrency::Dollars &&
        (!tutorialMine || mine.Level() >= 2)) {
      out.push_back({Kind::Manager, i, AmountOf(data._managerAsset._amount),
                     (1.0 - HandShare) * rate});
    }
    const bool insider = StaffHired(i, _insiderKeys[i]);
    if (!insider && data._insiderAsset._currency == BoostCurrency::Dollars &&
        (!tutorialMine || automated)) {
      out.push_back({Kind::Insider, i, AmountOf(data._insiderAsset._amount),
                     share * rate * (data._insiderAsset._multiplier - 1)});
    }
    if (!StaffHired(i, _optimizerKeys[i]) &&
        data._optimizerAsset._currency == BoostCurrency::Dollars && (!tutorialMine || insider)) {
      out.push_back({Kind::Optimizer, i, AmountOf(data._optimizerAsset._amount),
                     share * rate * (data._upgrade2MultiplierInt - 1)});
    }
  }
  // A lock is worth the best mine it opens the way to, and costs that mine's price as well.
  for (std::size_t l = 0; l < content.locks.size(); ++l) {
    if (_model.LockAt(l).IsUnlocked()) continue;
    if (content.locks[l].tab != MineTab::Coins && !_tutorialPastInvestors()) continue;
    double bestRatio = 0.0;
    Candidate best{Kind::Lock, l, 0.0, 0.0};
    for (std::size_t i = 0; i < content.mines.size(); ++i) {
      const auto& covering = _covering[i];
      if (std::find(covering.begin(), covering.end(), l) == covering.end()) continue;
      bool othersOpen = true;
      for (std::size_t other : covering) {
        if (other != l && !_model.LockAt(other).IsUnlocked()) othersOpen = false;
      }
      if (!othersOpen || _opened[i]) continue;
      const double cost = _lockPrices[l] + AmountApprox::ToDouble(_model.MineAt(i).UpgradeCost());
      const double gain = HandShare * MineRate(i);
      if (cost > 0 && gain / cost > bestRatio) {
        bestRatio = gain / cost;
        best.cost = _lockPrices[l];
        best.gain = gain * _lockPrices[l] / cost;  // the lock's share of the mine's return
      }
    }
    if (bestRatio > 0) out.push_back(best);
  }
}

bool BotPlayer::Buy(const Candidate& c) {
  const BigRational before = _model.Wallet().Money();
  switch (c.kind) {
    case Kind::Open:
      _model.MineAt(c.index).Open();
      break;
    case Kind::Level:
      _model.MineAt(c.index).UpgradeLevel();
      break;
    case Kind::Manager:
      _model.MineAt(c.index).HireManager();
      break;
    case Kind::Optimizer:
      _model.MineAt(c.index).HireOptimizer();
      break;
    case Kind::Insider:
      _model.MineAt(c.index).HireInsider();
      break;
    case Kind::Lock:
      _model.LockAt(c.index).Unlock();
      break;
  }
  const bool paid = _model.Wallet().Money() != before || c.cost == 0;
  if (paid) ++_purchases;
  return paid;
}

bool BotPlayer::MaybeBuyInvestors() {
  if (!_tutorialPastInvestors()) return false;
  Deposit& wallet = _model.Wallet();
  const BigRational offer = wallet.GetInvestorsPurchase();
  if (offer.IsZero()) return false;
  const double now = AmountApprox::ToDouble(wallet.GetInvestorsMultiplier());
  const double after =
      std::max(1.0, (AmountApprox::ToDouble(wallet.Investors()) + AmountApprox::ToDouble(offer)) *
                        0.03);
  if (after < _resetFactor * now) return false;
  wallet.AddInvestorsByMoney(offer);
  if (_ledger) _ledger->InvestorsBought(_playSeconds(), false);
  // Back on the Assets screen the panels and lock covers become visible and re-publish their
  // models, which also returns a mine whose cycle the reset cut short to idle.
  for (std::size_t i = 0; i < _model.MineCount(); ++i) _model.MineAt(i).RefreshEvents();
  for (std::size_t l = 0; l < _model.LockCount(); ++l) _model.LockAt(l).RefreshEvents();
  return true;
}

void BotPlayer::Think() {
  for (std::size_t i = 0; i < _model.MineCount(); ++i) {
    Mine& mine = _model.MineAt(i);
    if (mine.IsOpened() && !mine.IsAutomated() && !mine.IsMining()) mine.OnMiningClick();
  }
  // A new player follows the tutorial's steps; the videos come once it has shown the investors,
  // and until then the offline income is collected as it is.
  if (_videos && _tutorialPastInvestors()) {
    _videos->Think(_model.Loop().Time());
  } else if (_videos && _model.Wallet().IsOfflineIncomeOffered()) {
    _model.Wallet().GetOfflineIncome();
  }
  if (MaybeBuyInvestors()) return;

  std::vector<Candidate> candidates;
  for (int bought = 0; bought < MaxPurchasesPerLook; ++bought) {
    candidates.clear();
    Collect(candidates);
    if (candidates.empty()) return;
    const double money = AmountApprox::ToDouble(_model.Wallet().Money());
    const double multiplier = AmountApprox::ToDouble(_model.Wallet().GetInvestorsMultiplier());
    const Candidate* pick = nullptr;
    if (_strategy == SimOptions::Strategy::CheapestFirst) {
      for (const Candidate& c : candidates) {
        if (c.gain > 0 && (!pick || c.cost < pick->cost)) pick = &c;
      }
    } else {
      // Best return: the time to afford it plus the time it takes to pay for itself.
      double income = 0.0;
      for (std::size_t i = 0; i < _model.MineCount(); ++i) {
        if (_opened[i]) income += MineRate(i) * (_automated[i] ? 1.0 : HandShare);
      }
      income = std::max(income * multiplier, 1e-9);
      double bestScore = std::numeric_limits<double>::infinity();
      for (const Candidate& c : candidates) {
        if (c.gain <= 0) continue;
        const double score = std::max(0.0, c.cost - money) / income + c.cost / (c.gain * multiplier);
        if (score < bestScore) {
          bestScore = score;
          pick = &c;
        }
      }
    }
    if (!pick || pick->cost > money) return;
    if (!Buy(*pick)) return;
  }
}

}  // namespace tycoon
