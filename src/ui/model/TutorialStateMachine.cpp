/*
 * Moves one saved level forward, one step per matching trigger. Player actions pass through
 * IncreaseAt, which compares the level, and balances through OnMoneyEvent; both end in
 * InreaseTutorialLevel, which reports, saves and publishes. Start has to run first, to load the
 * level and follow the money.
 */
#include "ui/model/TutorialStateMachine.h"

#include <string>

#include "analytics/GameAnalytics.h"
#include "economy/Deposit.h"
#include "engine/Log.h"

namespace tycoon {

// The second threshold, 333 followed by 18 zeros, does not fit in 64 bits, so both are parsed from
// text.
TutorialStateMachine::TutorialStateMachine(KeyValueStore& store, Deposit& deposit)
    : _store(store),
      _deposit(deposit),
      _investorsScreenCost(BigRational::Parse("25000000")),
      _nftCost(BigRational::Parse("333000000000000000000")) {}

void TutorialStateMachine::Start() {
  const std::int32_t saved = Level.ReadInt(_store, TutorialLevelKey);
  // With nothing saved the level stays at its initial 1.
  if (saved != TutorialLevelDefault) _tutorialLevel = saved;
  _subscriptions.Add(_deposit.MoneyEvent, [this](const BigRational& money) { OnMoneyEvent(money); });
  _isStarted = true;
  TutorialLevelChanged.Raise(_tutorialLevel);
}

void TutorialStateMachine::RefreshEvents() {
  // Silent before the start, when the saved level is not loaded yet; Start publishes it to those
  // already subscribed.
  if (_isStarted) TutorialLevelChanged.Raise(_tutorialLevel);
}

void TutorialStateMachine::OnOpenFirstMine() {
  Log::Info("[TutorialStateMachine] OnOpenFirstMine()");
  IncreaseAt(1);
}

void TutorialStateMachine::OnClickFirstMine() {
  Log::Info("[TutorialStateMachine] OnClickFirstMine()");
  IncreaseAt(2);
}

void TutorialStateMachine::OnUpgradeFirstMine() {
  Log::Info("[TutorialStateMachine] OnUpgradeFirstMine()");
  IncreaseAt(3);
}

void TutorialStateMachine::OnFirstManagerHired() {
  Log::Info("[TutorialStateMachine] OnFirstManagerHired()");
  IncreaseAt(4);
}

void TutorialStateMachine::OnFirstInsiderHired() {
  Log::Info("[TutorialStateMachine] OnFirstInsiderHired()");
  IncreaseAt(5);
}

void TutorialStateMachine::OnFirstOprimizerHired() {
  Log::Info("[TutorialStateMachine] OnFirstOprimizerHired()");
  IncreaseAt(6);
}

// Takes at most one step per call, and reaching the threshold exactly is enough. A balance that is
// already high when level 9 begins counts at the next money event.
void TutorialStateMachine::OnMoneyEvent(const BigRational& money) {
  if ((_tutorialLevel == 7 && money >= _investorsScreenCost) ||
      (_tutorialLevel == 9 && money >= _nftCost)) {
    InreaseTutorialLevel();
  }
}

void TutorialStateMachine::OnInvestorsAttracted() { IncreaseAt(8); }

void TutorialStateMachine::OnNftTabClick() { IncreaseAt(10); }

// Analytics receives the level just finished, the store and listeners the new one: at 4 it reports
// 4, then saves and publishes 5. The level is not checked here; that is left to the callers.
void TutorialStateMachine::InreaseTutorialLevel() {
  if (auto* analytics = Analytics::GameAnalytics::gameAnalytics) analytics->LogTutorial(_tutorialLevel);
  ++_tutorialLevel;
  Log::Info("[TutorialStateMachine] InreaseTutorialLevel() " + std::to_string(_tutorialLevel));
  _store.SetInt(TutorialLevelKey, _tutorialLevel);
  TutorialLevelChanged.Raise(_tutorialLevel);
}

// Makes repeated or early triggers harmless: a first-mine click at level 5 changes nothing,
// because it counts only at 2.
void TutorialStateMachine::IncreaseAt(std::int32_t level) {
  if (_tutorialLevel == level) InreaseTutorialLevel();
}

}  // namespace tycoon
