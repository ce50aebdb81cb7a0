#pragma once

#include <cstdint>
#include <string>

namespace tycoon {

// What the author sets for one lock.
struct LockData {
  std::string _unlockCostString;  // the price, a decimal whole number; never saved
  std::int32_t _saveId = 0;       // suffix of the store key; also reported to analytics
  std::string _covers;            // the part of a screen the lock's view keeps closed
};

}  // namespace tycoon
