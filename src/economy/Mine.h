#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/Affordability.h"
#include "economy/Deposit.h"
#include "economy/EconomyPartners.h"
#include "economy/MineData.h"
#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "numerics/PreparedFactor.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

// One production unit: bought once, then every production cycle pays its income into the wallet.
// Levels raise the income and the price; staff automate it or multiply its income; an investor
// purchase resets it to its authored state.
class Mine : public SceneObject {
 public:
  Mine(MineData data, KeyValueStore& store, RoutineScheduler& routines, Deposit& deposit,
       EconomyPartners partners = {});

  // Scene wiring, before the start phase.
  void SetPartners(const EconomyPartners& partners) { _partners = partners; }

  void Awake() override;
  void Start() override;

  // Production.
  void Open();
  void OnMiningClick();
  void RefreshEvents();
  // Neither the investors multiplier nor the accelerator; kept up to date as the mine changes.
  const BigRational& GetIncomePerSecond() const { return _incomePerSecond; }
  BigRational GetInvestorsMultiplier() const;

  // Levels.
  void UpgradeLevel();
  // Buys count levels in one press, all of them or none (a shortage of their whole price is
  // reported), exactly as that many single presses would, with one sound and one round of
  // events. Returns how many were bought.
  std::int32_t UpgradeLevels(std::int32_t count);
  // What the next count levels cost together, and the income per second they add (before the
  // investors multiplier and the accelerator). With a budget, only as many as it pays for.
  struct LevelPlan {
    std::int32_t count = 0;
    BigRational price;
    BigRational incomePerSecondAdded;
    BigRational nextPrice;  // of the level after them
  };
  LevelPlan PlanLevels(std::int32_t count, const BigRational* budget = nullptr) const;

  // Staff: the buttons open the dialogs; the dialogs' buy buttons come back to Hire*; the
  // *Hired operations apply a hire however it was paid.
  void Automate();
  void Upgrade1();
  void Upgrade2();
  void HireManager();
  void HireOptimizer();
  void HireInsider();
  void ManagerHired();
  void OptimizerHired();
  void InsiderHired();

  // Investor purchase.
  void ResetProgress();

  // The saved flags, not the fields.
  bool IsAutomated() const;
  bool IsOpened() const;
  std::int32_t CurrentSeconds() const { return _currentSeconds; }
  const std::string& NameKey() const { return _mineAsset._mineNameKey; }
  const std::string& ManagerSprite() const { return _managerAsset._sprite; }
  const std::string& OptimizerSprite() const { return _optimizerAsset._sprite; }
  const std::string& InsiderSprite() const { return _insiderAsset._sprite; }
  // The three staff offers as authored, and whether each is hired (the manager: IsAutomated).
  const ManagerAsset& ManagerOffer() const { return _managerAsset; }
  const OptimizerAsset& OptimizerOffer() const { return _optimizerAsset; }
  const InsiderAsset& InsiderOffer() const { return _insiderAsset; }
  bool IsOptimizerHired() const { return _isUpgraded2; }
  bool IsInsiderHired() const { return _isUpgraded1; }

  // Read-only views of the state, for the simulator and tests.
  std::int32_t SaveId() const { return _saveId; }
  bool IsFirstMine() const { return _isFirstMine; }
  std::int32_t Level() const { return _level; }
  // Far beyond any level a player buys (a billion purchases), and far enough below the 32-bit
  // limit that level arithmetic cannot overflow; a saved level outside 1..MaxLevel is damage.
  static constexpr std::int32_t MaxLevel = 1'000'000'000;
  std::int32_t Duration() const { return _duration; }
  const BigRational& Income() const { return _income; }
  const BigRational& UpgradeCost() const { return _upgradeCost; }
  const BigRational& IncomeUpgradeStep() const { return _incomeUpgradeStep; }
  bool IsMining() const { return _isMining; }
  bool IsStarted() const { return _isStarted; }
  bool IsTutorialMine() const;

  // The store keys, each followed by the save id once created.
  const std::string& OpenedKey() const { return IsOpenedKey; }
  const std::string& AutomatedKey() const { return IsAutomatedKey; }

  // f x 100 in single precision, truncated, over 100.
  static BigRational FromFloat(float f);

  // Every key a mine saves, each followed by its save id: its kind, default and range.
  static std::vector<SavedKey> SavedKeys();

  Event<std::int32_t> LevelEvent;
  Event<bool> OpenStatusEvent;
  Event<const BigRational&, bool> IncomeEvent;
  Event<const BigRational&> UpgradeCostEvent;
  Event<bool> ClickButtonEnableEvent;
  Event<std::int32_t> SecondWaitEvent;
  Event<float> ClickProgressEvent;
  Event<bool> IsAutomatedEvent;
  Event<bool> IsUpgraded1Event;
  Event<bool> IsUpgraded2Event;
  Event<const std::string&> MineNameEvent;
  Event<bool> IsButtonAvailable;
  Event<std::int32_t> TutorialLevelChanged;

 private:
  void StartDelayedIncome();
  void BeginCycle();
  RoutineWait DelayedIncomeCheck();
  void PayCycle();
  bool PayForStaff(BoostCurrency currency, const std::string& amount, const char* what);
  void MultiplyIncome(const BigRational& factor);
  void NotifyMineIncome();
  void OnAffordabilityDue(const BigRational& money);
  void GetIsButtonAvailable();
  // Affordability is judged at every change of money; while nobody listens, the judgement waits
  // until someone asks or the price is about to change (it must see the price of that moment).
  void SettleAffordability();
  void UpdateIncomePerSecond();
  void SubscribeTutorial();
  void OnTutorialLevelChanged(std::int32_t level);
  void ApplyOneLevel();
  bool IsAcceleratorRunning() const;
  TutorialTriggers* Tutorial() const;
  void StoreIncome();
  void StoreUpgradeCost();

  // One saved key bound to the fields of a mine (Mine.cpp): declared once, walked at the start
  // (LoadSaved) and at the investor reset (ResetSaved).
  struct SavedField;
  static const std::vector<SavedField>& SavedFields();
  void LoadSaved();
  void ResetSaved();

  KeyValueStore& _store;
  RoutineOwner _routines;

  std::string IsOpenedKey{SaveKeys::IsOpenedKey};
  std::string LevelKey{SaveKeys::LevelKey};
  std::string IncomeKey{SaveKeys::IncomeKey};
  std::string UpgradeCostKey{SaveKeys::UpgradeCostKey};
  std::string IncomeUpgradeStepKey{SaveKeys::IncomeUpgradeStepKey};
  std::string IsAutomatedKey{SaveKeys::IsAutomatedKey};
  std::string IsUpgraded1Key{SaveKeys::IsUpgraded1Key};
  std::string IsUpgraded2Key{SaveKeys::IsUpgraded2Key};
  std::string DurationKey{SaveKeys::DurationKey};

  Deposit& _deposit;
  std::string _incomeString;
  std::string _upgradeCostString;
  std::int32_t _duration;
  float _upgradeCoefficientFloat;
  bool _isFirstMine;
  std::int32_t _upgrade2MultiplierInt;
  std::int32_t _saveId;
  MineAsset _mineAsset;
  ManagerAsset _managerAsset;
  OptimizerAsset _optimizerAsset;
  InsiderAsset _insiderAsset;
  EconomyPartners _partners;

  std::int32_t _defaultDuration = 0;
  std::string _defaultIncomeString;
  std::string _defaultUpgradeCostString;
  BigRational _income;
  BigRational _upgradeCost;
  PreparedFactor _upgradeCoefficient;
  BigRational _incomeUpgradeStep;
  BigRational _upgrade1Multiplier;
  BigRational _upgrade2Multiplier;
  BigRational _multipliedCoefficient;
  std::int32_t _level = 1;
  bool _isOpened = false;
  bool _isAutomated = false;
  bool _isUpgraded1 = false;
  bool _isUpgraded2 = false;
  bool _isMining = false;
  bool _isStarted = false;
  std::string _incomeUpgradeStepString;
  bool _isReset = false;
  Affordability _isButtonAvailable;
  bool _isClickButtonEnabled = true;
  std::int32_t _currentSeconds = 0;
  std::int32_t _tutorialLevel = -1;

  // The running production cycle, if any; the cycle's first step runs inside Start.
  RoutineHandle _cycle;
  // Cycles are numbered; a cycle's first step has run once its number is at most _begunCycle.
  std::uint64_t _lastCycle = 0;
  std::uint64_t _begunCycle = 0;
  BigRational _incomePerSecond;
  Deposit::IncomeAfterInvestors _incomeAfterInvestors;
  // Last, so that nothing of the mine is gone when a dropped callback could still run.
  Subscriptions _subscriptions;
};

}  // namespace tycoon
