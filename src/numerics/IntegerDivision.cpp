/*
 * Divides big integers with Boost after checking the divisor, so that a zero one throws before
 * Boost sees it. Results truncate toward zero: -7 by 2 gives -3, remainder -1.
 */
#include "numerics/IntegerDivision.h"

#include <stdexcept>

namespace tycoon {

void IntegerDivision::CheckDivisor(const BigInteger& y) {
  if (y.is_zero()) throw std::overflow_error(DivisionByZeroMessage);
}

BigInteger IntegerDivision::Quotient(const BigInteger& x, const BigInteger& y) {
  CheckDivisor(y);
  return x / y;
}

BigInteger IntegerDivision::Remainder(const BigInteger& x, const BigInteger& y) {
  CheckDivisor(y);
  return x % y;
}

void IntegerDivision::DivRem(const BigInteger& x, const BigInteger& y, BigInteger& quotient,
                             BigInteger& remainder) {
  CheckDivisor(y);
  // Filled as locals first, so a caller may pass x or y itself as an output.
  BigInteger q;
  BigInteger r;
  boost::multiprecision::divide_qr(x, y, q, r);
  quotient = std::move(q);
  remainder = std::move(r);
}

}  // namespace tycoon
