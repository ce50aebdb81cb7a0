#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/Affordability.h"
#include "economy/EconomyPartners.h"
#include "economy/LockData.h"
#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

class Deposit;

// Keeps a part of the game closed until its price is paid once; an investor purchase locks it
// again. Only the unlocked flag is saved; the price is authored and never changes.
class Lock : public SceneObject {
 public:
  Lock(LockData data, KeyValueStore& store, Deposit& deposit, EconomyPartners partners = {});

  void SetPartners(const EconomyPartners& partners) { _partners = partners; }

  void Awake() override;
  void Start() override;

  void Unlock();
  void LockScreen();
  void RefreshEvents();

  std::int32_t SaveId() const { return _saveId; }
  const std::string& Covers() const { return _covers; }
  const std::string& StatusKey() const { return LockLevelStatusKey; }

  // What a lock saves, followed by its save id: unlocked when 1.
  static constexpr SavedKey Status = SavedKey::Flag(SaveKeys::LockLevelStatusKey).PerObject();
  static std::vector<SavedKey> SavedKeys() { return {Status}; }
  bool IsUnlocked() const { return _isUnlocked; }
  const BigRational& UnlockCost() const { return _unlockCost; }
  bool IsStarted() const { return _isStarted; }

  Event<bool> IsUnlockedEvent;
  Event<const BigRational&> UnlockCostEvent;
  Event<bool> IsButtonAvailable;

 private:
  void GetIsButtonAvailable();
  void OnAffordabilityDue(const BigRational& money);
  // As for a mine: judged when asked while nobody listens to IsButtonAvailable.
  void SettleAffordability();

  KeyValueStore& _store;
  std::string LockLevelStatusKey{SaveKeys::LockLevelStatusKey};
  Deposit& _deposit;
  std::string _unlockCostString;
  std::int32_t _saveId;
  std::string _covers;
  EconomyPartners _partners;
  BigRational _unlockCost;
  bool _isStarted = false;
  bool _isUnlocked = false;
  Affordability _isButtonAvailable;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
