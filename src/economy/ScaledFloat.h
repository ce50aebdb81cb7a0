#pragma once

#include <cstdint>

#include "numerics/BigRational.h"

namespace tycoon {

// Authored factors arrive as single-precision floats; the game turns them into exact rationals by
// scaling, truncating toward zero to a 32-bit integer, and dividing by the scale again.
class ScaledFloat {
 public:
  // (f x scale in single precision, truncated) / scale. Out-of-range products clamp to the 32-bit
  // limits and NaN gives 0, where a plain cast would be undefined.
  static BigRational ToRational(float f, std::int32_t scale);
};

}  // namespace tycoon
