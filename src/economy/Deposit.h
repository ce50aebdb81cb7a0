#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/UtcClock.h"
#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

class Lock;
class Mine;

// The wallet: money, gold and investors, the offline and future income on offer, and the
// investors multiplier that scales every mine's income. Every change of a balance is saved at
// once and published.
class Deposit : public SceneObject {
 public:
  // The currency of a refused purchase.
  enum class Currency : std::int32_t { Money = 0, Gold = 1 };

  static constexpr std::string_view MoneyKey = SaveKeys::MoneyKey;
  static constexpr std::string_view GoldKey = SaveKeys::GoldKey;
  static constexpr std::string_view InvestorsKey = SaveKeys::InvestorsKey;
  static constexpr std::string_view TimeKey = SaveKeys::TimeKey;

  // Offline time is capped at seven days.
  static constexpr std::int32_t MaxOfflineSeconds = 604800;
  static constexpr double OfflineCountDelay = 1.5;
  static constexpr double PublishPeriod = 0.5;

  Deposit(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines);

  // Scene wiring, before the start phase: every mine and lock of the game, in authored order.
  void SetMines(std::vector<Mine*> mines) {
    _mineArray = std::move(mines);
    ++_mineRevision;
  }
  void SetLocks(std::vector<Lock*> locks) { _lockArray = std::move(locks); }
  const std::vector<Mine*>& Mines() const { return _mineArray; }
  const std::vector<Lock*>& Locks() const { return _lockArray; }

  void Start() override;
  bool IsStarted() const { return _isStarted; }

  const BigRational& Money() const { return _money; }
  const BigRational& Gold() const { return _gold; }
  const BigRational& Investors() const { return _investors; }

  bool TryBuyMoney(const BigRational& cost);
  bool TryBuyGold(const BigRational& cost);
  void GetIncomeFromMine(const BigRational& income);
  // A mine's income after the investors multiplier, kept by the mine between payments: the
  // same income times the same multiplier comes out the same, so it is made again only when
  // either has changed.
  struct IncomeAfterInvestors {
    BigRational income;
    std::uint64_t multiplierRevision = 0;
    BigRational paid;
  };
  // The same payment as GetIncomeFromMine(income).
  void GetIncomeFromMine(const BigRational& income, IncomeAfterInvestors& kept);
  void GetIncomeGold(const BigRational& amount);
  BigRational GetInvestorsMultiplier() const;

  // Told by a mine whenever its income per second, or its open or automated flag, changes: the
  // half-second sums are counted again only then.
  void OnMineIncomeChanged() { ++_mineRevision; }

  // Offline income, counted 1.5 s after start. CountOfflineMoney counts again, exactly as at a
  // start, for a game that was away without being closed (a page hidden and shown again). While
  // an amount is offered and not yet collected, a new count adds to it and the offer is raised
  // again with the sum, so that one dialog shows and pays everything earned away.
  void CountOfflineMoney();
  bool IsOfflineIncomeOffered() const { return _offlineIncomeOffered; }
  void GetOfflineIncome();
  void GetDoubleOfflineIncome();
  void GetTripleOfflineIncome();
  const std::optional<BigRational>& OfflineIncome() const { return _offlineIncome; }

  // Future income: what the automated mines earn in the given seconds.
  void CountFutureIncome(std::int32_t seconds);
  void GetFutureIncome();
  const std::optional<BigRational>& FutureIncome() const { return _futureIncome; }

  // Investors.
  BigRational GetInvestorsPurchase() const;
  void AddInvestorsByMoney(const BigRational& n);
  void AddInvestorsByGold(const BigRational& n);

  // The largest whole r with r^n <= number. Fails for n <= 0.
  static BigInteger CalculateNthRoot(const BigInteger& number, std::int32_t n);
  // f x 1000 in single precision, truncated, over 1000.
  static BigRational FromFloat(float f);

  Event<const BigRational&> MoneyEvent;
  Event<const BigRational&> GoldEvent;
  Event<const BigRational&> InvestorsEvent;
  Event<const BigRational&> OfflineIncomeEvent;
  Event<const BigRational&> FutureIncomeEvent;
  Event<const BigRational&, Currency> NotEnoughResourcesEvent;
  Event<const BigRational&> IncomePerSecond;
  Event<const BigRational&> IncomeAfterInvestorsPerSecond;
  Event<const BigRational&, const BigRational&> MoneyInvestorsPurchase;

 private:
  // A one-permit, non-reentrant guard that makes a change of money, its save and its money event
  // one step. Everything runs on the main thread, so it can only be found taken from inside a
  // money change.
  class Semaphore {
   public:
    bool TryAcquire() {
      if (_taken) return false;
      _taken = true;
      return true;
    }
    void Release() { _taken = false; }

   private:
    bool _taken = false;
  };

  void GetIncomeMoney(const BigRational& amount);
  void PayDeferredIncome();
  void SaveMoneyChangeAndNotify();
  void SaveGoldChangeAndNotify();
  void SaveInvestorsChangeAndNotify();
  void AddInvestors(const BigRational& n);
  std::int32_t CountPassedSeconds();
  // Sums of GetIncomePerSecond over the mines saved as open (and as automated when asked).
  const BigRational& SumIncomePerSecond(bool automatedOnly) const;
  void UpdateInvestorsMultiplier();

  KeyValueStore& _store;
  const UtcClock& _clock;
  RoutineOwner _routines;

  std::vector<Mine*> _mineArray;
  std::vector<Lock*> _lockArray;
  BigRational _money;
  BigRational _gold;
  BigRational _investors;
  std::optional<BigRational> _offlineIncome;
  // Raised and not yet paid in any of its three ways.
  bool _offlineIncomeOffered = false;
  std::optional<BigRational> _futureIncome;
  Semaphore _semaphore;
  BigRational _investorsCoefficient;
  std::optional<BigRational> _investorsIncomeCoefficient;
  float _investorsIncomeFloat = 0.03f;

  bool _isStarted = false;
  // Income paid from inside a money change waits here until that change is over.
  std::deque<BigRational> _deferredIncome;
  bool _payingDeferred = false;
  // The root of the last whole money asked about; the two half-second routines ask together.
  mutable std::optional<std::pair<BigInteger, BigInteger>> _lastRoot;
  // max(1, investors x coefficient), kept from start on; every payment needs it.
  BigRational _investorsMultiplier;
  bool _multiplierIsOne = true;
  // Counts the changes of the multiplier, for the products the mines keep.
  std::uint64_t _multiplierRevision = 0;
  // The sums, with the mine revision they were counted at.
  struct CachedSum {
    std::uint64_t revision = 0;
    bool valid = false;
    BigRational sum;
  };
  std::uint64_t _mineRevision = 0;
  mutable CachedSum _openSum;
  mutable CachedSum _automatedSum;
  // "TimeKey" holds whole seconds: within one second it would only be written again unchanged.
  std::optional<std::int64_t> _savedTimeSecond;
};

}  // namespace tycoon
