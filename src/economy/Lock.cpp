/*
 * Turns a stored flag and an authored price into the state of one lock and tells listeners about
 * it. Awake builds the store key that Start reads; Start then subscribes to the deposit, whose
 * money decides whether the button is available. Unlock and LockScreen change the flag, raise it
 * and save it under that key.
 */
#include "economy/Lock.h"

#include <utility>

#include "economy/Deposit.h"
#include "economy/SavedAmount.h"

namespace tycoon {

Lock::Lock(LockData data, KeyValueStore& store, Deposit& deposit, EconomyPartners partners)
    : _store(store),
      _deposit(deposit),
      _unlockCostString(std::move(data._unlockCostString)),
      _saveId(data._saveId),
      _covers(std::move(data._covers)),
      _partners(partners) {}

void Lock::Awake() { LockLevelStatusKey = Status.For(_saveId); }

void Lock::Start() {
  _unlockCost = SavedAmount::ParseAuthored(_unlockCostString, LockLevelStatusKey);
  _isUnlocked = Status.ReadFlag(_store, LockLevelStatusKey);
  GetIsButtonAvailable();
  // RefreshEvents returns at once while this is false, so it has to be set first.
  _isStarted = true;
  RefreshEvents();
  _subscriptions.Add(_deposit.AffordabilityDue,
                     [this](const BigRational& money) { OnAffordabilityDue(money); });
  _deposit.OnPriceChanged();
}

void Lock::RefreshEvents() {
  if (!_isStarted) return;
  UnlockCostEvent.Raise(_unlockCost);
  IsUnlockedEvent.Raise(_isUnlocked);
  // Settled before the value is raised, since the judgement may have waited while nobody listened.
  SettleAffordability();
  IsButtonAvailable.Raise(_isButtonAvailable.Value());
}

void Lock::Unlock() {
  // No check for an unlocked lock: every paid call charges again.
  if (_deposit.TryBuyMoney(_unlockCost)) {
    if (_partners.analytics) _partners.analytics->LogOpenLock(_saveId);
    _isUnlocked = true;
    if (_partners.audioPlayer) _partners.audioPlayer->PlayOpenSound();
    IsUnlockedEvent.Raise(true);
  } else {
    _isUnlocked = false;
    IsUnlockedEvent.Raise(false);
  }
  _store.SetInt(LockLevelStatusKey, _isUnlocked ? 1 : 0);
}

// The price stays as it was, so opening again costs the same.
void Lock::LockScreen() {
  _isUnlocked = false;
  IsUnlockedEvent.Raise(false);
  _store.SetInt(LockLevelStatusKey, Status.Default());
}

void Lock::GetIsButtonAvailable() {
  _isButtonAvailable.Judge(_unlockCost, _deposit.Money(), IsButtonAvailable);
}

void Lock::OnAffordabilityDue(const BigRational& money) {
  _isButtonAvailable.OnMoney(_unlockCost, money, IsButtonAvailable);
}

void Lock::SettleAffordability() { _isButtonAvailable.Settle(_unlockCost, _deposit.Money()); }

}  // namespace tycoon
