#include "VideoWatcher.h"

#include <algorithm>

#include "AmountApprox.h"
#include "economy/BoostCurrency.h"
#include "economy/SaveKeys.h"

namespace tycoon {

VideoWatcher::VideoWatcher(GameModel& model, GameServices& services, double resetFactor,
                           std::function<bool(std::size_t)> mineReachable)
    : _model(model),
      _services(services),
      _resetFactor(resetFactor),
      _mineReachable(std::move(mineReachable)) {}

bool VideoWatcher::Think(double now) {
  if (BuyInvestorsWithGold()) return true;
  return WatchVideo(now);
}

bool VideoWatcher::WatchVideo(double now) {
  Deposit& wallet = _model.Wallet();
  Appoint& ads = _services.Ads();
  const bool ready = ads.IsRewardedLoaded();
  if (wallet.IsOfflineIncomeOffered()) {
    if (_offlineSince < 0) _offlineSince = now;
    if (ready) {
      ads.IncreaseOfflineIncome();
      ++_videos;
    } else if (now - _offlineSince >= OfflineWaitSeconds) {
      wallet.GetOfflineIncome();
    } else {
      return false;
    }
    _offlineSince = -1.0;
    return true;
  }
  if (!ready) return false;
  IncomeMultiplier& accelerator = _services.Accelerator();
  if (!accelerator.IsMultiplied()) _acceleratorVideosLeft = 4;
  if (_acceleratorVideosLeft > 0 && !accelerator.IsMaximumMultiplied()) {
    --_acceleratorVideosLeft;
    ads.TurnMultiplyMoney();
    ++_videos;
    return true;
  }
  if (!ads.IsFutureButtonFrozen() && HasAutomatedMine()) {
    ads.CountFutureIncome();
    ads.GetFutureIncome();
    ++_videos;
    return true;
  }
  if (HireStaffByVideo()) {
    ++_videos;
    return true;
  }
  if (!ads.IsGoldButtonFrozen()) {
    ads.IncreaseGold();
    ++_videos;
    return true;
  }
  return false;
}

bool VideoWatcher::HireStaffByVideo() {
  const GameContent& content = _model.Content();
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    Mine& mine = _model.MineAt(i);
    if (!mine.IsOpened() || !_mineReachable(i)) continue;
    const MineData& data = content.mines[i].data;
    // The tutorial mine's staff come in the tutorial's order, all paid in money.
    if (data._saveId == 1) continue;
    if (!mine.IsAutomated() && data._managerAsset._currency == BoostCurrency::Advertising) {
      mine.HireManager();
      return true;
    }
    if (!Hired(SaveKeys::IsUpgraded1Key, data._saveId) && data._insiderAsset._currency == BoostCurrency::Advertising) {
      mine.HireInsider();
      return true;
    }
    if (!Hired(SaveKeys::IsUpgraded2Key, data._saveId) && data._optimizerAsset._currency == BoostCurrency::Advertising) {
      mine.HireOptimizer();
      return true;
    }
  }
  return false;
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
  if (after < _resetFactor * now) return false;
  if (!wallet.TryBuyGold(Cost)) return false;
  wallet.AddInvestorsByGold(offer);
  return true;
}

bool VideoWatcher::HasAutomatedMine() const {
  for (std::size_t i = 0; i + 1 < _model.MineCount(); ++i) {
    if (_model.MineAt(i).IsOpened() && _model.MineAt(i).IsAutomated()) return true;
  }
  return false;
}

}  // namespace tycoon
