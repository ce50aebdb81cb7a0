/*
 * Divides exact amounts first and rounds up last, so a wait shown as over is never cut short by a
 * fraction.
 */
#include "economy/PurchaseTimes.h"

namespace tycoon {

std::optional<BigInteger> PurchaseTimes::SecondsToAfford(const BigRational& price,
                                                         const BigRational& money,
                                                         const BigRational& incomePerSecond) {
  // Tested before the income, so an affordable price gives 0 even when nothing comes in.
  if (price <= money) return BigInteger(0);
  if (incomePerSecond.Sign() <= 0) return std::nullopt;
  return CeilingOf((price - money) / incomePerSecond);
}

std::optional<BigInteger> PurchaseTimes::PaybackSeconds(const BigRational& price,
                                                        const BigRational& addedIncomePerSecond) {
  if (addedIncomePerSecond.Sign() <= 0) return std::nullopt;
  if (price.Sign() <= 0) return BigInteger(0);
  return CeilingOf(price / addedIncomePerSecond);
}

BigInteger PurchaseTimes::CeilingOf(const BigRational& value) {
  BigInteger whole = value.WholePart();
  // 7 / 2 leaves a fraction over 3 and gives 4; 6 / 2 stays 3.
  if (!value.FractionalPart().IsZero() && value.Sign() > 0) whole += 1;
  return whole;
}

}  // namespace tycoon
