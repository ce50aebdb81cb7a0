// Fraction: conversions from and to floating point, decimal and integer.

#include <cfloat>
#include <cmath>

#include "numerics/BigIntegerConversions.h"
#include "numerics/DoubleText.h"
#include "numerics/Fraction.h"
#include "numerics/IntegerDivision.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/OverflowError.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

namespace {

constexpr int DoublePrecisionDigits = 13;
constexpr int FloatPrecisionDigits = 7;

const BigInteger& PowerOfTen(int exponent) {
  static const auto table = [] {
    std::vector<BigInteger> powers;
    BigInteger value = 1;
    for (int i = 0; i <= Fraction::_doubleMaxScale; ++i) {
      powers.push_back(value);
      value *= 10;
    }
    return powers;
  }();
  return table.at(static_cast<size_t>(exponent));
}

// Doubles below 1e-308 have more places than the table holds.
BigInteger TenTo(size_t exponent) {
  if (exponent <= static_cast<size_t>(Fraction::_doubleMaxScale)) {
    return PowerOfTen(static_cast<int>(exponent));
  }
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}

// Math's rounding to a number of decimal places, ties to even; values of 1e16 and more have no
// places left to round.
double RoundToPlaces(double value, int places) {
  if (std::fabs(value) >= 1e16) return value;
  const double power = std::pow(10.0, places);
  return std::nearbyint(value * power) / power;
}

bool HasNoFraction(double value) { return std::isfinite(value) && value == std::trunc(value); }

}  // namespace

const BigInteger& Fraction::_doublePrecision() { return PowerOfTen(_doubleMaxScale); }
const BigInteger& Fraction::_decimalPrecision() { return PowerOfTen(DecimalMaxScale); }
const BigInteger& Fraction::_decimalMaxValue() { return Decimal::MaxMantissa(); }
const BigInteger& Fraction::_decimalMinValue() {
  static const BigInteger min = -Decimal::MaxMantissa();
  return min;
}

bool Fraction::IsInRangeDouble(const BigInteger& number) {
  static const BigInteger max = BigIntegerConversions::FromDouble(DBL_MAX);
  static const BigInteger min = -max;
  return min < number && number < max;
}

bool Fraction::IsInRangeDecimal(const BigInteger& number) {
  return _decimalMinValue() <= number && number <= _decimalMaxValue();
}

std::optional<Fraction> Fraction::CheckForWholeValues(double value) {
  if (std::isnan(value)) throw InvalidArgumentError("Value is not a number", "value");
  if (std::isinf(value)) throw InvalidArgumentError("Cannot represent infinity", "value");
  if (value == 0) return Zero();
  if (value == 1) return One();
  if (value == -1) return MinusOne();
  if (value == std::trunc(value)) return Fraction(BigIntegerConversions::FromDouble(value));
  return std::nullopt;
}

Fraction Fraction::Initialize(double value, int precision) {
  if (auto whole = CheckForWholeValues(value)) return *whole;
  const int sign = value < 0 ? -1 : 1;

  // The decimal places of the shortest text that reads back as the value. The invariant text is
  // used: under a culture whose separator is not "." the places would otherwise go uncounted.
  const std::string text = DoubleText::Format(value);
  const auto point = text.find('.');
  const size_t places = point == std::string::npos ? 0 : text.size() - point - 1;

  // Reciprocals of integers come out exact: 0.25 gives 1/4, the double nearest 1/3 gives 1/3.
  const double reciprocal = RoundToPlaces(1.0 / std::fabs(value), precision);
  if (precision == FloatPrecisionDigits) {
    const auto narrowed = static_cast<float>(reciprocal);
    if (HasNoFraction(narrowed)) {
      return Fraction(BigInteger(sign), BigIntegerConversions::FromDouble(narrowed));
    }
  } else if (HasNoFraction(reciprocal)) {
    return Fraction(BigInteger(sign), BigIntegerConversions::FromDouble(reciprocal));
  }
  if (places >= 1) {
    // The digits of the text themselves over 10^places: scaling the double by 10^places and
    // truncating would lose a unit (0.29 * 100 is 28.999999999999996).
    std::string digits = text;
    digits.erase(point, 1);
    return Simplify(Fraction(*WholeNumberText::Parse(digits), TenTo(places)));
  }
  return Fraction(BigIntegerConversions::FromDouble(value));
}

Fraction::Fraction(double value) : Fraction(Initialize(value, DoublePrecisionDigits)) {}

Fraction::Fraction(float value)
    : Fraction(Initialize(static_cast<double>(value), FloatPrecisionDigits)) {}

Fraction::Fraction(const Decimal& value) : Fraction() {
  const auto flags = static_cast<int32_t>(value.Flags());
  if ((flags & ~(DecimalScaleMask | DecimalSignMask)) != 0 ||
      ((flags & DecimalScaleMask) >> 16) > DecimalMaxScale) {
    throw InvalidArgumentError("invalid decimal", "value");
  }
  // Exact: a decimal is never NaN or infinite, and its whole values are taken as they are rather
  // than through a double, which holds integers exactly only up to 2^53.
  if (value.IsZero()) return;
  BigInteger mantissa = value.Mantissa();
  if (value.IsNegative()) mantissa = -mantissa;
  *this = Simplify(Fraction(std::move(mantissa), PowerOfTen(value.Scale())));
}

Fraction::operator double() const {
  const BigInteger& n = Numerator();
  const BigInteger& d = Denominator();
  if (IsInRangeDouble(n) && IsInRangeDouble(d)) {
    return BigIntegerConversions::ToDouble(n) / BigIntegerConversions::ToDouble(d);
  }
  // Too large for a double on either side: scale up, then shift decimal places out until the
  // quotient fits, and put them back in double arithmetic.
  BigInteger q = IntegerDivision::Quotient(n * _doublePrecision(), d);
  if (q.is_zero()) return 0;
  bool accepted = false;
  double result = 0;
  for (int pass = 0; pass < _doubleMaxScale; ++pass) {
    if (!accepted) {
      if (IsInRangeDouble(q)) {
        result = BigIntegerConversions::ToDouble(q);
        accepted = true;
      } else {
        q /= 10;
      }
    }
    result /= 10;
  }
  if (accepted) return result;
  return Sign() < 0 ? -HUGE_VAL : HUGE_VAL;
}

Fraction::operator Decimal() const {
  const BigInteger& n = Numerator();
  const BigInteger& d = Denominator();
  if (IsInRangeDecimal(n) && IsInRangeDecimal(d)) {
    return Decimal::FromInteger(n) / Decimal::FromInteger(d);
  }
  BigInteger q = IntegerDivision::Quotient(n * _decimalPrecision(), d);
  if (q.is_zero()) return Decimal();
  for (int scale = DecimalMaxScale; scale >= 0; --scale) {
    if (IsInRangeDecimal(q)) {
      DecimalUInt32 overlay(Decimal::FromInteger(q));
      overlay.flags = (overlay.flags & Decimal::SignMask) | (static_cast<uint32_t>(scale) << 16);
      return overlay.dec;
    }
    q /= 10;
  }
  throw OverflowError("Value was either too large or too small for a decimal.");
}

Fraction::operator BigInteger() const { return IntegerDivision::Quotient(Numerator(), Denominator()); }

}  // namespace tycoon
