#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "economy/TutorialTriggers.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

class Deposit;

// The tutorial: one saved level from 1 to 11. Each level from 1 to 10 waits for one player action
// or balance and then goes up by one; level 11 is the finished state. It shows nothing itself:
// every view that takes part subscribes to TutorialLevelChanged and decides what to show.
//
//   subscriptions.Add(tutorial.TutorialLevelChanged, [this](std::int32_t level) { ... });
//   tutorial.RefreshEvents();  // the level at once, if the tutorial has started
//
// A trigger that arrives at any level other than its own is ignored.
class TutorialStateMachine : public SceneObject, public TutorialTriggers {
 public:
  static constexpr std::string_view TutorialLevelKey = SaveKeys::TutorialLevelKey;
  static constexpr std::int32_t TutorialLevelDefault = -1;
  // Any saved level is taken as it is, out of the steps' range or not: the views then show
  // their final state. -1 means none saved.
  static constexpr SavedKey Level =
      SavedKey::Count(TutorialLevelKey, TutorialLevelDefault, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max());
  static std::vector<SavedKey> SavedKeys() { return {Level}; }

  TutorialStateMachine(KeyValueStore& store, Deposit& deposit);
  TutorialStateMachine(const TutorialStateMachine&) = delete;
  TutorialStateMachine& operator=(const TutorialStateMachine&) = delete;

  // Loads the level, follows the wallet's money, and publishes the level.
  void Start() override;

  std::int32_t TutorialLevel() const { return _tutorialLevel; }
  bool IsStarted() const { return _isStarted; }
  void RefreshEvents() override;

  // The tutorial mine's triggers: each logs its line whatever the level.
  void OnOpenFirstMine() override;
  void OnClickFirstMine() override;
  void OnUpgradeFirstMine() override;
  void OnFirstManagerHired() override;
  void OnFirstInsiderHired() override;
  void OnFirstOprimizerHired() override;

  void OnMoneyEvent(const BigRational& money);
  // Investors bought on the Investors screen, for free or for gold.
  void OnInvestorsAttracted();
  // For a control bound to it in the scene; selecting the NFT tab advances without it.
  void OnNftTabClick();
  void InreaseTutorialLevel();

  Event<std::int32_t> TutorialLevelChanged;
  Event<std::int32_t>& TutorialLevelEvent() override { return TutorialLevelChanged; }

 private:
  void IncreaseAt(std::int32_t level);

  KeyValueStore& _store;
  Deposit& _deposit;
  // Fixed thresholds of levels 7 and 9, not authored.
  const BigRational _investorsScreenCost;
  const BigRational _nftCost;
  std::int32_t _tutorialLevel = 1;
  bool _isStarted = false;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
