/*
 * Builds the economy's objects in one scene, links them and commits their values to the store. The
 * wallet is created first because mines, locks and many later objects take a reference to it; it
 * then receives the finished lists. _mines and _locks keep the order of the content lists, and
 * MarkedTabs relies on that shared index to pair each object with its content. Commit runs at the
 * end of each frame and once more on destruction.
 */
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
  // MarkedTabs reads _mines and _locks, so both lists must be filled by now.
  _marks = &_scene.Create<PurchaseMarks>(routines, *_deposit, MarkedTabs());
  EconomyPartners partners;
  partners.tutorialStateMachine = _tutorial;  // only the mine with save id 1 acts on it
  partners.dialogController = _dialogController;
  SetPartners(partners);
  _subscriptions.Add(_frameLoop.EndOfFramePhase, [this] { Commit(); });
}

GameModel::~GameModel() {
  // The end-of-frame callback goes before the last commit, which can still use _scene because
  // members are destroyed only after this body.
  _subscriptions.Clear();
  Commit();
}

void GameModel::WriteUnsaved() {
  _deposit->SaveMoney();
  _statistics->Flush();
}

void GameModel::Commit() {
  WriteUnsaved();
  _store.Commit();
}

// Replaces the whole set instead of merging, so a caller adding partners must start from a copy of
// Partners() or lose the tutorial and dialogs set by the constructor.
void GameModel::SetPartners(const EconomyPartners& partners) {
  _partners = partners;
  for (Mine* mine : _mines) mine->SetPartners(partners);
  for (Lock* lock : _locks) lock->SetPartners(partners);
  _incomeRate->SetAccelerator(partners.incomeMultiplier);
}

std::vector<PurchaseMarks::Tab> GameModel::MarkedTabs() const {
  std::vector<PurchaseMarks::Tab> tabs(MineTabs::All.size());
  for (std::size_t i = 0; i < _mines.size(); ++i) {
    PurchaseMarks::TabMine mine{_mines[i], {}};
    // With five mines on a tab, positions 0 to 2 can be covered only by a whole-tab lock,
    // positions 3 and 4 by a second-half lock too.
    for (const std::size_t lock : _content.LocksCovering(i)) mine.coveredBy.push_back(_locks[lock]);
    tabs[static_cast<std::size_t>(_content.mines[i].tab)].mines.push_back(std::move(mine));
  }
  for (std::size_t i = 0; i < _locks.size(); ++i) {
    const LockContent& content = _content.locks[i];
    PurchaseMarks::TabLock lock{_locks[i], {}};
    // The cover of a tab's second half lies under the cover of the whole tab.
    if (content.part == LockContent::Part::SecondHalf) {
      for (std::size_t j = 0; j < _locks.size(); ++j) {
        if (_content.locks[j].tab == content.tab && _content.locks[j].part == LockContent::Part::WholeTab) {
          lock.hiddenBy.push_back(_locks[j]);
        }
      }
    }
    tabs[static_cast<std::size_t>(content.tab)].locks.push_back(std::move(lock));
  }
  return tabs;
}

void GameModel::Start(std::optional<std::uint32_t> shuffleSeed) { _scene.Start(shuffleSeed); }

Mine* GameModel::FindMine(std::int32_t saveId) {
  for (Mine* mine : _mines) {
    if (mine->SaveId() == saveId) return mine;
  }
  return nullptr;
}

}  // namespace tycoon
