#pragma once

#include <cstdint>

#include "numerics/BigInteger.h"

namespace tycoon {

// Conversions between the arbitrary-precision integer and machine numbers, the same on both
// backends (Boost's own conversions truncate on one backend and round on the other).
class BigIntegerConversions {
 public:
  static constexpr const char* UInt64OverflowMessage =
      "Value was either too large or too small for a UInt64.";
  static constexpr const char* Int32OverflowMessage =
      "Value was either too large or too small for an Int32.";

  // The nearest double, ties to even; an infinity of the value's sign beyond the double range.
  static double ToDouble(const BigInteger& value);

  // A finite double truncated toward zero, exactly.
  static BigInteger FromDouble(double value);

  // Natural logarithm: negative infinity for 0 and NaN for a negative value.
  static double Log(const BigInteger& value);

  // Fails with OverflowError outside the target range.
  static uint64_t ToUInt64(const BigInteger& value);
  static int32_t ToInt32(const BigInteger& value);

  // Number of significant bits of abs(value); 0 for 0.
  static uint64_t BitLength(const BigInteger& value);
};

}  // namespace tycoon
