#pragma once

#include <cstdint>

namespace tycoon {

// How a staff offer is paid. Authored data may carry any other value; such an offer cannot be
// hired.
enum class BoostCurrency : std::int32_t {
  Dollars = 0,      // money
  Gold = 1,
  Advertising = 2,  // one rewarded video, no amount
};

}  // namespace tycoon
