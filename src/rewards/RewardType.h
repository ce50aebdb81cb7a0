#pragma once

#include <cstdint>

namespace tycoon {

// The reward a rewarded video pays; None while nothing is pending.
enum class RewardType : std::int32_t {
  MultiplyMoney = 0,
  OfflineIncome = 1,
  IncreaseGold = 2,
  FutureIncome = 3,
  HireManager = 4,
  HireOptimizer = 5,
  HireInsider = 6,
  None = 7,
};

}  // namespace tycoon
