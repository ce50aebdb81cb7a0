#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"

namespace tycoon {

// The investors all the money buys: the fourth root of its whole part above 10, one at exactly 10,
// none below. The root of the last whole amount asked about is kept: the half-second routines ask
// about the same money one after another.
class InvestorsPurchase {
 public:
  static constexpr std::int32_t Coefficient = 10;

  BigRational For(const BigRational& money) const;
  // The least money that offers at least n investors, the rule of For turned round: 10 for the
  // first (below it none is on offer), n^4 from the second on.
  static BigRational MoneyFor(const BigInteger& n);

  // The largest whole r with r^n <= number. Fails for n <= 0.
  static BigInteger CalculateNthRoot(const BigInteger& number, std::int32_t n);

 private:
  const BigRational _coefficient{Coefficient};
  mutable std::optional<std::pair<BigInteger, BigInteger>> _lastRoot;
};

}  // namespace tycoon
