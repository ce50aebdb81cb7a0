#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "economy/IncomeOffers.h"
#include "economy/InvestorsMultiplier.h"
#include "economy/InvestorsPurchase.h"
#include "economy/MineIncomeSums.h"
#include "economy/OfflineClock.h"
#include "economy/PriceBand.h"
#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/UtcClock.h"
#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

class Lock;
class Mine;

// The wallet: money, gold and investors. Every change of a balance is published at once and
// saved at once, except income: money earned is saved by SaveMoney, which the game calls once a
// frame and before anything reads the save whole (every mine pays into it, many times a frame).
// It pays the incomes on offer (IncomeOffers), through the investors multiplier
// (InvestorsMultiplier), from the mines' summed incomes (MineIncomeSums), and counts the time
// away from the last change of money (OfflineClock).
class Deposit : public SceneObject {
 public:
  // The currency of a refused purchase.
  enum class Currency : std::int32_t { Money = 0, Gold = 1 };

  static constexpr std::string_view MoneyKey = SaveKeys::MoneyKey;
  static constexpr std::string_view GoldKey = SaveKeys::GoldKey;
  static constexpr std::string_view InvestorsKey = SaveKeys::InvestorsKey;
  static constexpr std::string_view TimeKey = OfflineClock::TimeKey;
  // What the wallet saves: its three balances, never negative (the time of the last change of
  // money is OfflineClock's).
  static std::vector<SavedKey> SavedKeys() {
    return {SavedKey::Amount(MoneyKey), SavedKey::Amount(GoldKey), SavedKey::Amount(InvestorsKey)};
  }

  static constexpr std::int32_t MaxOfflineSeconds = OfflineClock::MaxOfflineSeconds;
  static constexpr double OfflineCountDelay = 1.5;
  static constexpr double PublishPeriod = 0.5;

  Deposit(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines);

  // Scene wiring, before the start phase: every mine and lock of the game, in authored order.
  void SetMines(std::vector<Mine*> mines) { _mineSums.SetMines(std::move(mines)); }
  void SetLocks(std::vector<Lock*> locks) { _lockArray = std::move(locks); }
  const std::vector<Mine*>& Mines() const { return _mineSums.Mines(); }
  const std::vector<Lock*>& Locks() const { return _lockArray; }

  void Start() override;
  bool IsStarted() const { return _isStarted; }

  const BigRational& Money() const { return _money; }
  const BigRational& Gold() const { return _gold; }
  const BigRational& Investors() const { return _investors; }

  // Writes money not saved yet (income since the last write) into the store, with the time of
  // the change for the time away; nothing when there is none.
  void SaveMoney();
  bool IsMoneyUnsaved() const { return _moneyUnsaved; }

  bool TryBuyMoney(const BigRational& cost);
  bool TryBuyGold(const BigRational& cost);
  void GetIncomeFromMine(const BigRational& income);
  // A mine's income after the investors multiplier, kept by the mine between payments: the
  // same income times the same multiplier comes out the same, so it is made again only when
  // either has changed.
  using IncomeAfterInvestors = InvestorsMultiplier::Kept;
  // The same payment as GetIncomeFromMine(income).
  void GetIncomeFromMine(const BigRational& income, IncomeAfterInvestors& kept);
  void GetIncomeGold(const BigRational& amount);
  BigRational GetInvestorsMultiplier() const;

  // Told by a mine whenever its income per second, or its open or automated flag, changes: the
  // half-second sums are counted again only then.
  void OnMineIncomeChanged() { _mineSums.OnMineIncomeChanged(); }
  // What the automated open mines earn per second together, before the investors multiplier
  // and the accelerator; counted again only after such a change.
  const BigRational& AutomatedIncomePerSecond() const { return _mineSums.Sum(true); }

  // Offline income, counted 1.5 s after start. CountOfflineMoney counts again, exactly as at a
  // start, for a game that was away without being closed (a page hidden and shown again). While
  // an amount is offered and not yet collected, a new count adds to it and the offer is raised
  // again with the sum, so that one dialog shows and pays everything earned away.
  void CountOfflineMoney();
  bool IsOfflineIncomeOffered() const { return _offers.IsOfflineOffered(); }
  void GetOfflineIncome();
  void GetDoubleOfflineIncome();
  void GetTripleOfflineIncome();
  const std::optional<BigRational>& OfflineIncome() const { return _offers.Offline(); }
  // What one offline count found, for whoever sums up the time away: how long the game was
  // away (before the seven-day cap), whether the cap cut it, and each automated mine's share.
  struct OfflineCount {
    std::int64_t awaySeconds = 0;
    bool capped = false;
    bool addsToOffer = false;  // added to an amount still on offer, not a new offer
    std::vector<std::pair<const Mine*, BigRational>> byMine;
  };
  // Raised just before OfflineIncomeEvent, only when the count earned something.
  Event<const OfflineCount&> OfflineCounted;
  // A count of the time away after the start's own (a game shown again after a while).
  Event<> ReturnedFromAway;
  // The offline income paid when collected, with its factor (1, 2 or 3).
  Event<const BigRational&> OfflineCollected;

  // Future income: what the automated mines earn in the given seconds.
  void CountFutureIncome(std::int32_t seconds);
  void GetFutureIncome();
  const std::optional<BigRational>& FutureIncome() const { return _offers.Future(); }

  // Investors.
  BigRational GetInvestorsPurchase() const;
  // The investors multiplier once the investors on offer now are bought, at least 1 as the
  // multiplier itself.
  BigRational GetInvestorsMultiplierAfterPurchase() const;
  void AddInvestorsByMoney(const BigRational& n);
  void AddInvestorsByGold(const BigRational& n);

  // The largest whole r with r^n <= number. Fails for n <= 0.
  static BigInteger CalculateNthRoot(const BigInteger& number, std::int32_t n) {
    return InvestorsPurchase::CalculateNthRoot(number, n);
  }
  // f x 1000 in single precision, truncated, over 1000.
  static BigRational FromFloat(float f);

  Event<const BigRational&> MoneyEvent;
  // At the start, and with a change of money that may have changed whether the price of some
  // started mine or lock is affordable (every mine and lock judges its price then): not with one
  // that stays between the dearest price the money paid and the cheapest it did not (PriceBand).
  Event<const BigRational&> AffordabilityDue;
  // Told by a mine or a lock when it starts and whenever its price changes.
  void OnPriceChanged() { _priceBand.Invalidate(); }
  Event<const BigRational&> GoldEvent;
  Event<const BigRational&> InvestorsEvent;
  Event<const BigRational&> OfflineIncomeEvent;
  Event<const BigRational&> FutureIncomeEvent;
  Event<const BigRational&, Currency> NotEnoughResourcesEvent;
  Event<const BigRational&> IncomePerSecond;
  Event<const BigRational&> IncomeAfterInvestorsPerSecond;
  Event<const BigRational&, const BigRational&> MoneyInvestorsPurchase;
  // Every amount of income added to money (mines, offline and future income), once it is added.
  Event<const BigRational&> MoneyEarned;
  // After an investor purchase: how many, and paid with all the money (a reset) or with gold.
  Event<const BigRational&, Currency> InvestorsBought;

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
  void CountOffline();
  void CollectOffline(std::int32_t factor);
  void MoneyChanged(bool saveNow);
  void JudgeAffordability();
  void SaveGoldChangeAndNotify();
  void SaveInvestorsChangeAndNotify();
  void AddInvestors(const BigRational& n);
  // Sums of GetIncomePerSecond over the mines saved as open (and as automated when asked).
  const BigRational& SumIncomePerSecond(bool automatedOnly) const { return _mineSums.Sum(automatedOnly); }
  void UpdateInvestorsMultiplier() { _multiplier.Update(_investors); }

  KeyValueStore& _store;
  RoutineOwner _routines;

  MineIncomeSums _mineSums;
  std::vector<Lock*> _lockArray;
  BigRational _money;
  BigRational _gold;
  BigRational _investors;
  IncomeOffers _offers;
  OfflineClock _offlineClock;
  Semaphore _semaphore;
  InvestorsPurchase _investorsPurchase;
  InvestorsMultiplier _multiplier;
  PriceBand _priceBand;
  float _investorsIncomeFloat = 0.03f;

  bool _isStarted = false;
  bool _moneyUnsaved = false;
  // Income paid from inside a money change waits here until that change is over.
  std::deque<BigRational> _deferredIncome;
  bool _payingDeferred = false;
};

}  // namespace tycoon
