// BigRational: conversions from and to floating point, decimal and Fraction.

#include <cmath>

#include "numerics/BigIntegerConversions.h"
#include "numerics/BigRational.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {

// NaN compares unequal to everything, so it has to be thrown out before the equality tests.
// Negative zero equals 0 and comes back as Zero(). An empty result means a finite value that still
// needs splitting.
std::optional<BigRational> BigRational::CheckForWholeValues(double value) {
  if (std::isnan(value)) throw InvalidArgumentError("Value is not a number", "value");
  if (std::isinf(value)) throw InvalidArgumentError("Cannot represent infinity", "value");
  if (value == 0) return Zero();
  if (value == 1) return One();
  if (value == -1) return MinusOne();
  return std::nullopt;
}

template <class Real>
BigRational BigRational::FromReal(Real value) {
  if (auto whole = CheckForWholeValues(static_cast<double>(value))) return *whole;
  BigInteger whole = BigIntegerConversions::FromDouble(static_cast<double>(value));
  // In the precision of the value: a float's rest goes through the float conversion.
  const Real rest = std::fmod(std::fabs(value), Real(1));
  Fraction fraction = rest == 0 ? Fraction::Zero() : Fraction(rest);
  // A whole part of 0 has no sign, so for -0.25 the fraction must carry the minus. Otherwise the
  // whole part carries it and the fraction stays positive.
  if (whole.is_zero() && value < 0) fraction = Fraction::Negate(fraction);
  return BigRational(std::move(whole), fraction);
}

BigRational::BigRational(double value) : BigRational(FromReal(value)) {}

BigRational::BigRational(float value) : BigRational(FromReal(value)) {}

BigRational::BigRational(const Decimal& value) : BigRational() {
  BigInteger whole = value.ToInteger();
  // At 2.50 the remainder by 1 is 0.50. Abs comes first because Remainder gives its result the
  // sign of the first operand.
  const Decimal rest = Decimal::Remainder(Decimal::Abs(value), Decimal(1));
  Fraction fraction = rest.IsZero() ? Fraction::Zero() : Fraction(rest);
  if (whole.is_zero() && value.IsNegative()) fraction = Fraction::Negate(fraction);
  *this = BigRational(std::move(whole), fraction);
}

BigRational::operator double() const {
  const double fraction = static_cast<double>(FractionalPart());
  if (WholePart().is_zero()) return fraction;
  // The stored fraction doesn't repeat the whole part's minus, so it is applied here: -2 and 3/4
  // give -2 + 0.75 * -1 = -2.75.
  const double sign = Sign() == 0 ? 1 : Sign();
  return BigIntegerConversions::ToDouble(WholePart()) + fraction * sign;
}

BigRational::operator Decimal() const {
  const auto fraction = static_cast<Decimal>(FractionalPart());
  if (WholePart().is_zero()) return fraction;
  // Throws OverflowError once the whole part exceeds 96 bits.
  const Decimal whole = Decimal::FromInteger(WholePart());
  return whole + fraction * Decimal(Sign() == 0 ? 1 : Sign());
}

BigRational::operator Fraction() const { return Fraction::Simplify(GetImproperFraction()); }

}  // namespace tycoon
