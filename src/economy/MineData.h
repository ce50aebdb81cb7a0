#pragma once

#include <cstdint>
#include <string>

#include "economy/InsiderAsset.h"
#include "economy/ManagerAsset.h"
#include "economy/MineAsset.h"
#include "economy/OptimizerAsset.h"

namespace tycoon {

// What the author sets for one mine. The mine keeps these as its fresh state and falls back to
// them whenever nothing is saved.
struct MineData {
  std::string _incomeString;        // income per cycle of a fresh mine, decimal whole number
  std::string _upgradeCostString;   // opening price, then first level price, decimal whole number
  std::int32_t _duration = 1;       // seconds per production cycle
  float _upgradeCoefficientFloat = 1.0f;  // level price factor
  bool _isFirstMine = false;        // cheap first levels; stays open at an investor reset
  std::int32_t _upgrade2MultiplierInt = 1;  // the optimizer's income factor
  std::int32_t _saveId = 0;         // suffix of the store keys; 1 marks the tutorial mine
  MineAsset _mineAsset;
  ManagerAsset _managerAsset;
  OptimizerAsset _optimizerAsset;
  InsiderAsset _insiderAsset;
};

}  // namespace tycoon
