#include "economy/InvestorsPurchase.h"

#include "numerics/InvalidArgumentError.h"

namespace tycoon {

BigRational InvestorsPurchase::For(const BigRational& money) const {
  if (money > _coefficient) {
    const BigInteger& whole = money.WholePart();
    if (!_lastRoot || _lastRoot->first != whole) _lastRoot.emplace(whole, CalculateNthRoot(whole, 4));
    return BigRational(_lastRoot->second);
  }
  if (money == _coefficient) return BigRational(1);
  return BigRational(0);
}

BigRational InvestorsPurchase::MoneyFor(const BigInteger& n) {
  if (n <= 0) return BigRational(0);
  // Exactly the coefficient already offers one; above it the root of the whole part counts, and
  // the whole part reaches n^4 first at n^4 itself.
  const BigInteger power = boost::multiprecision::pow(n, 4);
  return power > Coefficient ? BigRational(power) : BigRational(Coefficient);
}

BigInteger InvestorsPurchase::CalculateNthRoot(const BigInteger& number, std::int32_t n) {
  if (n <= 0) throw InvalidArgumentError("Степень должна быть положительным числом");
  if (number <= 0) return BigInteger(0);
  if (n == 1) return number;
  if (n == 4) {
    // The floor of the square root of the floor of the square root is the fourth root itself
    // (r^4 <= number < (r+1)^4 gives r^2 <= isqrt(number) < (r+1)^2): no descent needed.
    return boost::multiprecision::sqrt(boost::multiprecision::sqrt(number));
  }
  const unsigned un = static_cast<unsigned>(n);
  // A power of two at or above the root: number < 2^bits, so the root is below 2^ceil(bits/n).
  const unsigned bits = boost::multiprecision::msb(number) + 1;
  BigInteger x = BigInteger(1) << ((bits + un - 1) / un);
  const BigInteger nMinusOne = n - 1;
  while (true) {
    const BigInteger y = (nMinusOne * x + number / boost::multiprecision::pow(x, un - 1)) / n;
    if (y >= x) return x;
    x = y;
  }
}

}  // namespace tycoon
