#pragma once

#include <cstdint>

#include "numerics/BigInteger.h"

namespace tycoon {

// Powers and integer roots of the arbitrary-precision integer.
class ExtensionMethods {
 public:
  static constexpr const char* RootTooSmallMessage = "Root must be greater than or equal to 1";
  static constexpr const char* NegativeValueMessage = "Value must be a positive integer";

  // base^exponent by squaring. The exponent's magnitude is used; an odd power of a negative base
  // is negative.
  static BigInteger Pow(const BigInteger& base, const BigInteger& exponent);

  // The largest integer whose square does not exceed input. A negative input fails with
  // OverflowError (it does not fit the unsigned 64-bit first range).
  static BigInteger SquareRoot(const BigInteger& input);

  // The largest r with r^root <= source; remainder = source - r^root. Fails with GeneralError for
  // root <= 0 (checked first) or a negative source.
  static BigInteger NthRoot(const BigInteger& source, int32_t root, BigInteger& remainder);
  static BigInteger NthRoot(const BigInteger& source, int32_t root);
};

}  // namespace tycoon
