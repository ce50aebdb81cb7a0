#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "economy/BuyQuantityChoice.h"
#include "economy/Deposit.h"
#include "economy/EconomyPartners.h"
#include "economy/IncomeRate.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/OfflineSummary.h"
#include "engine/Event.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/Subscriptions.h"
#include "engine/UtcClock.h"
#include "game/GameContent.h"
#include "platform/KeyValueStore.h"
#include "ui/model/DialogController.h"
#include "ui/model/PlayStatistics.h"
#include "ui/model/PurchaseMarks.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

// The game's model objects, made from the authored content and wired to each other: the wallet,
// every mine, every lock, the tutorial and the dialog controller (which reach the mines as their
// partners). Construction creates and wires; Start runs the two start phases.
// Objects of later layers join the same scene (Objects()) and reach the economy through
// SetPartners before Start. Nothing is torn down while the game runs: every value is saved when
// it changes, except the amounts that change at every payment (money earned, the statistics'
// earned totals): those are written once a frame, before the store commits at the end of it,
// and by WriteUnsaved whenever the save is about to be read whole between frames.
class GameModel {
 public:
  GameModel(GameContent content, KeyValueStore& store, const UtcClock& clock, FrameLoop& frameLoop);
  // Shutdown: commits whatever the last frame left.
  ~GameModel();
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // Hands the economy its partners of later layers (accelerator, ad coordinator, dialogs,
  // tutorial, analytics, audio). Before Start.
  void SetPartners(const EconomyPartners& partners);
  const EconomyPartners& Partners() const { return _partners; }

  // Writes into the store what is kept unsaved within a frame; the store does not commit. Before
  // anything reads the save whole or commits it between frames (a hidden page, an export, a
  // backup): a press between frames may have paid money.
  void WriteUnsaved();

  // Every object's creation phase, then every start phase; a seed shuffles the order of starts,
  // which nothing may depend on.
  void Start(std::optional<std::uint32_t> shuffleSeed = std::nullopt);
  bool IsStarted() const { return _scene.Started(); }

  const GameContent& Content() const { return _content; }
  Scene& Objects() { return _scene; }
  KeyValueStore& Store() { return _store; }
  const UtcClock& Clock() const { return _clock; }
  FrameLoop& Loop() { return _frameLoop; }

  Deposit& Wallet() { return *_deposit; }
  const Deposit& Wallet() const { return *_deposit; }
  std::size_t MineCount() const { return _mines.size(); }
  Mine& MineAt(std::size_t index) { return *_mines[index]; }
  const Mine& MineAt(std::size_t index) const { return *_mines[index]; }
  std::size_t LockCount() const { return _locks.size(); }
  Lock& LockAt(std::size_t index) { return *_locks[index]; }
  const Lock& LockAt(std::size_t index) const { return *_locks[index]; }
  TutorialStateMachine& Tutorial() { return *_tutorial; }
  const TutorialStateMachine& Tutorial() const { return *_tutorial; }
  DialogController& Dialogs() { return *_dialogController; }
  BuyQuantityChoice& LevelsPerPress() { return *_buyQuantity; }
  IncomeRate& Income() { return *_incomeRate; }
  OfflineSummary& AwaySummary() { return *_offlineSummary; }
  PlayStatistics& Statistics() { return *_statistics; }
  // Whether something can be bought now on each tab (in MineTabs::All order) and on the
  // Investors screen.
  PurchaseMarks& Marks() { return *_marks; }
  // The mine with this save id, if any.
  Mine* FindMine(std::int32_t saveId);

 private:
  void Commit();
  std::vector<PurchaseMarks::Tab> MarkedTabs() const;

  GameContent _content;
  KeyValueStore& _store;
  const UtcClock& _clock;
  FrameLoop& _frameLoop;
  Scene _scene;
  Deposit* _deposit = nullptr;
  std::vector<Mine*> _mines;
  std::vector<Lock*> _locks;
  TutorialStateMachine* _tutorial = nullptr;
  DialogController* _dialogController = nullptr;
  BuyQuantityChoice* _buyQuantity = nullptr;
  IncomeRate* _incomeRate = nullptr;
  PlayStatistics* _statistics = nullptr;
  PurchaseMarks* _marks = nullptr;
  std::unique_ptr<OfflineSummary> _offlineSummary;
  EconomyPartners _partners;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
