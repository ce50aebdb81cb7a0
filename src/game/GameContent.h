#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/LockContent.h"
#include "game/MineContent.h"
#include "game/MineTab.h"

namespace tycoon {

// The game's authored economy: every mine in list order (which is also the order within each
// tab) and every lock.
struct GameContent {
  std::vector<MineContent> mines;
  std::vector<LockContent> locks;

  // The mine's position among the mines of its tab, from 0.
  std::size_t PositionInTab(std::size_t mineIndex) const;
  std::size_t MinesOnTab(MineTab tab) const;
  // Whether the lock's cover hides the mine.
  bool Covers(const LockContent& lock, std::size_t mineIndex) const;
  // Indexes of every lock that must be open before the mine can be reached.
  std::vector<std::size_t> LocksCovering(std::size_t mineIndex) const;

 private:
  struct TabIndex {
    std::size_t indexedMines = 0;
    std::vector<std::size_t> positions;
    std::array<std::size_t, MineTabs::All.size()> tabSizes{};
  };
  const TabIndex& Index() const;

  mutable TabIndex _index;
};

}  // namespace tycoon
