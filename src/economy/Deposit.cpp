#include "economy/Deposit.h"

#include <memory>

#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/SavedAmount.h"
#include "economy/ScaledFloat.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

// Releases the permit however the guarded change ends: a subscriber that throws must not leave
// every later purchase refused.
// Holds the lambda itself, not a std::function: it runs at every payment.
template <class Release>
class PermitRelease {
 public:
  explicit PermitRelease(Release release) : _release(std::move(release)) {}
  PermitRelease(const PermitRelease&) = delete;
  PermitRelease& operator=(const PermitRelease&) = delete;
  ~PermitRelease() { _release(); }

 private:
  Release _release;
};

BigRational ParseSaved(const std::string& text) {
  // ReadText only hands back texts that parse.
  return BigRational(*WholeNumberText::Parse(text));
}

}  // namespace

Deposit::Deposit(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines)
    : _store(store),
      _routines(routines),
      _money(ParseSaved("10")),
      _gold(ParseSaved("0")),
      _investors(ParseSaved("0")),
      _offlineClock(store, clock) {}

void Deposit::Start() {
  _multiplier.SetIncomeCoefficient(FromFloat(_investorsIncomeFloat));

  const std::string moneyText = SavedAmount::ReadText(_store, MoneyKey, "");
  const std::string goldText = SavedAmount::ReadText(_store, GoldKey, "");
  const std::string investorsText = SavedAmount::ReadText(_store, InvestorsKey, "");
  if (!moneyText.empty()) _money = ParseSaved(moneyText);
  if (!goldText.empty()) _gold = ParseSaved(goldText);
  if (!investorsText.empty()) _investors = ParseSaved(investorsText);
  _isStarted = true;
  UpdateInvestorsMultiplier();

  MoneyEvent.Raise(_money);
  JudgeAffordability();
  GoldEvent.Raise(_gold);
  InvestorsEvent.Raise(_investors);

  CountOffline();

  // CheckIncomePerSecond
  _routines.Start([this]() -> RoutineWait {
    IncomePerSecond.Raise(SumIncomePerSecond(false) * GetInvestorsMultiplier());
    return PublishPeriod;
  });

  // CheckInvestorsPossiblePurchase
  _routines.Start([this]() -> RoutineWait {
    MoneyInvestorsPurchase.Raise(_money, GetInvestorsPurchase());
    return PublishPeriod;
  });

  // CheckIncomeAfterInvestorsPerSecond: the multiplier the income would really get, at least 1,
  // so that the figure after a purchase never reads below the income before it.
  _routines.Start([this]() -> RoutineWait {
    IncomeAfterInvestorsPerSecond.Raise(SumIncomePerSecond(false) *
                                        GetInvestorsMultiplierAfterPurchase());
    return PublishPeriod;
  });
}

void Deposit::CountOfflineMoney() {
  ReturnedFromAway.Raise();
  CountOffline();
}

void Deposit::CountOffline() {
  // The offline time is fixed now, the mines are asked 1.5 s later, when every mine has loaded
  // its saved state.
  auto passed = std::make_shared<std::optional<std::int32_t>>();
  _routines.Start([this, passed]() -> RoutineWait {
    if (!*passed) {
      *passed = _offlineClock.CountPassedSeconds();
      return OfflineCountDelay;
    }
    BigRational counted =
        SumIncomePerSecond(true) * BigRational(**passed) * GetInvestorsMultiplier();
    const bool addsToOffer = _offers.IsOfflineOffered() && _offers.Offline().has_value();
    if (_offers.CountOffline(std::move(counted))) {
      if (OfflineCounted.SubscriberCount() > 0) {
        OfflineCount count{_offlineClock.LastAwaySeconds(),
                           _offlineClock.LastAwaySeconds() > MaxOfflineSeconds, addsToOffer, {}};
        const BigRational scale = BigRational(**passed) * GetInvestorsMultiplier();
        for (const Mine* mine : Mines()) {
          if (mine->IsOpened() && mine->IsAutomated() && !mine->GetIncomePerSecond().IsZero()) {
            count.byMine.emplace_back(mine, mine->GetIncomePerSecond() * scale);
          }
        }
        OfflineCounted.Raise(count);
      }
      OfflineIncomeEvent.Raise(*_offers.Offline());
    }
    return std::nullopt;
  });
}

BigRational Deposit::FromFloat(float f) { return ScaledFloat::ToRational(f, 1000); }

BigRational Deposit::GetInvestorsMultiplier() const {
  if (_isStarted) return _multiplier.Value();
  // Asked before the wallet has started: answer from the saved investors.
  const std::string text = SavedAmount::ReadText(_store, InvestorsKey, "");
  const BigRational base = text.empty() ? BigRational(1) : ParseSaved(text);
  const BigRational m = base * FromFloat(_investorsIncomeFloat);
  return m > BigRational::One() ? m : BigRational::One();
}

void Deposit::GetIncomeMoney(const BigRational& amount) {
  if (!_semaphore.TryAcquire()) {
    // Only a money-event subscriber can get here, inside the change that holds the permit;
    // waiting would never end on the one thread. Pay it as soon as that change is over.
    _deferredIncome.push_back(amount);
    return;
  }
  {
    PermitRelease release([this] { _semaphore.Release(); });
    _money += amount;
    MoneyChanged(false);
  }
  MoneyEarned.Raise(amount);
  PayDeferredIncome();
}

void Deposit::PayDeferredIncome() {
  // Nothing waits after almost every change of money.
  if (_payingDeferred || _deferredIncome.empty()) return;
  _payingDeferred = true;
  PermitRelease done([this] { _payingDeferred = false; });
  while (!_deferredIncome.empty()) {
    BigRational amount = std::move(_deferredIncome.front());
    _deferredIncome.pop_front();
    GetIncomeMoney(amount);
  }
}

void Deposit::GetIncomeFromMine(const BigRational& income) {
  if (!_isStarted) {
    GetIncomeMoney(income * GetInvestorsMultiplier());
  } else if (_multiplier.IsOne()) {
    GetIncomeMoney(income);
  } else {
    GetIncomeMoney(income * _multiplier.Value());
  }
}

void Deposit::GetIncomeFromMine(const BigRational& income, IncomeAfterInvestors& kept) {
  if (!_isStarted || _multiplier.IsOne()) {
    GetIncomeFromMine(income);
    return;
  }
  GetIncomeMoney(_multiplier.Apply(income, kept));
}

void Deposit::GetIncomeGold(const BigRational& amount) {
  _gold = _gold + amount;
  SaveGoldChangeAndNotify();
}

bool Deposit::TryBuyMoney(const BigRational& cost) {
  if (!_semaphore.TryAcquire()) {
    NotEnoughResourcesEvent.Raise(cost, Currency::Money);
    return false;
  }
  bool result = false;
  {
    PermitRelease release([this] { _semaphore.Release(); });
    if (_money >= cost) {
      _money = _money - cost;
      // Spending is saved at once: whatever the purchase writes next lies beside the money it
      // cost.
      MoneyChanged(true);
      result = true;
    } else {
      NotEnoughResourcesEvent.Raise(cost, Currency::Money);
    }
  }
  PayDeferredIncome();
  return result;
}

bool Deposit::TryBuyGold(const BigRational& cost) {
  if (_gold >= cost) {
    _gold = _gold - cost;
    SaveGoldChangeAndNotify();
    return true;
  }
  NotEnoughResourcesEvent.Raise(cost, Currency::Gold);
  return false;
}

void Deposit::MoneyChanged(bool saveNow) {
  _moneyUnsaved = true;
  if (saveNow) SaveMoney();
  MoneyEvent.Raise(_money);
  if (!_priceBand.Holds(_money)) JudgeAffordability();
}

void Deposit::JudgeAffordability() {
  AffordabilityDue.Raise(_money);
  _priceBand.Clear();
  for (const Mine* mine : _mineSums.Mines()) {
    if (mine->IsStarted()) _priceBand.Include(mine->UpgradeCost(), _money);
  }
  for (const Lock* lock : _lockArray) {
    if (lock->IsStarted()) _priceBand.Include(lock->UnlockCost(), _money);
  }
}

void Deposit::SaveMoney() {
  if (!_moneyUnsaved) return;
  _moneyUnsaved = false;
  SavedAmount::Write(_store, MoneyKey, _money);
  // The offline time counts from the last change of money: within the frame it changed in.
  _offlineClock.Stamp();
}

void Deposit::SaveGoldChangeAndNotify() {
  SavedAmount::Write(_store, GoldKey, _gold);
  GoldEvent.Raise(_gold);
}

void Deposit::SaveInvestorsChangeAndNotify() {
  SavedAmount::Write(_store, InvestorsKey, _investors);
  InvestorsEvent.Raise(_investors);
}

void Deposit::GetOfflineIncome() { CollectOffline(1); }
void Deposit::GetDoubleOfflineIncome() { CollectOffline(2); }
void Deposit::GetTripleOfflineIncome() { CollectOffline(3); }

void Deposit::CollectOffline(std::int32_t factor) {
  if (auto paid = _offers.CollectOffline(factor)) {
    GetIncomeMoney(*paid);
    OfflineCollected.Raise(*paid);
  }
}

void Deposit::CountFutureIncome(std::int32_t seconds) {
  FutureIncomeEvent.Raise(_offers.SetFuture(SumIncomePerSecond(true) * BigRational(seconds) *
                                            GetInvestorsMultiplier()));
}

void Deposit::GetFutureIncome() {
  if (const auto& future = _offers.Future()) GetIncomeMoney(*future);
}

BigRational Deposit::GetInvestorsPurchase() const { return _investorsPurchase.For(_money); }

BigRational Deposit::GetInvestorsMultiplierAfterPurchase() const {
  BigRational m = (_investors + GetInvestorsPurchase()) * _multiplier.IncomeCoefficient();
  return m > BigRational::One() ? m : BigRational::One();
}

void Deposit::AddInvestors(const BigRational& n) {
  _investors = _investors + n;
  if (_isStarted) UpdateInvestorsMultiplier();
  SaveInvestorsChangeAndNotify();
}

void Deposit::AddInvestorsByGold(const BigRational& n) {
  const BigRational count = n;
  AddInvestors(count);
  InvestorsBought.Raise(count, Currency::Gold);
}

void Deposit::AddInvestorsByMoney(const BigRational& n) {
  // Copies: the caller's values may be the very ones this purchase changes.
  const BigRational count = n;
  const BigRational all = _money;
  TryBuyMoney(all);
  AddInvestors(count);
  for (Mine* mine : _mineSums.Mines()) mine->ResetProgress();
  for (Lock* lock : _lockArray) lock->LockScreen();
  InvestorsBought.Raise(count, Currency::Money);
}

}  // namespace tycoon
