/*
 * Turns each look of the bot into at most one step: gold spent on investors if that pays enough,
 * otherwise a video or the plain offline income. Possible videos are put on one scale, the extra
 * money each should bring, so that unlike rewards can be compared and the largest wins. These
 * estimates are doubles and serve only to choose; the gold purchase hands exact amounts to the
 * wallet. Each video is booked in the ledger, whose budget decides whether a later look may choose
 * another.
 */
#include "VideoWatcher.h"

#include <algorithm>

#include "AmountApprox.h"
#include "economy/BoostCurrency.h"
#include "economy/SaveKeys.h"

namespace tycoon {
namespace {

// A hand-run mine earns when the bot taps it, which is not all the time (as BotPlayer counts).
constexpr double HandShare = 0.5;

}  // namespace

VideoWatcher::VideoWatcher(GameModel& model, GameServices& services, double resetFactor,
                           std::function<bool(std::size_t)> mineReachable, Setup setup)
    : _model(model),
      _services(services),
      _resetFactor(resetFactor),
      _mineReachable(std::move(mineReachable)),
      _setup(std::move(setup)) {
  // The handler captures this, so the watcher must stay at one address while subscribed. Until the
  // first event the field holds -1, which AcceleratorGain reads as no seconds left.
  _subscriptions.Add(_services.Accelerator().AcceleratorTimeEvent,
                     [this](std::int32_t left) { _acceleratorLeft = left; });
}

bool VideoWatcher::Think(double now) {
  if (BuyInvestorsWithGold()) return true;
  return WatchVideo(now);
}

double VideoWatcher::IncomeRate(bool automatedOnly) const {
  double rate = 0;
  for (std::size_t i = 0; i < _model.MineCount(); ++i) {
    const Mine& mine = _model.MineAt(i);
    if (!mine.IsOpened()) continue;
    const bool automated = mine.IsAutomated();
    if (automatedOnly && !automated) continue;
    // A mine paying 600 every 20 seconds adds 30 a second when automated and 15 when run by hand.
    // The floor of 1 keeps a zero duration from dividing.
    rate += AmountApprox::ToDouble(mine.Income()) / std::max(mine.Duration(), 1) *
            (automated ? 1.0 : HandShare);
  }
  return rate * AmountApprox::ToDouble(_model.Wallet().GetInvestorsMultiplier());
}

double VideoWatcher::AcceleratorGain() const {
  // Seconds of triple income the next step adds before the player leaves.
  const IncomeMultiplier& accelerator = _services.Accelerator();
  if (accelerator.IsMaximumMultiplied()) return 0;
  const double playLeft = std::max(0.0, _setup.playLeft());
  const std::int32_t step = accelerator.AcceleratorCounter();
  const double left = step == 0 || _acceleratorLeft < 0 ? 0.0 : _acceleratorLeft;
  // Seconds already used up in the present window are taken off the longer one too, so a step
  // extends the running window instead of starting a fresh one.
  const double elapsed = step == 0 ? 0.0 : IncomeMultiplier::WindowLength(step) - left;
  const double after = IncomeMultiplier::WindowLength(step + 1) - elapsed;
  // Both ends are cut at the moment the player leaves: with 600 seconds left now, 4200 after the
  // step and 1800 of play to go, the gain is 1800 - 600 = 1200.
  return std::max(0.0, std::min(after, playLeft) - std::min(left, playLeft));
}

VideoWatcher::Choice VideoWatcher::BestChoice(bool offlineOffered) const {
  Deposit& wallet = _model.Wallet();
  Appoint& ads = _services.Ads();
  Choice best;
  auto consider = [&best](const Choice& choice) {
    // Strictly greater, so an option worth nothing never replaces the empty choice, and on a tie
    // the one considered first stays.
    if (choice.value > best.value) best = choice;
  };
  if (offlineOffered && wallet.OfflineIncome()) {
    consider({IncomeLedger::Video::Offline, 2 * AmountApprox::ToDouble(*wallet.OfflineIncome())});
  }
  const double rate = IncomeRate(false);
  // Triple income is two incomes on top of the usual one, hence the factor 2.
  consider({IncomeLedger::Video::Accelerator, 2 * rate * AcceleratorGain()});
  if (!ads.IsFutureButtonFrozen()) {
    consider({IncomeLedger::Video::FutureIncome,
              IncomeRate(true) * Appoint::FutureIncomeSeconds});
  }
  const double multiplier = AmountApprox::ToDouble(wallet.GetInvestorsMultiplier());
  const GameContent& content = _model.Content();
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    const Mine& mine = _model.MineAt(i);
    if (!mine.IsOpened() || !_mineReachable(i)) continue;
    const MineData& data = content.mines[i].data;
    // The tutorial mine's staff come in the tutorial's order, all paid in money.
    if (data._saveId == 1) continue;
    const double mineRate =
        AmountApprox::ToDouble(mine.Income()) / std::max(mine.Duration(), 1) * multiplier;
    const bool automated = mine.IsAutomated();
    const double share = automated ? 1.0 : HandShare;
    // A manager adds the half that tapping misses: for a mine at 30 a second, 0.5 * 30 * 18000 =
    // 270000.
    if (!automated && data._managerAsset._currency == BoostCurrency::Advertising) {
      consider({IncomeLedger::Video::Staff, (1.0 - HandShare) * mineRate * PaybackSeconds, i, 0});
    }
    // Only the added part counts, hence the minus one: a multiplier of 3 brings twice the present
    // income.
    if (!Hired(SaveKeys::IsUpgraded1Key, data._saveId) &&
        data._insiderAsset._currency == BoostCurrency::Advertising) {
      consider({IncomeLedger::Video::Staff,
                share * mineRate * (data._insiderAsset._multiplier - 1) * PaybackSeconds, i, 1});
    }
    if (!Hired(SaveKeys::IsUpgraded2Key, data._saveId) &&
        data._optimizerAsset._currency == BoostCurrency::Advertising) {
      consider({IncomeLedger::Video::Staff,
                share * mineRate * (data._upgrade2MultiplierInt - 1) * PaybackSeconds, i, 2});
    }
  }
  if (!ads.IsGoldButtonFrozen()) {
    // Six gold are that share of the next purchase of investors without a reset.
    const double investors = AmountApprox::ToDouble(wallet.Investors());
    const double offer = AmountApprox::ToDouble(wallet.GetInvestorsPurchase());
    const double after = std::max(1.0, (investors + offer) * 0.03);
    const double gold = AmountApprox::ToDouble(ads.GOLD_INCREASE_AMOUNT);
    // With 6 gold of the 15 needed, a multiplier going from 30 to 45 is worth 0.4 * 0.5 = 0.2 of
    // the income over the payback time.
    consider({IncomeLedger::Video::Gold, gold / GoldInvestorsCost *
                                             std::max(0.0, after / multiplier - 1.0) * rate *
                                             PaybackSeconds});
  }
  return best;
}

void VideoWatcher::Watch(const Choice& choice) {
  Appoint& ads = _services.Ads();
  switch (choice.kind) {
    case IncomeLedger::Video::Offline: ads.IncreaseOfflineIncome(); break;
    case IncomeLedger::Video::Accelerator: ads.TurnMultiplyMoney(); break;
    case IncomeLedger::Video::FutureIncome:
      ads.CountFutureIncome();
      ads.GetFutureIncome();
      break;
    case IncomeLedger::Video::Gold: ads.IncreaseGold(); break;
    case IncomeLedger::Video::Staff: {
      Mine& mine = _model.MineAt(choice.mine);
      if (choice.staff == 0) mine.HireManager();
      else if (choice.staff == 1) mine.HireInsider();
      else mine.HireOptimizer();
      break;
    }
  }
  ++_videos;
  _setup.ledger.Watched(_setup.playSeconds(), choice.kind);
}

bool VideoWatcher::WatchVideo(double now) {
  Deposit& wallet = _model.Wallet();
  Appoint& ads = _services.Ads();
  const bool ready = ads.IsRewardedLoaded();
  const bool offered = wallet.IsOfflineIncomeOffered();
  const bool budget = _setup.ledger.MayWatch(_setup.playSeconds());
  // With the budget spent the choice stays empty at value 0: a waiting offer is then collected
  // plainly, and without one the look does nothing.
  const Choice best = budget ? BestChoice(offered) : Choice{};
  if (offered) {
    if (best.kind != IncomeLedger::Video::Offline || best.value <= 0) {
      // Worth more elsewhere, or no video left today: the plain offer, at once.
      wallet.GetOfflineIncome();
      _offlineSince = -1.0;
      return true;
    }
    // The wait starts at the first look that prefers the offline video and is cleared once the
    // offer is collected, so that the next offer gets its full wait.
    if (_offlineSince < 0) _offlineSince = now;
    if (ready) {
      Watch(best);
    } else if (now - _offlineSince >= OfflineWaitSeconds) {
      wallet.GetOfflineIncome();
    } else {
      // While waiting, no other video is watched either.
      return false;
    }
    _offlineSince = -1.0;
    return true;
  }
  if (!ready || best.value <= 0) return false;
  Watch(best);
  return true;
}

bool VideoWatcher::Hired(std::string_view key, std::int32_t saveId) const {
  return _model.Store().GetInt(SaveKeys::ForObject(key, saveId), 0) == 1;
}

bool VideoWatcher::BuyInvestorsWithGold() {
  Deposit& wallet = _model.Wallet();
  static const BigRational Cost(GoldInvestorsCost);
  if (wallet.Gold() < Cost) return false;
  const BigRational offer = wallet.GetInvestorsPurchase();
  if (offer.IsZero()) return false;
  const double now = AmountApprox::ToDouble(wallet.GetInvestorsMultiplier());
  const double after = std::max(
      1.0, (AmountApprox::ToDouble(wallet.Investors()) + AmountApprox::ToDouble(offer)) * 0.03);
  // With a factor of 2 and a multiplier of 30, 1000 investors and an offer of 1000 give 60 and
  // buy; an offer of 900 gives 57 and waits.
  if (after < _resetFactor * now) return false;
  // Payment comes first: if the wallet refuses it, no investors are added and nothing is booked.
  if (!wallet.TryBuyGold(Cost)) return false;
  wallet.AddInvestorsByGold(offer);
  _setup.ledger.InvestorsBought(_setup.playSeconds(), true);
  return true;
}

}  // namespace tycoon
