#include "economy/Deposit.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "economy/DateUtils.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/SavedAmount.h"
#include "economy/ScaledFloat.h"
#include "numerics/InvalidArgumentError.h"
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
      _clock(clock),
      _routines(routines),
      _money(ParseSaved("10")),
      _gold(ParseSaved("0")),
      _investors(ParseSaved("0")),
      _investorsCoefficient(10) {}

void Deposit::Start() {
  _investorsIncomeCoefficient = FromFloat(_investorsIncomeFloat);

  const std::string moneyText = SavedAmount::ReadText(_store, MoneyKey, "");
  const std::string goldText = SavedAmount::ReadText(_store, GoldKey, "");
  const std::string investorsText = SavedAmount::ReadText(_store, InvestorsKey, "");
  if (!moneyText.empty()) _money = ParseSaved(moneyText);
  if (!goldText.empty()) _gold = ParseSaved(goldText);
  if (!investorsText.empty()) _investors = ParseSaved(investorsText);
  _isStarted = true;
  UpdateInvestorsMultiplier();

  MoneyEvent.Raise(_money);
  GoldEvent.Raise(_gold);
  InvestorsEvent.Raise(_investors);

  CountOfflineMoney();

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
    const BigRational m = (_investors + GetInvestorsPurchase()) * *_investorsIncomeCoefficient;
    const BigRational& sum = SumIncomePerSecond(false);
    IncomeAfterInvestorsPerSecond.Raise(m > BigRational::One() ? sum * m : sum);
    return PublishPeriod;
  });
}

void Deposit::CountOfflineMoney() {
  // The offline time is fixed now, the mines are asked 1.5 s later, when every mine has loaded
  // its saved state.
  auto passed = std::make_shared<std::optional<std::int32_t>>();
  _routines.Start([this, passed]() -> RoutineWait {
    if (!*passed) {
      *passed = CountPassedSeconds();
      return OfflineCountDelay;
    }
    BigRational counted =
        SumIncomePerSecond(true) * BigRational(**passed) * GetInvestorsMultiplier();
    const bool earned = counted != BigRational::Zero();
    if (_offlineIncomeOffered && _offlineIncome) {
      // Still on offer: replacing it would lose what the dialog shows and nobody has collected.
      if (earned) _offlineIncome = *_offlineIncome + counted;
    } else {
      _offlineIncome = std::move(counted);
    }
    if (earned) {
      _offlineIncomeOffered = true;
      OfflineIncomeEvent.Raise(*_offlineIncome);
    }
    return std::nullopt;
  });
}

BigRational Deposit::FromFloat(float f) { return ScaledFloat::ToRational(f, 1000); }

BigRational Deposit::GetInvestorsMultiplier() const {
  if (_isStarted) return _investorsMultiplier;
  // Asked before the wallet has started: answer from the saved investors.
  const std::string text = SavedAmount::ReadText(_store, InvestorsKey, "");
  const BigRational base = text.empty() ? BigRational(1) : ParseSaved(text);
  const BigRational m = base * FromFloat(_investorsIncomeFloat);
  return m > BigRational::One() ? m : BigRational::One();
}

void Deposit::UpdateInvestorsMultiplier() {
  const BigRational m = _investors * *_investorsIncomeCoefficient;
  _multiplierIsOne = !(m > BigRational::One());
  _investorsMultiplier = _multiplierIsOne ? BigRational::One() : m;
  ++_multiplierRevision;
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
    SaveMoneyChangeAndNotify();
  }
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
  } else if (_multiplierIsOne) {
    GetIncomeMoney(income);
  } else {
    GetIncomeMoney(income * _investorsMultiplier);
  }
}

void Deposit::GetIncomeFromMine(const BigRational& income, IncomeAfterInvestors& kept) {
  if (!_isStarted || _multiplierIsOne) {
    GetIncomeFromMine(income);
    return;
  }
  // The same parts, not only the same value: a product's parts follow its factors' parts.
  const bool sameIncome = kept.income.WholePart() == income.WholePart() &&
                          kept.income.FractionalPart().Numerator() ==
                              income.FractionalPart().Numerator() &&
                          kept.income.FractionalPart().Denominator() ==
                              income.FractionalPart().Denominator();
  if (kept.multiplierRevision != _multiplierRevision || !sameIncome) {
    kept.paid = income * _investorsMultiplier;
    kept.income = income;
    kept.multiplierRevision = _multiplierRevision;
  }
  GetIncomeMoney(kept.paid);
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
      SaveMoneyChangeAndNotify();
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

void Deposit::SaveMoneyChangeAndNotify() {
  SavedAmount::Write(_store, MoneyKey, _money);
  MoneyEvent.Raise(_money);
  // The offline time counts from the last change of money.
  const UtcTime now = _clock.UtcNow();
  const std::int64_t second =
      std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  if (_savedTimeSecond != second) {
    DateUtils::SetDateTime(_store, TimeKey, now);
    _savedTimeSecond = second;
  }
}

void Deposit::SaveGoldChangeAndNotify() {
  SavedAmount::Write(_store, GoldKey, _gold);
  GoldEvent.Raise(_gold);
}

void Deposit::SaveInvestorsChangeAndNotify() {
  SavedAmount::Write(_store, InvestorsKey, _investors);
  InvestorsEvent.Raise(_investors);
}

std::int32_t Deposit::CountPassedSeconds() {
  const UtcTime now = _clock.UtcNow();
  const UtcTime saved = DateUtils::GetDateTime(_store, TimeKey, now);
  // Clamped in 64 bits: a save from decades ago must not wrap around to a negative count.
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now - saved).count();
  DateUtils::SetDateTime(_store, TimeKey, now);
  _savedTimeSecond = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, MaxOfflineSeconds));
}

const BigRational& Deposit::SumIncomePerSecond(bool automatedOnly) const {
  CachedSum& cached = automatedOnly ? _automatedSum : _openSum;
  if (cached.valid && cached.revision == _mineRevision) return cached.sum;
  // Every mine of the list counts, the last one included.
  BigRational sum = BigRational::Zero();
  for (const Mine* mine : _mineArray) {
    if (!mine->IsOpened()) continue;
    if (automatedOnly && !mine->IsAutomated()) continue;
    sum = sum + mine->GetIncomePerSecond();
  }
  cached.sum = std::move(sum);
  cached.revision = _mineRevision;
  cached.valid = true;
  return cached.sum;
}

void Deposit::GetOfflineIncome() {
  _offlineIncomeOffered = false;
  if (_offlineIncome) GetIncomeMoney(*_offlineIncome);
}

void Deposit::GetDoubleOfflineIncome() {
  _offlineIncomeOffered = false;
  if (_offlineIncome) GetIncomeMoney(*_offlineIncome * BigRational(2));
}

void Deposit::GetTripleOfflineIncome() {
  _offlineIncomeOffered = false;
  if (_offlineIncome) GetIncomeMoney(*_offlineIncome * BigRational(3));
}

void Deposit::CountFutureIncome(std::int32_t seconds) {
  _futureIncome = SumIncomePerSecond(true) * BigRational(seconds) * GetInvestorsMultiplier();
  FutureIncomeEvent.Raise(*_futureIncome);
}

void Deposit::GetFutureIncome() {
  if (_futureIncome) GetIncomeMoney(*_futureIncome);
}

BigRational Deposit::GetInvestorsPurchase() const {
  if (_money > _investorsCoefficient) {
    const BigInteger& whole = _money.WholePart();
    if (!_lastRoot || _lastRoot->first != whole) _lastRoot.emplace(whole, CalculateNthRoot(whole, 4));
    return BigRational(_lastRoot->second);
  }
  if (_money == _investorsCoefficient) return BigRational(1);
  return BigRational(0);
}

BigInteger Deposit::CalculateNthRoot(const BigInteger& number, std::int32_t n) {
  if (n <= 0) throw InvalidArgumentError("Степень должна быть положительным числом");
  if (number <= 0) return BigInteger(0);
  if (n == 1) return number;
  if (n == 4) {
    // The floor of the square root of the floor of the square root is the fourth root itself
    // (r^4 <= number < (r+1)^4 gives r^2 <= isqrt(number) < (r+1)^2): no descent needed.
    return boost::multiprecision::sqrt(boost::multiprecision::sqrt(number));
  }
  const unsigned un = static_cast<unsigned>(n);
  // A power of two at or above the root: number < 2^bits, so the root is below 2^ceil(bits/n).
  const unsigned bits = boost::multiprecision::msb(number) + 1;
  BigInteger x = BigInteger(1) << ((bits + un - 1) / un);
  const BigInteger nMinusOne = n - 1;
  while (true) {
    const BigInteger y = (nMinusOne * x + number / boost::multiprecision::pow(x, un - 1)) / n;
    if (y >= x) return x;
    x = y;
  }
}

void Deposit::AddInvestors(const BigRational& n) {
  _investors = _investors + n;
  if (_isStarted) UpdateInvestorsMultiplier();
  SaveInvestorsChangeAndNotify();
}

void Deposit::AddInvestorsByGold(const BigRational& n) { AddInvestors(n); }

void Deposit::AddInvestorsByMoney(const BigRational& n) {
  // Copies: the caller's values may be the very ones this purchase changes.
  const BigRational count = n;
  const BigRational all = _money;
  TryBuyMoney(all);
  AddInvestors(count);
  for (Mine* mine : _mineArray) mine->ResetProgress();
  for (Lock* lock : _lockArray) lock->LockScreen();
}

}  // namespace tycoon
