#include "AmountApprox.h"

#include <cmath>
#include <limits>

#include "numerics/BigIntegerConversions.h"

namespace tycoon {

double AmountApprox::ToDouble(const BigRational& amount) {
  const double value = BigIntegerConversions::ToDouble(amount.WholePart());
  // Saturated: an infinity would turn the bot's sums and ratios into NaN.
  if (std::isinf(value)) {
    return value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  }
  return value;
}

double AmountApprox::Log10(const BigRational& amount) {
  const BigInteger& whole = amount.WholePart();
  if (whole < 1) return 0.0;
  // In logarithms, so that any amount has one, however far beyond the double range.
  return BigIntegerConversions::Log(whole) / std::log(10.0);
}

}  // namespace tycoon
