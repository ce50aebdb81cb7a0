#pragma once

#include "numerics/BigInteger.h"

namespace tycoon {

// Truncating integer division and remainder with one behaviour on both backends. Boost's GMP
// backend kills the process (SIGFPE) on a remainder by zero and the two backends word the
// quotient's error differently, so every division of the number types goes through here: a zero
// divisor always fails with std::overflow_error "Division by zero.".
class IntegerDivision {
 public:
  static constexpr const char* DivisionByZeroMessage = "Division by zero.";

  // x / y truncated toward zero.
  static BigInteger Quotient(const BigInteger& x, const BigInteger& y);
  // x rem y, with the sign of x.
  static BigInteger Remainder(const BigInteger& x, const BigInteger& y);
  // Both at once.
  static void DivRem(const BigInteger& x, const BigInteger& y, BigInteger& quotient,
                     BigInteger& remainder);

 private:
  static void CheckDivisor(const BigInteger& y);
};

}  // namespace tycoon
