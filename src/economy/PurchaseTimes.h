#pragma once

#include <optional>

#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"

namespace tycoon {

// When a price becomes affordable and how long it takes to earn itself back, in whole seconds
// rounded up, from exact amounts: the rounding happens here, once, for the display.
//
//   PurchaseTimes::SecondsToAfford(price, money, incomePerSecond);  // nullopt: never at this income
//   PurchaseTimes::PaybackSeconds(price, addedIncomePerSecond);
class PurchaseTimes {
 public:
  // 0 when the money pays the price now; none while no income comes in (nor for an income
  // that is negative, which no mine has).
  static std::optional<BigInteger> SecondsToAfford(const BigRational& price,
                                                   const BigRational& money,
                                                   const BigRational& incomePerSecond);
  // Price over the income per second it adds; none when it adds nothing.
  static std::optional<BigInteger> PaybackSeconds(const BigRational& price,
                                                  const BigRational& addedIncomePerSecond);
  // The smallest whole number not below a value that is not negative.
  static BigInteger CeilingOf(const BigRational& value);
};

}  // namespace tycoon
