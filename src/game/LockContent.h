#pragma once

#include "economy/LockData.h"
#include "game/MineTab.h"

namespace tycoon {

// One authored lock: what the lock itself reads, and what its cover keeps closed — a whole tab,
// or the second half of a tab's mines (from position ceil(n/2) on, so the open half is the larger).
struct LockContent {
  enum class Part { WholeTab, SecondHalf };

  LockData data;
  MineTab tab = MineTab::Coins;
  Part part = Part::WholeTab;
};

}  // namespace tycoon
