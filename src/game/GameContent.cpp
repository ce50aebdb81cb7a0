#include "game/GameContent.h"

namespace tycoon {

std::size_t GameContent::PositionInTab(std::size_t mineIndex) const {
  std::size_t position = 0;
  for (std::size_t i = 0; i < mineIndex; ++i) {
    if (mines[i].tab == mines[mineIndex].tab) ++position;
  }
  return position;
}

std::size_t GameContent::MinesOnTab(MineTab tab) const {
  std::size_t count = 0;
  for (const MineContent& mine : mines) count += mine.tab == tab ? 1 : 0;
  return count;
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
