/*
 * Snaps a float to a multiple of 1 / scale: 1.25 at scale 10 goes 12.5, 12, 6/5. The scale must
 * not be 0.
 */
#include "economy/ScaledFloat.h"

#include <limits>

namespace tycoon {

BigRational ScaledFloat::ToRational(float f, std::int32_t scale) {
  const float product = f * static_cast<float>(scale);
  std::int32_t n = 0;
  // As a float the limit rounds up to 2147483648, so equality must clamp too.
  if (product >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
    n = std::numeric_limits<std::int32_t>::max();
  } else if (product <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) {
    n = std::numeric_limits<std::int32_t>::min();
  } else if (product == product) {  // NaN stays 0
    n = static_cast<std::int32_t>(product);
  }
  return BigRational(n) / BigRational(scale);
}

}  // namespace tycoon
