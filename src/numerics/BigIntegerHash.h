#pragma once

#include <cstdint>

#include "numerics/BigInteger.h"

namespace tycoon {

// The hash of a single integer, the same on both backends: FNV-1a over the magnitude's 32-bit
// words, lowest first, complemented for a negative value.
class BigIntegerHash {
 public:
  static int32_t Of(const BigInteger& value);
};

}  // namespace tycoon
