#include "game/GameContent.h"

namespace tycoon {

const GameContent::TabIndex& GameContent::Index() const {
  // Made once for the list as it is; content is not changed once the game uses it, and a
  // mine list of a hundred thousand would make a scan per question quadratic.
  if (_index.indexedMines != mines.size() || mines.empty()) {
    _index = TabIndex{};
    _index.positions.reserve(mines.size());
    for (const MineContent& mine : mines) {
      _index.positions.push_back(_index.tabSizes[static_cast<std::size_t>(mine.tab)]++);
    }
    _index.indexedMines = mines.size();
  }
  return _index;
}

std::size_t GameContent::PositionInTab(std::size_t mineIndex) const {
  return Index().positions[mineIndex];
}

std::size_t GameContent::MinesOnTab(MineTab tab) const {
  return Index().tabSizes[static_cast<std::size_t>(tab)];
}

bool GameContent::Covers(const LockContent& lock, std::size_t mineIndex) const {
  const MineContent& mine = mines[mineIndex];
  if (mine.tab != lock.tab) return false;
  if (lock.part == LockContent::Part::WholeTab) return true;
  const std::size_t openHalf = (MinesOnTab(mine.tab) + 1) / 2;
  return PositionInTab(mineIndex) >= openHalf;
}

std::vector<std::size_t> GameContent::LocksCovering(std::size_t mineIndex) const {
  std::vector<std::size_t> result;
  for (std::size_t i = 0; i < locks.size(); ++i) {
    if (Covers(locks[i], mineIndex)) result.push_back(i);
  }
  return result;
}

}  // namespace tycoon
