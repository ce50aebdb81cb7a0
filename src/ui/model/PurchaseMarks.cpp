/*
 * Works out, once a second, whether the player can afford something on each tab or gain from
 * buying investors, and keeps one flag per tab plus one for investors. Count compares fresh
 * answers with the kept flags and raises Changed only on a difference. SomethingOnTab looks
 * through locks first and mines second, reading staff prices through OffersOf, which parses them
 * on first use.
 */
#include "ui/model/PurchaseMarks.h"

#include <algorithm>
#include <utility>

#include "economy/Deposit.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/SavedAmount.h"
#include "engine/PeriodicStep.h"

namespace tycoon {
namespace {

// True for an empty list, so a mine or lock that nothing covers passes.
bool AllOpen(const std::vector<const Lock*>& locks) {
  return std::all_of(locks.begin(), locks.end(), [](const Lock* lock) { return lock->IsUnlocked(); });
}

}  // namespace

// The flags are sized from the member _tabs, not from the moved-from parameter, which relies on
// _tabs being declared before _onTab. Each mine gets an empty offer slot under the same tab and
// mine index.
PurchaseMarks::PurchaseMarks(RoutineScheduler& routines, const Deposit& deposit,
                             std::vector<Tab> tabs)
    : _routines(routines), _deposit(deposit), _tabs(std::move(tabs)), _onTab(_tabs.size(), false) {
  for (const Tab& tab : _tabs) _offers.emplace_back(tab.mines.size());
}

void PurchaseMarks::Start() {
  // The first judgement at the first frame, when every object has started.
  _routines.Start(EveryPeriodFromNextFrame(Period, [this] { Count(); }));
}

// With no subscribers the flags keep their last values, so OnTab and OnInvestors are current only
// while someone listens.
void PurchaseMarks::Count() {
  // Nobody shows them (the simulator): not worth the prices' comparisons.
  if (Changed.SubscriberCount() == 0) return;
  bool changed = false;
  for (std::size_t tab = 0; tab < _tabs.size(); ++tab) {
    const bool now = SomethingOnTab(tab);
    if (now != _onTab[tab]) {
      _onTab[tab] = now;
      changed = true;
    }
  }
  const bool investors =
      _deposit.GetInvestorsMultiplierAfterPurchase() > _deposit.GetInvestorsMultiplier();
  if (investors != _onInvestors) {
    _onInvestors = investors;
    changed = true;
  }
  // Raised once, after every flag is settled: a listener sees the new state as a whole, even when
  // several marks changed together.
  if (changed) Changed.Raise();
}

// Stops at the first thing that can be bought, since the mark does not tell what it is. A balance
// equal to the price is enough.
bool PurchaseMarks::SomethingOnTab(std::size_t tab) {
  const BigRational& money = _deposit.Money();
  for (const TabLock& cover : _tabs[tab].locks) {
    if (!cover.lock->IsUnlocked() && AllOpen(cover.hiddenBy) && cover.lock->UnlockCost() <= money) {
      return true;
    }
  }
  const std::vector<TabMine>& mines = _tabs[tab].mines;
  for (std::size_t i = 0; i < mines.size(); ++i) {
    const Mine& mine = *mines[i].mine;
    if (!AllOpen(mines[i].coveredBy)) continue;
    if (!mine.IsOpened()) {
      // A closed mine's price is its opening.
      if (mine.UpgradeCost() <= money) return true;
      continue;
    }
    // Reached only for an opened, uncovered mine; one staff member who is not yet hired and can be
    // paid for is enough.
    const Offers& offers = OffersOf(tab, i);
    if (!mine.IsAutomated() && Affordable(offers.manager)) return true;
    if (!mine.IsOptimizerHired() && Affordable(offers.optimizer)) return true;
    if (!mine.IsInsiderHired() && Affordable(offers.insider)) return true;
  }
  return false;
}

bool PurchaseMarks::Affordable(const Price& price) const {
  switch (price.currency) {
    case BoostCurrency::Dollars: return price.amount <= _deposit.Money();
    case BoostCurrency::Gold: return price.amount <= _deposit.Gold();
    default: return false;  // a video is watched, not bought
  }
}

// Prices are parsed once and kept for the object's life, so a mine's offers are taken as fixed.
// The returned reference points into _offers, whose size does not change after construction.
const PurchaseMarks::Offers& PurchaseMarks::OffersOf(std::size_t tab, std::size_t index) {
  std::optional<Offers>& offers = _offers[tab][index];
  if (!offers) {
    const Mine& mine = *_tabs[tab].mines[index].mine;
    auto price = [](BoostCurrency currency, const std::string& amount) {
      Price p{currency, BigRational::Zero()};
      // A video offer's amount is not parsed and stays zero. Affordable turns it down by its
      // currency, so the zero is not taken for a free offer.
      if (currency != BoostCurrency::Advertising) p.amount = SavedAmount::ParseAuthored(amount, "a staff offer");
      return p;
    };
    offers = Offers{price(mine.ManagerOffer()._currency, mine.ManagerOffer()._amount),
                    price(mine.OptimizerOffer()._currency, mine.OptimizerOffer()._amount),
                    price(mine.InsiderOffer()._currency, mine.InsiderOffer()._amount)};
  }
  return *offers;
}

}  // namespace tycoon
