/*
 * Runs a mine from its saved fields through timed cycles, purchases and resets. Awake keeps the
 * authored values and builds the store keys; Start then loads the saved state, parses the amounts
 * and hooks the mine to the deposit, the tutorial and the scheduler. A click or a manager starts a
 * routine that counts the seconds down and hands the income to the deposit. Level purchases, hires
 * and resets work on the same income, price and step fields, save them and notify the deposit. A
 * reset is completed by the RefreshEvents that follows it.
 */
#include "economy/Mine.h"

#include <algorithm>
#include <limits>
#include <variant>
#include <utility>

#include "economy/Deposit.h"
#include "economy/LevelRule.h"
#include "economy/SavedAmount.h"
#include "economy/ScaledFloat.h"
#include "engine/Log.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

// Gathers the call operators of several lambdas in one object, so that std::visit picks the lambda
// matching the kind of member pointer a field holds.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the lambda types be deduced from the braces at the point of use.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// A saved key of a mine: its declaration, the member holding the key with this mine's save id,
// the member it is read into, and where its default comes from when that is not the
// declaration's own number: the authored text or cycle time, or for the step the income just
// read. Walked in order, so the income comes before its step.
struct Mine::SavedField {
  SavedKey key;
  std::string Mine::*fullKey;
  std::variant<bool Mine::*, std::int32_t Mine::*, std::string Mine::*> field;
  std::variant<std::monostate, std::int32_t Mine::*, std::string Mine::*> fallback = {};
};

const std::vector<Mine::SavedField>& Mine::SavedFields() {
  // Built once and shared by all mines: the entries point to members of the class, not of one
  // object, and are applied through this->*.
  static const std::vector<SavedField> fields = {
      {SavedKey::Flag(SaveKeys::IsOpenedKey).PerObject(), &Mine::IsOpenedKey, &Mine::_isOpened},
      {SavedKey::Count(SaveKeys::LevelKey, 1, 1, MaxLevel).PerObject(), &Mine::LevelKey,
       &Mine::_level},
      {SavedKey::Amount(SaveKeys::IncomeKey).PerObject(), &Mine::IncomeKey, &Mine::_incomeString,
       &Mine::_defaultIncomeString},
      {SavedKey::Amount(SaveKeys::UpgradeCostKey).PerObject(), &Mine::UpgradeCostKey,
       &Mine::_upgradeCostString, &Mine::_defaultUpgradeCostString},
      {SavedKey::Amount(SaveKeys::IncomeUpgradeStepKey).PerObject(), &Mine::IncomeUpgradeStepKey,
       &Mine::_incomeUpgradeStepString, &Mine::_incomeString},
      {SavedKey::Flag(SaveKeys::IsAutomatedKey).PerObject(), &Mine::IsAutomatedKey,
       &Mine::_isAutomated},
      {SavedKey::Flag(SaveKeys::IsUpgraded1Key).PerObject(), &Mine::IsUpgraded1Key,
       &Mine::_isUpgraded1},
      {SavedKey::Flag(SaveKeys::IsUpgraded2Key).PerObject(), &Mine::IsUpgraded2Key,
       &Mine::_isUpgraded2},
      // A negative cycle time would make an automated mine pay without end inside one frame.
      {SavedKey::Count(SaveKeys::DurationKey, 0, 0, std::numeric_limits<std::int32_t>::max())
           .PerObject(),
       &Mine::DurationKey, &Mine::_duration, &Mine::_defaultDuration},
  };
  return fields;
}

std::vector<SavedKey> Mine::SavedKeys() {
  std::vector<SavedKey> keys;
  for (const SavedField& field : SavedFields()) keys.push_back(field.key);
  return keys;
}

void Mine::LoadSaved() {
  for (const SavedField& field : SavedFields()) {
    const std::string& key = this->*field.fullKey;
    std::visit(Overloaded{
                   [&](bool Mine::*flag) { this->*flag = field.key.ReadFlag(_store, key); },
                   [&](std::int32_t Mine::*count) {
                     // Null when the field has no int fallback: the level then takes the default
                     // of its declaration, while the duration takes the authored cycle time kept
                     // by Awake.
                     const auto* fallback = std::get_if<std::int32_t Mine::*>(&field.fallback);
                     this->*count = field.key.ReadInt(
                         _store, key, fallback ? this->**fallback : field.key.Default());
                   },
                   [&](std::string Mine::*text) {
                     // std::get throws if the fallback is not a string member, so an amount added
                     // to SavedFields must name one.
                     this->*text = field.key.ReadAmountText(
                         _store, key, this->*std::get<std::string Mine::*>(field.fallback));
                   },
               },
               field.field);
  }
}

void Mine::ResetSaved() {
  for (const SavedField& field : SavedFields()) {
    // The first mine stays open through a reset.
    if (_isFirstMine && field.fullKey == &Mine::IsOpenedKey) continue;
    const std::string& key = this->*field.fullKey;
    std::visit(Overloaded{
                   [&](bool Mine::*flag) {
                     // Field and store are written together here, so a started mine, which answers
                     // from its fields, agrees with what is saved.
                     this->*flag = field.key.Default() == 1;
                     _store.SetInt(key, field.key.Default());
                   },
                   [&](std::int32_t Mine::*count) {
                     const auto* fallback = std::get_if<std::int32_t Mine::*>(&field.fallback);
                     this->*count = fallback ? this->**fallback : field.key.Default();
                     _store.SetInt(key, this->*count);
                   },
                   [&](std::string Mine::*text) {
                     // The income text is already back to its authored value when the step is
                     // reached. With an authored income of 5, both income and step restart at 5.
                     this->*text = this->*std::get<std::string Mine::*>(field.fallback);
                     _store.SetString(key, this->*text);
                   },
               },
               field.field);
  }
}

Mine::Mine(MineData data, KeyValueStore& store, RoutineScheduler& routines, Deposit& deposit,
           EconomyPartners partners)
    : _store(store),
      _routines(routines),
      _deposit(deposit),
      _incomeString(std::move(data._incomeString)),
      _upgradeCostString(std::move(data._upgradeCostString)),
      _duration(data._duration),
      _upgradeCoefficientFloat(data._upgradeCoefficientFloat),
      _isFirstMine(data._isFirstMine),
      _upgrade2MultiplierInt(data._upgrade2MultiplierInt),
      _saveId(data._saveId),
      _mineAsset(std::move(data._mineAsset)),
      _managerAsset(std::move(data._managerAsset)),
      _optimizerAsset(std::move(data._optimizerAsset)),
      _insiderAsset(std::move(data._insiderAsset)),
      _partners(partners),
      _multipliedCoefficient(3) {}

void Mine::Awake() {
  // The authored values must be copied before Start, because LoadSaved overwrites these same
  // fields. Without the copies ResetSaved would bring back saved progress instead of the authored
  // start.
  _defaultDuration = _duration;
  _defaultIncomeString = _incomeString;
  _defaultUpgradeCostString = _upgradeCostString;
  // Replaces the bare key names with those carrying this mine's save id; a load before this would
  // use keys without the id.
  for (const SavedField& field : SavedFields()) this->*field.fullKey = field.key.For(_saveId);
}

void Mine::Start() {
  // Comes first, since the amounts below are parsed from the texts it fills in, and the income per
  // second needs the loaded duration and open flag.
  LoadSaved();
  _income = SavedAmount::ParseAuthored(_incomeString, IncomeKey);
  _upgradeCost = SavedAmount::ParseAuthored(_upgradeCostString, UpgradeCostKey);
  _upgradeCoefficient = PreparedFactor(FromFloat(_upgradeCoefficientFloat));
  _incomeUpgradeStep = SavedAmount::ParseAuthored(_incomeUpgradeStepString, IncomeUpgradeStepKey);
  // The insider's factor comes from its offer, the optimizer's from the mine's own data.
  _upgrade1Multiplier = BigRational(_insiderAsset._multiplier);
  _upgrade2Multiplier = BigRational(_upgrade2MultiplierInt);
  UpdateIncomePerSecond();

  if (_isAutomated) {
    // An automated mine goes back to work without a click; its cycle starts from the full
    // duration, as the seconds left are not among the saved fields.
    _isClickButtonEnabled = false;
    ClickButtonEnableEvent.Raise(false);
    if (!_isMining) StartDelayedIncome();
  }
  GetIsButtonAvailable();
  // Set before RefreshEvents, which does nothing on a mine that has not started. From here on
  // IsAutomated and IsOpened answer from the fields.
  _isStarted = true;
  RefreshEvents();
  _subscriptions.Add(_deposit.AffordabilityDue,
                     [this](const BigRational& money) { OnAffordabilityDue(money); });
  _deposit.OnPriceChanged();
  SubscribeTutorial();
  // Repeats every second, so that listeners hear of an accelerator that starts or ends although
  // nothing in the mine has changed.
  _routines.Start([this]() -> RoutineWait {
    NotifyMineIncome();
    return 1.0;
  });
}

BigRational Mine::FromFloat(float f) { return ScaledFloat::ToRational(f, 100); }

// The tutorial follows save id 1, not _isFirstMine, which governs the price table and the open
// flag at a reset. Tutorial() gives null for other mines, hence the test at each use.
bool Mine::IsTutorialMine() const { return _saveId == 1 && _partners.tutorialStateMachine; }

TutorialTriggers* Mine::Tutorial() const {
  return IsTutorialMine() ? _partners.tutorialStateMachine : nullptr;
}

bool Mine::IsAcceleratorRunning() const {
  return _partners.incomeMultiplier && _partners.incomeMultiplier->IsMultiplied();
}

// A started mine keeps both flags beside the store, writing them together: reading them back by
// their string keys cost the simulator a tenth of its time.
bool Mine::IsAutomated() const {
  // Before Start the field still holds its initial false, so the store is asked, under the key
  // made by Awake.
  return _isStarted ? _isAutomated : _store.GetInt(IsAutomatedKey, 0) == 1;
}

bool Mine::IsOpened() const { return _isStarted ? _isOpened : _store.GetInt(IsOpenedKey, 0) == 1; }

BigRational Mine::GetInvestorsMultiplier() const { return _deposit.GetInvestorsMultiplier(); }

// An unopened mine counts as earning nothing even though its income is set. An income of 90 over
// 30 s gives 3. The treatment of the duration must match LevelRule::IncomePerSecond, or the gain
// PlanLevels promises would differ from the one seen after buying.
void Mine::UpdateIncomePerSecond() {
  if (!_isOpened) {
    _incomePerSecond = BigRational::Zero();
  } else if (_duration == 0 || _duration == 1) {
    _incomePerSecond = _income;
  } else {
    _incomePerSecond = _income / BigRational(_duration);
  }
  _deposit.OnMineIncomeChanged();
}

void Mine::Open() {
  // Opening is paid with the same field that prices the levels, and opening does not raise it: the
  // first level bought afterwards costs as much as the opening did.
  if (!_deposit.TryBuyMoney(_upgradeCost)) return;
  if (_partners.analytics) _partners.analytics->LogOpenMine(_saveId);
  _isOpened = true;
  if (_partners.audioPlayer) _partners.audioPlayer->PlayOpenSound();
  _store.SetInt(IsOpenedKey, 1);
  UpdateIncomePerSecond();
  OpenStatusEvent.Raise(true);
  if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnOpenFirstMine();
}

void Mine::OnMiningClick() {
  if (_partners.audioPlayer) _partners.audioPlayer->PlayCoinDropSound();
  StartDelayedIncome();
  if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnClickFirstMine();
}

void Mine::StartDelayedIncome() {
  // One routine runs the cycle and, while the mine is automated, every cycle after it: a next
  // cycle starts within the step that paid the last one.
  const std::uint64_t cycle = ++_lastCycle;
  const RoutineHandle handle = _routines.Start([this, cycle]() -> RoutineWait {
    // The first step begins the cycle, later ones count down. A cycle of 3 s raises 3, 2, 1 and 0,
    // and the income is paid in the step that reaches 0.
    if (cycle > _begunCycle) {
      _begunCycle = cycle;
      BeginCycle();
    } else {
      --_currentSeconds;
      SecondWaitEvent.Raise(_currentSeconds);
    }
    return DelayedIncomeCheck();
  });
  // A zero-second cycle of a mine worked by hand pays and ends inside Start, which leaves no
  // running routine to keep.
  if (_routines.Scheduler().IsRunning(handle)) _cycle = handle;
}

void Mine::BeginCycle() {
  _isMining = true;
  if (!_isAutomated) {
    _isClickButtonEnabled = false;
    ClickButtonEnableEvent.Raise(false);
  }
  // The duration is read once per cycle: a milestone that halves it leaves the running countdown
  // alone and shortens the next one.
  _currentSeconds = _duration;
  ClickProgressEvent.Raise(static_cast<float>(_duration));
  // Gives an automated zero-second cycle a wait of one second. Otherwise the loop in
  // DelayedIncomeCheck would pay and begin again without ever returning. Listeners are still told
  // the real duration, 0.
  if (_currentSeconds <= 0 && _isAutomated) _currentSeconds = 1;
  SecondWaitEvent.Raise(_duration);
}

// Returns the seconds until the next step, or nullopt to end the routine. The automation flag is
// read after each payment, so a manager hired during a hand cycle takes effect when that cycle
// ends.
RoutineWait Mine::DelayedIncomeCheck() {
  while (true) {
    if (_currentSeconds >= 1) {
      if (_isReset) return std::nullopt;
      return 1.0;
    }
    // A reset arrived while this cycle ran: it ends without paying.
    if (_isReset) return std::nullopt;
    PayCycle();
    if (!_isAutomated) break;
    BeginCycle();
  }
  _isMining = false;
  _isClickButtonEnabled = true;
  ClickButtonEnableEvent.Raise(true);
  return std::nullopt;
}

void Mine::PayCycle() {
  // The accelerator counts at the moment of payment, not at the start of the cycle.
  if (IsAcceleratorRunning()) {
    // The factor is 3: an income of 50 is handed over as 150, while _income stays 50, so the boost
    // is not saved and does not enter later level steps.
    _deposit.GetIncomeFromMine(_income * _multipliedCoefficient, _incomeAfterInvestors);
  } else {
    _deposit.GetIncomeFromMine(_income, _incomeAfterInvestors);
  }
}

void Mine::NotifyMineIncome() {
  // Asking the accelerator costs a store read; without listeners there is nobody to tell.
  if (IncomeEvent.SubscriberCount() == 0) return;
  IncomeEvent.Raise(_income, IsAcceleratorRunning());
}

// Repeats the whole state, so that a listener that subscribed late catches up.
void Mine::RefreshEvents() {
  if (!_isStarted) return;
  LevelEvent.Raise(_level);
  OpenStatusEvent.Raise(_isOpened);
  IncomeEvent.Raise(_income, IsAcceleratorRunning());
  UpgradeCostEvent.Raise(_upgradeCost);
  IsAutomatedEvent.Raise(_isAutomated);
  IsUpgraded1Event.Raise(_isUpgraded1);
  IsUpgraded2Event.Raise(_isUpgraded2);
  MineNameEvent.Raise(_mineAsset._mineNameKey);
  // Brings a postponed judgement up to date before its value is raised.
  SettleAffordability();
  IsButtonAvailable.Raise(_isButtonAvailable.Value());
  ClickButtonEnableEvent.Raise(_isClickButtonEnabled);
  if (IsTutorialMine()) TutorialLevelChanged.Raise(_tutorialLevel);
  // Finishes what ResetProgress began. This is the one place that clears _isReset; while it stays
  // set, DelayedIncomeCheck ends any cycle unpaid.
  if (_isReset) {
    // The cycle cut by the reset must not come back to life: it would run beside the next one.
    _routines.Stop(_cycle);
    _isReset = false;
    _isMining = false;
    _currentSeconds = 0;
    SecondWaitEvent.Raise(0);
    _isClickButtonEnabled = true;
    ClickButtonEnableEvent.Raise(true);
  }
}

void Mine::OnAffordabilityDue(const BigRational& money) {
  _isButtonAvailable.OnMoney(_upgradeCost, money, IsButtonAvailable);
}

void Mine::SettleAffordability() { _isButtonAvailable.Settle(_upgradeCost, _deposit.Money()); }

void Mine::GetIsButtonAvailable() {
  _isButtonAvailable.Judge(_upgradeCost, _deposit.Money(), IsButtonAvailable);
}

void Mine::SubscribeTutorial() {
  TutorialTriggers* tutorial = Tutorial();
  if (!tutorial) return;
  _subscriptions.Add(tutorial->TutorialLevelEvent(),
                     [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Asked for after subscribing, so that a level raised by the refresh reaches
  // OnTutorialLevelChanged.
  tutorial->RefreshEvents();
}

void Mine::OnTutorialLevelChanged(std::int32_t level) {
  // Kept so that RefreshEvents can repeat it to later listeners.
  _tutorialLevel = level;
  TutorialLevelChanged.Raise(level);
}

void Mine::StoreIncome() { SavedAmount::Write(_store, IncomeKey, _income); }

void Mine::StoreUpgradeCost() { SavedAmount::Write(_store, UpgradeCostKey, _upgradeCost); }

void Mine::UpgradeLevel() { UpgradeLevels(1); }

std::int32_t Mine::UpgradeLevels(std::int32_t count) {
  // Keeps the level within MaxLevel: two levels below it, a request for 10 becomes 2. A zero or
  // negative count buys nothing.
  count = std::min(count, MaxLevel - _level);
  if (count <= 0) return 0;
  if (count > 1) {
    // All of them or none: the shortage is the price of all of them.
    const LevelPlan plan = PlanLevels(count);
    if (!(plan.price <= _deposit.Money())) {
      // The price is above the money here, so this call is made for its refusal, which reports the
      // shortage of the whole sum rather than of a single level.
      _deposit.TryBuyMoney(plan.price);
      return 0;
    }
  }
  // Exactly what as many single presses do, but one sound and one round of events.
  std::int32_t bought = 0;
  // ApplyOneLevel replaces _upgradeCost, so each pass pays the price of its own level. PlanLevels
  // added up the same prices by the same rule.
  while (bought < count && _deposit.TryBuyMoney(_upgradeCost)) {
    if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnUpgradeFirstMine();
    if (bought == 0 && _partners.audioPlayer) _partners.audioPlayer->PlayUpgradeSound();
    ApplyOneLevel();
    ++bought;
  }
  if (bought == 0) return 0;
  // The level is saved once after the loop; ApplyOneLevel has already saved income and price for
  // each level.
  _store.SetInt(LevelKey, _level);
  UpdateIncomePerSecond();
  LevelEvent.Raise(_level);
  IncomeEvent.Raise(_income, IsAcceleratorRunning());
  UpgradeCostEvent.Raise(_upgradeCost);
  return bought;
}

void Mine::ApplyOneLevel() {
  // The affordability due must see the price of the moment, before it changes.
  SettleAffordability();
  // The amounts are moved out, not copied, so these three fields hold no usable value until they
  // are moved back below. Nothing in between may read them.
  LevelRule::State state{_level, _duration, std::move(_income), std::move(_incomeUpgradeStep),
                         std::move(_upgradeCost)};
  const LevelRule::Changed changed = LevelRule::Apply(state, _upgradeCoefficient, _isFirstMine);
  _level = state.level;
  _duration = state.duration;
  _income = std::move(state.income);
  _incomeUpgradeStep = std::move(state.step);
  _upgradeCost = std::move(state.price);
  // Told once the new price is in place; the settling above covered the old one.
  _deposit.OnPriceChanged();
  if (changed.duration) _store.SetInt(DurationKey, _duration);
  StoreIncome();
  if (changed.step) _store.SetString(IncomeUpgradeStepKey, _incomeUpgradeStep.ToString());
  StoreUpgradeCost();
}

Mine::LevelPlan Mine::PlanLevels(std::int32_t count, const BigRational* budget) const {
  LevelPlan plan;
  count = std::min(count, MaxLevel - _level);
  LevelRule::State state{_level, _duration, _income, _incomeUpgradeStep, _upgradeCost};
  // Takes no account of whether the mine is open, so a closed one, whose own income per second is
  // zero, still gets a gain worked out.
  const BigRational before = LevelRule::IncomePerSecond(state);
  BigRational total = BigRational::Zero();
  while (plan.count < count) {
    BigRational next = total + state.price;
    // A budget equal to the sum still pays for the level.
    if (budget && *budget < next) break;
    total = std::move(next);
    LevelRule::Apply(state, _upgradeCoefficient, _isFirstMine);
    ++plan.count;
  }
  plan.price = std::move(total);
  plan.incomePerSecondAdded = LevelRule::IncomePerSecond(state) - before;
  plan.nextPrice = std::move(state.price);
  return plan;
}

void Mine::Automate() {
  if (_partners.audioPlayer) _partners.audioPlayer->PlayClickSound();
  if (_partners.dialogController) {
    _partners.dialogController->OpenManagerDialog(_managerAsset, _isAutomated, *this);
  }
}

// The number 1 goes with the insider and 2 with the optimizer, in the flags, keys, events and
// multipliers alike.
void Mine::Upgrade1() {
  if (_partners.audioPlayer) _partners.audioPlayer->PlayClickSound();
  if (_partners.dialogController) {
    _partners.dialogController->OpenInsiderDialog(_insiderAsset, _isUpgraded1, *this);
  }
}

void Mine::Upgrade2() {
  if (_partners.audioPlayer) _partners.audioPlayer->PlayClickSound();
  if (_partners.dialogController) {
    _partners.dialogController->OpenOptimizerDialog(_optimizerAsset, _isUpgraded2, *this);
  }
}

bool Mine::PayForStaff(BoostCurrency currency, const std::string& amount, const char* what) {
  switch (currency) {
    case BoostCurrency::Gold:
      return _deposit.TryBuyGold(SavedAmount::ParseAuthored(amount, what));
    case BoostCurrency::Dollars:
      return _deposit.TryBuyMoney(SavedAmount::ParseAuthored(amount, what));
    default:
      // Other currencies charge nothing and report no payment, so the caller applies no hire.
      // Advertising offers are turned aside before they get here.
      return false;
  }
}

void Mine::HireManager() {
  if (_managerAsset._currency == BoostCurrency::Advertising) {
    // Nothing is charged or applied on this path; the hire takes hold when ManagerHired is called
    // on the mine passed along. Without this partner the press has no effect.
    if (_partners.appoint) _partners.appoint->HireManager(*this);
    return;
  }
  if (PayForStaff(_managerAsset._currency, _managerAsset._amount, "a manager offer")) {
    ManagerHired();
  }
}

void Mine::HireOptimizer() {
  if (_optimizerAsset._currency == BoostCurrency::Advertising) {
    if (_partners.appoint) _partners.appoint->HireOptimizer(*this);
    return;
  }
  if (PayForStaff(_optimizerAsset._currency, _optimizerAsset._amount, "an optimizer offer")) {
    OptimizerHired();
  }
}

void Mine::HireInsider() {
  if (_insiderAsset._currency == BoostCurrency::Advertising) {
    if (_partners.appoint) _partners.appoint->HireInsider(*this);
    return;
  }
  if (PayForStaff(_insiderAsset._currency, _insiderAsset._amount, "an insider offer")) {
    InsiderHired();
  }
}

void Mine::ManagerHired() {
  if (_partners.analytics) _partners.analytics->LogManagerHired(_saveId);
  if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnFirstManagerHired();
  if (_partners.dialogController) _partners.dialogController->CloseManagerDialog();
  _isAutomated = true;
  _store.SetInt(IsAutomatedKey, 1);
  // The income per second is unchanged, but the deposit is told after the flag is set, so that it
  // finds the mine automated.
  _deposit.OnMineIncomeChanged();
  IsAutomatedEvent.Raise(true);
  _isClickButtonEnabled = false;
  ClickButtonEnableEvent.Raise(false);
  // A hand cycle already running goes on and starts the next one itself.
  if (!_isMining) StartDelayedIncome();
}

void Mine::MultiplyIncome(const BigRational& factor) {
  // The product itself is saved, so Start loads it as it is and does not multiply again for a
  // hired optimizer or insider. With income 100, step 10 and factor 3 they become 300 and 30, and
  // an ordinary next level gives 330.
  _income = _income * factor;
  StoreIncome();
  // The step carries the factor too, so every later level keeps it.
  _incomeUpgradeStep = _incomeUpgradeStep * factor;
  _store.SetString(IncomeUpgradeStepKey, _incomeUpgradeStep.ToString());
  UpdateIncomePerSecond();
  IncomeEvent.Raise(_income, IsAcceleratorRunning());
}

void Mine::OptimizerHired() {
  if (_partners.analytics) _partners.analytics->LogOptimizerHired(_saveId);
  if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnFirstOprimizerHired();
  if (_partners.dialogController) _partners.dialogController->CloseOptimizerDialog();
  _isUpgraded2 = true;
  _store.SetInt(IsUpgraded2Key, 1);
  IsUpgraded2Event.Raise(true);
  MultiplyIncome(_upgrade2Multiplier);
}

void Mine::InsiderHired() {
  if (_partners.analytics) _partners.analytics->LogInsiderHired(_saveId);
  if (TutorialTriggers* tutorial = Tutorial()) tutorial->OnFirstInsiderHired();
  if (_partners.dialogController) _partners.dialogController->CloseInsiderDialog();
  _isUpgraded1 = true;
  _store.SetInt(IsUpgraded1Key, 1);
  IsUpgraded1Event.Raise(true);
  MultiplyIncome(_upgrade1Multiplier);
}

// Puts fields and store back but raises none of the mine's own events for the new level, income or
// price: RefreshEvents has to follow, for the listeners and to end the interrupted cycle.
void Mine::ResetProgress() {
  // A running cycle ends at its next check without paying.
  if (_isMining) _isReset = true;
  // Restores the texts, level, duration and flags, while _income and _upgradeCost keep their old
  // values until they are parsed below.
  ResetSaved();
  // Judged against the price before the reset, as a level purchase does.
  SettleAffordability();
  _income = SavedAmount::ParseAuthored(_incomeString, IncomeKey);
  _upgradeCost = SavedAmount::ParseAuthored(_upgradeCostString, UpgradeCostKey);
  _deposit.OnPriceChanged();
  _incomeUpgradeStep = SavedAmount::ParseAuthored(_incomeUpgradeStepString, IncomeUpgradeStepKey);
  // Runs last because it needs the restored income, duration and open flag: a mine closed by the
  // reset drops to zero here.
  UpdateIncomePerSecond();
}

}  // namespace tycoon
