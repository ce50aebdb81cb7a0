#include "game/GameModel.h"

#include <utility>

namespace tycoon {

GameModel::GameModel(GameContent content, KeyValueStore& store, const UtcClock& clock,
                     FrameLoop& frameLoop)
    : _content(std::move(content)), _store(store), _clock(clock), _frameLoop(frameLoop) {
  RoutineScheduler& routines = _frameLoop.Routines();
  _deposit = &_scene.Create<Deposit>(_store, _clock, routines);
  for (const MineContent& mine : _content.mines) {
    _mines.push_back(&_scene.Create<Mine>(mine.data, _store, routines, *_deposit));
  }
  for (const LockContent& lock : _content.locks) {
    _locks.push_back(&_scene.Create<Lock>(lock.data, _store, *_deposit));
  }
  _deposit->SetMines(_mines);
  _deposit->SetLocks(_locks);
  _tutorial = &_scene.Create<TutorialStateMachine>(_store, *_deposit);
  _dialogController = &_scene.Create<DialogController>();
  _buyQuantity = &_scene.Create<BuyQuantityChoice>(_store);
  _incomeRate = &_scene.Create<IncomeRate>(*_deposit, routines);
  _offlineSummary = std::make_unique<OfflineSummary>(*_deposit);
  _statistics = &_scene.Create<PlayStatistics>(_store, _clock, routines, *_deposit, *_incomeRate);
  EconomyPartners partners;
  partners.tutorialStateMachine = _tutorial;  // only the mine with save id 1 acts on it
  partners.dialogController = _dialogController;
  SetPartners(partners);
  _subscriptions.Add(_frameLoop.EndOfFramePhase, [this] { Commit(); });
}

GameModel::~GameModel() {
  _subscriptions.Clear();
  Commit();
}

void GameModel::Commit() {
  _statistics->Flush();
  _store.Commit();
}

void GameModel::SetPartners(const EconomyPartners& partners) {
  _partners = partners;
  for (Mine* mine : _mines) mine->SetPartners(partners);
  for (Lock* lock : _locks) lock->SetPartners(partners);
  _incomeRate->SetAccelerator(partners.incomeMultiplier);
}

void GameModel::Start(std::optional<std::uint32_t> shuffleSeed) { _scene.Start(shuffleSeed); }

Mine* GameModel::FindMine(std::int32_t saveId) {
  for (Mine* mine : _mines) {
    if (mine->SaveId() == saveId) return mine;
  }
  return nullptr;
}

}  // namespace tycoon
