#pragma once

#include "economy/MineData.h"
#include "game/MineTab.h"

namespace tycoon {

// One authored mine: what the mine itself reads, and the tab whose panel shows it.
struct MineContent {
  MineData data;
  MineTab tab = MineTab::Coins;
};

}  // namespace tycoon
