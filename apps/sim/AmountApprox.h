#pragma once

#include "numerics/BigRational.h"

namespace tycoon {

// Amounts as doubles, for the bot's estimates and the charts only: never for game state.
class AmountApprox {
 public:
  // The whole part as a double, saturated at the largest finite double beyond 10^308.
  static double ToDouble(const BigRational& amount);
  // log10 of the amount, or 0 for amounts below 1 (the charts start at 1).
  static double Log10(const BigRational& amount);
};

}  // namespace tycoon
